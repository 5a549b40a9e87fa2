// The checks behind `tessera-cli lint`: the same ones the game runs when it loads the item catalogue and a
// level, reported per file instead of logged.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "levels/data_problem.h"
#include "levels/item_catalogue.h"
#include "levels/level_warnings.h"

namespace Tessera::Tools {

// One file lint looked at: its name as printed ("Levels/7", "Config/ItemInfo", a path), its problems,
// and, for a valid level, what play would still get wrong.
struct FileReport {
  std::string name;
  DataProblems problems;
  DataProblems warnings;
};

// Checks "Config/ItemInfo" under the resource root. `catalogue` receives the entries as far as they could
// be read, so that levels are still checked against a catalogue with a broken entry.
FileReport LintCatalogue(ItemDataMap& catalogue);

// What the warnings need from the resources: the countdown piece's pictures, read from its template.
LevelWarningFacts ReadLevelWarningFacts(const ItemDataMap& catalogue);

// Checks the level document in `file`. With `number`, the level must also say it is that level, as the
// game requires of "Levels/N". A valid level is then looked at for warnings.
FileReport LintLevel(std::string name, const std::filesystem::path& file, const ItemDataMap& catalogue,
                     std::optional<int32_t> number, const LevelWarningFacts& facts = {});

// The shipped levels: 1, 2, … while "Levels/N" exists under the resource root.
std::vector<int32_t> ShippedLevelNumbers();

}  // namespace Tessera::Tools
