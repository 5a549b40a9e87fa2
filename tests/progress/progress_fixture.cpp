/*
 * Creates the placeholder files `Levels/<number>.json` under the fixture's temporary resource
 * root, with both ends of the range included.
 */
#include "progress_fixture.h"

#include <filesystem>
#include <fstream>

namespace Tessera::testing {

void ProgressTest::WriteLevels(int32_t first, int32_t last) const {
  std::filesystem::create_directories(levels_.Path() / "Levels");
  for (int32_t level = first; level <= last; ++level) {
    std::ofstream(levels_.Path() / "Levels" / (std::to_string(level) + ".json")) << "{}";
  }
}

}  // namespace Tessera::testing
