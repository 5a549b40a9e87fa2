/*
 * Runs the game's own parsing and validation over the item catalogue and level files and gathers
 * the findings into one FileReport per file. LintCatalogue has to come first, because the map it
 * fills is what the level checks and the warning facts look items up in. A catalogue or level that
 * cannot be read becomes a problem in its report, while missing warning facts just keep their
 * defaults.
 */
#include "tools/level_lint.h"

#include <fmt/format.h>

#include <limits>
#include <utility>

#include "levels/data.h"
#include "levels/item_id.h"
#include "levels/json_fields.h"
#include "levels/level_loader.h"
#include "levels/level_reader.h"
#include "runtime/resources/resources.h"
#include "tools/text_file.h"

namespace Tessera::Tools {

namespace fs = std::filesystem;

FileReport LintCatalogue(ItemDataMap& catalogue) {
  FileReport report{std::string(Data::ITEM_INFO_PATH), {}, {}};
  const auto file = rt::Resources::Resolve(Data::ITEM_INFO_PATH, rt::ResourceKind::Text);
  if (!file) {
    report.problems.push_back(
        {"", fmt::format("not found under {}; no item id can be checked", rt::Resources::Root().string())});
    return report;
  }
  const TextFile text = ReadTextFile(*file);
  if (!text.text) {
    report.problems.push_back({"", fmt::format("cannot read {}: {}", file->string(), text.error)});
    return report;
  }
  if (const auto document = ParseJsonText(*text.text, report.problems)) {
    // Text that does not parse leaves the caller's map as it was.
    catalogue = ReadItemTables(*document, report.problems).datas;
  }
  return report;
}

LevelWarningFacts ReadLevelWarningFacts(const ItemDataMap& catalogue) {
  LevelWarningFacts facts;
  const auto entry = catalogue.find(ITEM_ID::REMAIN_ITEM);
  if (entry == catalogue.end()) return facts;
  const auto file = rt::Resources::Resolve("Prefabs/Items/" + entry->second.name, rt::ResourceKind::Text);
  if (!file) return facts;
  const TextFile text = ReadTextFile(*file);
  // Faults in the template are dropped, since they belong to no file being reported on.
  DataProblems ignored;
  const auto document = text.text ? ParseJsonText(*text.text, ignored) : std::nullopt;
  if (!document || !document->is_object() || !document->contains("components")) return facts;
  for (const auto& component : (*document)["components"]) {
    if (component.is_object() && component.contains("remainSprite") && component["remainSprite"].is_array()) {
      // If several components carry such an array, the last one wins.
      facts.countdownPictures = component["remainSprite"].size();
    }
  }
  return facts;
}

FileReport LintLevel(std::string name, const fs::path& file, const ItemDataMap& catalogue,
                     std::optional<int32_t> number, const LevelWarningFacts& facts) {
  FileReport report{std::move(name), {}, {}};
  const TextFile text = ReadTextFile(file);
  if (text.text) {
    report.problems = ValidateLevelText(*text.text, catalogue, number);
    DataProblems ignored;
    // Warnings are sought only in a level without problems; ParseLevelData is given no list to
    // report faults in.
    if (report.problems.empty()) {
      if (const auto document = ParseJsonText(*text.text, ignored)) {
        report.warnings = FindLevelWarnings(ParseLevelData(*document), facts);
      }
    }
  } else {
    // A file named on the command line is not named twice.
    const std::string what = report.name == file.string() ? std::string() : fmt::format(" {}", file.string());
    report.problems.push_back({"", fmt::format("cannot read{}: {}", what, text.error)});
  }
  return report;
}

std::vector<int32_t> ShippedLevelNumbers() {
  std::vector<int32_t> numbers;
  for (int32_t n = 1; n < std::numeric_limits<int32_t>::max(); ++n) {
    // The first gap ends the search: with levels 1, 2 and 4 present, the result is 1 and 2.
    if (!rt::Resources::Resolve(LevelResourcePath(n), rt::ResourceKind::Text)) break;
    numbers.push_back(n);
  }
  return numbers;
}

}  // namespace Tessera::Tools
