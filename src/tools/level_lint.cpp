/*
 * Finds and reads data files and collects what is wrong with them in a FileReport, leaving the
 * checks to the level reading code. A file that is missing or unreadable becomes a problem in the
 * report rather than an exception or a log line. LintCatalogue comes first, because LintLevel
 * needs the entries it fills in.
 */
#include "tools/level_lint.h"

#include <fmt/format.h>

#include <limits>
#include <utility>

#include "levels/data.h"
#include "levels/json_fields.h"
#include "levels/level_loader.h"
#include "levels/level_reader.h"
#include "runtime/resources/resources.h"
#include "tools/text_file.h"

namespace Tessera::Tools {

namespace fs = std::filesystem;

FileReport LintCatalogue(ItemDataMap& catalogue) {
  FileReport report{std::string(Data::ITEM_INFO_PATH), {}};
  const auto file = rt::Resources::Resolve(Data::ITEM_INFO_PATH, rt::ResourceKind::Text);
  if (!file) {
    report.problems.push_back(
        {"", fmt::format("not found under {}; no item id can be checked", rt::Resources::Root().string())});
    // On this return and the next, `catalogue` stays as the caller passed it.
    return report;
  }
  const TextFile text = ReadTextFile(*file);
  if (!text.text) {
    report.problems.push_back({"", fmt::format("cannot read {}: {}", file->string(), text.error)});
    return report;
  }
  // Parsing and reading add to the same list, so the report covers both steps; text that does not
  // parse leaves the catalogue untouched.
  if (const auto document = ParseJsonText(*text.text, report.problems)) {
    catalogue = ReadItemTables(*document, report.problems).datas;
  }
  return report;
}

FileReport LintLevel(std::string name, const fs::path& file, const ItemDataMap& catalogue,
                     std::optional<int32_t> number) {
  FileReport report{std::move(name), {}};
  const TextFile text = ReadTextFile(file);
  if (text.text) {
    report.problems = ValidateLevelText(*text.text, catalogue, number);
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
    // The first gap ends the list: with levels 1, 2 and 4 present the result is 1, 2.
    if (!rt::Resources::Resolve(LevelResourcePath(n), rt::ResourceKind::Text)) break;
    numbers.push_back(n);
  }
  return numbers;
}

}  // namespace Tessera::Tools
