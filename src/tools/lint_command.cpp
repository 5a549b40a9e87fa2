/*
 * Turns the command's arguments into a list of FileReports, the catalogue's first, and prints them
 * as text or as JSON lines. Run vets every target before it looks at any resource, so a usage
 * error prints only that error. It then sets the resource root for the rest of the call, lints the
 * catalogue, reads the warning facts and lints each level against both. The exit code is worked
 * out from the same totals that the summary shows.
 */
#include "tools/lint_command.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

#include "levels/level_loader.h"
#include "runtime/resources/resources.h"
#include "tools/level_lint.h"
#include "tools/tool_output.h"

namespace Tessera::Tools {
namespace {

namespace fs = std::filesystem;

// Only bare digits count, so "-3" and "7.json" are taken as paths. The empty test is needed
// because all_of is true for an empty text.
bool IsNumber(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A level number 1 or more; none when the digits do not fit.
std::optional<int32_t> LevelNumber(std::string_view digits) {
  int32_t number = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
  // Each test catches its own case: 3000000000 sets `error`, a stray character stops `end` short,
  // and 0 parses well but is no level.
  if (error != std::errc() || end != digits.data() + digits.size() || number < 1) return std::nullopt;
  return number;
}

// A file named after a number ("resources/Levels/7.json") is held to that number, as "Levels/7" is.
std::optional<int32_t> NumberFromFileName(const fs::path& file) {
  // For "007.json" the stem is "007" and the level must say it is 7. A stem that is no valid level
  // number gives none, and the level is then checked without one.
  const std::string stem = file.stem().string();
  return IsNumber(stem) ? LevelNumber(stem) : std::nullopt;
}

// The resource root for one run of the command; the previous one comes back afterwards.
class ResourceRootScope {
 public:
  // The old root is saved in the initialiser, before the body replaces it. An empty `root` keeps
  // the current one.
  explicit ResourceRootScope(const std::string& root) : previous_(rt::Resources::Root()) {
    if (!root.empty()) rt::Resources::SetRoot(root);
  }
  ~ResourceRootScope() { rt::Resources::SetRoot(previous_); }
  ResourceRootScope(const ResourceRootScope&) = delete;
  ResourceRootScope& operator=(const ResourceRootScope&) = delete;

 private:
  fs::path previous_;
};

FileReport LintNumberedLevel(int32_t number, const ItemDataMap& catalogue, const LevelWarningFacts& facts) {
  std::string name = LevelResourcePath(number);
  if (const auto file = rt::Resources::Resolve(name, rt::ResourceKind::Text)) {
    return LintLevel(std::move(name), *file, catalogue, number, facts);
  }
  // A missing level still gets a report, so it counts as an invalid file and makes the command
  // exit with 1.
  return FileReport{std::move(name), {{"", fmt::format("not found under {}", rt::Resources::Root().string())}}, {}};
}

struct Totals {
  size_t problems = 0;
  size_t warnings = 0;
  // Names of the files with at least one problem; a file with warnings alone is not listed.
  std::vector<std::string> invalidFiles;
};

// Counts per report, so a level named twice on the command line is counted twice.
Totals Count(const std::vector<FileReport>& reports) {
  Totals totals;
  for (const FileReport& report : reports) {
    totals.problems += report.problems.size();
    totals.warnings += report.warnings.size();
    if (!report.problems.empty()) totals.invalidFiles.push_back(report.name);
  }
  return totals;
}

// `levels` is passed separately because `reports` also holds the catalogue's entry. Findings go to
// stdout and the note and summary to stderr, so the findings can be piped on their own.
void PrintText(const Console& console, const std::vector<FileReport>& reports, size_t levels, const std::string& note) {
  for (const FileReport& report : reports) {
    for (const DataProblem& problem : report.problems) console.out << FormatProblem(report.name, problem) << '\n';
    // The word "warning" rides in the name's place, which gives lines such as "Levels/7: warning:
    // targetList[0]: ...".
    const std::string warned = fmt::format("{}: warning", report.name);
    for (const DataProblem& warning : report.warnings) console.out << FormatProblem(warned, warning) << '\n';
  }
  if (!note.empty()) console.err << "lint: " << note << '\n';
  const Totals totals = Count(reports);
  std::string found = totals.problems == 0 ? "no problems"
                                           : fmt::format("{} in {}", CountOf(totals.problems, "problem"),
                                                         CountOf(totals.invalidFiles.size(), "file"));
  if (totals.warnings > 0) found += fmt::format(", {}", CountOf(totals.warnings, "warning"));
  console.err << fmt::format("lint: checked the catalogue and {}: {}\n", CountOf(levels, "level"), found);
}

void PrintJson(const Console& console, const std::vector<FileReport>& reports, size_t levels, const std::string& note) {
  for (const FileReport& report : reports) {
    for (const DataProblem& problem : report.problems) WriteJsonLine(console.out, ProblemRecord(report.name, problem));
    for (const DataProblem& warning : report.warnings) {
      nlohmann::ordered_json record = ProblemRecord(report.name, warning);
      // A warning reuses the problem's record and differs only in its event.
      record["event"] = "warning";
      WriteJsonLine(console.out, record);
    }
  }
  const Totals totals = Count(reports);
  // The summary is written last and on stdout, unlike in text mode, so a reader can take it as the
  // end of the stream.
  nlohmann::ordered_json summary = {{"event", "summary"},
                                    {"levels", levels},
                                    {"problems", totals.problems},
                                    {"warnings", totals.warnings},
                                    {"invalid", totals.invalidFiles}};
  // The key is left out when there is nothing to note, so readers must treat it as optional.
  if (!note.empty()) summary["note"] = note;
  WriteJsonLine(console.out, summary);
}

}  // namespace

CLI::App& LintCommand::Declare(CLI::App& cli) {
  // The options below are bound to this object's members, so the command has to stay alive until
  // the arguments are parsed.
  CLI::App& lint = *cli.add_subcommand("lint", "Check level files and the item catalogue as the game does");
  lint.add_option("levels", targets_,
                  "Levels to check: N is the shipped level \"Levels/N\" under the resource root, anything else is "
                  "the path of a level file (a file named N.json must be level N). None: every shipped level, "
                  "\"Levels/1\", \"Levels/2\", ... up to the first that is missing")
      ->type_name("FILE|N");
  // A folder that does not exist is refused while parsing, before Run. The check's own description
  // is blanked so that the help shows just DIR.
  lint.add_option("--resources", resources_,
                  "Resource root holding Config/ItemInfo and Levels/ (default: the game's own resources)")
      ->check(CLI::ExistingDirectory.description(""))
      ->type_name("DIR");
  lint.add_flag("--json", json_,
                "One JSON object per line: {\"event\":\"problem\",\"file\",\"path\",\"message\"} for each problem, "
                "the same with \"event\":\"warning\" for each warning, "
                "then {\"event\":\"summary\",\"levels\",\"problems\",\"warnings\",\"invalid\":[files]}");
  lint.add_flag("--strict", strict_, "Warnings fail the check too (exit 1)");
  lint.footer(
      "Each problem is printed on its own line as FILE: JSON-PATH: message, e.g.\n"
      "  Levels/7: middleItems: expected 81 entries, found 80\n"
      "A valid level may still play wrong (a colour not in play, a goal nothing can give, a countdown without\n"
      "its picture, a road that never moves or loses items); that is a warning line, e.g.\n"
      "  Levels/7: warning: targetList[0]: the goal can never be reached: ...\n"
      "The summary goes to stderr. The catalogue is always checked, and levels are checked against it.\n"
      "Exit codes: 0 all valid (also when no shipped level exists; warnings too unless --strict), 1 any problem\n"
      "(or any warning with --strict), 2 usage error.");
  return lint;
}

int LintCommand::Run(const Console& console) {
  // Runs parallel to `targets_`: entry i belongs to target i, and the linting loop below relies on
  // that.
  std::vector<std::optional<int32_t>> numbers;  // per target: a level number, or none for a file
  for (const std::string& target : targets_) {
    if (!IsNumber(target)) {
      numbers.push_back(std::nullopt);
    } else if (const auto number = LevelNumber(target)) {
      numbers.push_back(number);
    } else {
      // The advice works because "./7" holds characters other than digits and is therefore read as
      // a path.
      console.err << fmt::format("lint: {} is not a level number (1 to {}); write ./{} for a file of that name\n",
                                 target, INT32_MAX, target);
      return kExitUsage;
    }
  }

  // Must stand before the first lookup, and stays in scope until the output is written, because
  // the messages quote the root.
  const ResourceRootScope root(resources_);
  ItemDataMap catalogue;
  // This call also fills `catalogue`, which the facts on the next line are read from.
  std::vector<FileReport> reports{LintCatalogue(catalogue)};
  const LevelWarningFacts facts = ReadLevelWarningFacts(catalogue);
  std::string note;
  size_t levels = 0;
  if (targets_.empty()) {
    const std::vector<int32_t> shipped = ShippedLevelNumbers();
    // Finding no levels is a note and not a problem, so the exit code then depends on the
    // catalogue alone.
    if (shipped.empty()) note = fmt::format("no levels found under {}", (rt::Resources::Root() / "Levels").string());
    for (const int32_t number : shipped) reports.push_back(LintNumberedLevel(number, catalogue, facts));
    levels = shipped.size();
  } else {
    for (size_t i = 0; i < targets_.size(); ++i) {
      // A number is looked up under the resource root, while a path is opened as given and doubles
      // as the name in the report.
      reports.push_back(numbers[i] ? LintNumberedLevel(*numbers[i], catalogue, facts)
                                   : LintLevel(targets_[i], targets_[i], catalogue, NumberFromFileName(targets_[i]),
                                               facts));
    }
    levels = targets_.size();
  }

  if (json_) {
    PrintJson(console, reports, levels, note);
  } else {
    PrintText(console, reports, levels, note);
  }
  const Totals totals = Count(reports);
  // Warnings always show in the output, but only --strict lets them change the exit code.
  const bool failed = totals.problems > 0 || (strict_ && totals.warnings > 0);
  return failed ? kExitProblems : kExitOk;
}

}  // namespace Tessera::Tools
