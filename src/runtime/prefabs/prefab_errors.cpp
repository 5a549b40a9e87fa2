/*
 * Formats each problem as one line, leaving out the path part when the path is empty.
 */
#include "runtime/prefabs/prefab_errors.h"

#include <fmt/format.h>

namespace rt {

void PrefabErrors::Add(std::string_view path, std::string_view message) {
  lines_.push_back(path.empty() ? fmt::format("{}: {}", file_, message)
                                : fmt::format("{}: {}: {}", file_, path, message));
}

}  // namespace rt
