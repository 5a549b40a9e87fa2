// The level a game command plays: the shipped "Levels/N", or a level file that stands in for it under the
// number the file says. Both are linted first, with the item catalogue, so only a playable level starts.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "tools/command.h"
#include "tools/level_lint.h"

namespace Tessera::Tools {

// The resource root for one command, and the level file standing in for "Levels/N": both are undone
// afterwards (the stand-in is a cached text, so the cache is emptied).
class ResourceScope {
 public:
  explicit ResourceScope(const std::string& root);
  ~ResourceScope();
  ResourceScope(const ResourceScope&) = delete;
  ResourceScope& operator=(const ResourceScope&) = delete;

 private:
  std::filesystem::path previous_;
};

struct ChosenLevel {
  int32_t level = 0;  // the number the game starts
  FileReport catalogue;
  FileReport report;                   // the level's problems
  std::optional<std::string> standIn;  // the level file's text, with --level-file

  bool Playable() const { return catalogue.problems.empty() && report.problems.empty(); }
};

// Lints `level` under the current resource root, or `levelFile` when it is not empty.
ChosenLevel ChooseLevel(int32_t level, const std::string& levelFile);

// Writes the problems found, one a line, on `err`.
void PrintProblems(const Console& console, const ChosenLevel& chosen);

// ChooseLevel with its problems written on `err`; nothing, after "<command>: <level> cannot be <done>",
// when the level is not playable.
std::optional<ChosenLevel> ChoosePlayableLevel(const Console& console, std::string_view command, int32_t level,
                                               const std::string& levelFile, std::string_view done = "played");

// The level's own move limit replaced by `moves` (its text becomes the stand-in). Call it only for a
// playable level.
void OverrideMoves(ChosenLevel& chosen, int32_t moves);

// From now on, until the ResourceScope ends, "Levels/<chosen.level>" reads as the level file's text. Call it
// only for a playable level; without a stand-in nothing changes.
void InstallStandIn(ChosenLevel& chosen);

}  // namespace Tessera::Tools
