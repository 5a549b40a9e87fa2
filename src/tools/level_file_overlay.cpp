#include "tools/level_file_overlay.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <utility>

#include "levels/level_loader.h"
#include "runtime/resources/resource_cache.h"
#include "runtime/resources/resources.h"
#include "tools/text_file.h"

namespace Tessera::Tools {
namespace {

// The level's number as its file says; the file passed lint, so "level" is a number.
int32_t LevelNumberOf(const std::string& text) {
  // The parse is told not to throw: broken text gives a discarded value, which is not an object,
  // so the answer is 0.
  const auto document = nlohmann::json::parse(text, nullptr, false);
  const auto found = document.is_object() ? document.find("level") : document.end();
  return found != document.end() && found->is_number_integer() ? found->get<int32_t>() : 0;
}

void Print(const Console& console, const FileReport& report) {
  for (const DataProblem& problem : report.problems) console.err << FormatProblem(report.name, problem) << '\n';
}

}  // namespace

ResourceScope::ResourceScope(const std::string& root) : previous_(rt::Resources::Root()) {
  if (!root.empty()) rt::Resources::SetRoot(root);
}

ResourceScope::~ResourceScope() {
  // Drops the planted text, which would otherwise still answer for its level name after the
  // command.
  rt::Resources::ClearCache();
  rt::Resources::SetRoot(previous_);
}

ChosenLevel ChooseLevel(int32_t level, const std::string& levelFile) {
  ChosenLevel chosen;
  ItemDataMap catalogue;
  // Runs before either LintLevel call, because it fills the map they check item ids against.
  chosen.catalogue = LintCatalogue(catalogue);
  if (levelFile.empty()) {
    chosen.level = level;
    std::string name = LevelResourcePath(level);
    if (const auto path = rt::Resources::Resolve(name, rt::ResourceKind::Text)) {
      chosen.report = LintLevel(std::move(name), *path, catalogue, level);
    } else {
      chosen.report = {std::move(name),
                       {{"", fmt::format("not found under {}", rt::Resources::Root().string())}},
                       {}};
    }
    return chosen;
  }
  // No number is demanded here, because whatever number the file states becomes `chosen.level`.
  chosen.report = LintLevel(levelFile, levelFile, catalogue, std::nullopt);
  if (chosen.report.problems.empty()) {
    // LintLevel hands back no text, so the file is read again; a failure now is added as a
    // problem, which makes the level unplayable.
    chosen.standIn = ReadTextFile(levelFile).text;
    // The checks above refused a level number below 1.
    chosen.level = chosen.standIn ? LevelNumberOf(*chosen.standIn) : 0;
    if (!chosen.standIn) chosen.report.problems.push_back({"", "the file could not be read a second time"});
  }
  return chosen;
}

void OverrideMoves(ChosenLevel& chosen, int32_t moves) {
  if (!chosen.standIn) {
    const auto path = rt::Resources::Resolve(LevelResourcePath(chosen.level), rt::ResourceKind::Text);
    if (path) chosen.standIn = ReadTextFile(*path).text;
  }
  if (!chosen.standIn) return;  // it was readable when linted a moment ago
  // The ordered type keeps the file's keys in their order. This parse throws on broken text, hence
  // the rule that the level is playable.
  auto document = nlohmann::ordered_json::parse(*chosen.standIn);
  document["moves"] = moves;
  chosen.standIn = document.dump(1);
}

void PrintProblems(const Console& console, const ChosenLevel& chosen) {
  Print(console, chosen.catalogue);
  Print(console, chosen.report);
}

std::optional<ChosenLevel> ChoosePlayableLevel(const Console& console, std::string_view command, int32_t level,
                                               const std::string& levelFile, std::string_view done) {
  ChosenLevel chosen = ChooseLevel(level, levelFile);
  PrintProblems(console, chosen);
  if (chosen.Playable()) return chosen;
  console.err << fmt::format("{}: {} cannot be {}\n", command, chosen.report.name, done);
  return std::nullopt;
}

void InstallStandIn(ChosenLevel& chosen) {
  if (!chosen.standIn) return;
  rt::ResourceCache::Settle(LevelResourcePath(chosen.level),
                            rt::LoadOutcome<std::string>{std::move(*chosen.standIn), {}});
  // A moved-from optional still counts as filled; the reset makes a second call do nothing.
  chosen.standIn.reset();
}

}  // namespace Tessera::Tools
