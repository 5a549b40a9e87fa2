/*
 * Declares shared options by binding each to a variable of the caller. CLI11 writes to that
 * variable during the parse, so it must outlive the parse, and it keeps its earlier value when the
 * option is not given, which is how defaults work. The two Require functions read parsed values,
 * so they belong after the parse; they print the problem and return false, leaving the exit code
 * to the caller.
 */
#include "tools/game_options.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <cmath>
#include <limits>

namespace Tessera::Tools {

CLI::Option* AddLevelOptions(CLI::App& command, LevelOptions& options, std::string_view verb, bool several) {
  const std::string levelHelp = fmt::format("{} the shipped level \"Levels/N\"{}", verb, several ? " (several may be given)" : "");
  // The range turns down 0 and negative numbers, so LevelOptions::First can use 0 for "no level
  // number".
  CLI::Option* level = command.add_option("--level", options.levels, levelHelp)
                            ->type_name(several ? "N..." : "N")
                            ->check(CLI::Range(1, std::numeric_limits<int32_t>::max()));
  // The target is a vector, which would take any number of values; this holds it to one and makes
  // a repeated --level an error.
  if (!several) level->expected(1)->multi_option_policy(CLI::MultiOptionPolicy::Throw);
  CLI::Option* file =
      command
          .add_option("--level-file", options.file,
                      fmt::format("{} this level file in place of \"Levels/N\", N being the number the file says", verb))
          ->check(NotEmpty())
          ->type_name("FILE");
  // CLI11 applies the exclusion both ways, so the order of the two options on the command line
  // does not matter.
  level->excludes(file);
  return level;
}

bool RequireLevel(const Console& console, std::string_view name, const LevelOptions& options) {
  if (options.Given()) return true;
  console.err << fmt::format("{}: give --level N or --level-file FILE\nRun with --help for more information.\n", name);
  return false;
}

void AddSeedOption(CLI::App& command, uint32_t& seed, std::string_view help) {
  command.add_option("--seed", seed, std::string(help))->type_name("S");
}

void AddResourcesOption(CLI::App& command, std::string& root) {
  // The blank description keeps the check's own wording out of the help, which then shows just
  // DIR; the check still runs.
  command.add_option("--resources", root, "Resource root (default: the game's own resources)")
      ->check(CLI::ExistingDirectory.description(""))
      ->type_name("DIR");
}

void AddMaxSecondsOption(CLI::App& command, double& seconds, std::string_view what) {
  command
      .add_option("--max-seconds", seconds,
                  fmt::format("Game seconds after which {} ends as \"timeout\" (default 600)", what))
      ->type_name("T")
      ->check(CLI::PositiveNumber);
}

namespace {

// One body for both overloads below, so that a string and a path target get the same check and
// type name.
template <typename Folder>
void DeclareDataDir(CLI::App& command, Folder& dir, std::string_view help) {
  command.add_option("--data-dir", dir, std::string(help))->check(NotEmpty())->type_name("DIR");
}

}  // namespace

void AddDataDirOption(CLI::App& command, std::string& dir, std::string_view help) {
  DeclareDataDir(command, dir, help);
}

void AddDataDirOption(CLI::App& command, std::filesystem::path& dir, std::string_view help) {
  DeclareDataDir(command, dir, help);
}

void AddScriptOption(CLI::App& command, std::string& script, std::string_view help) {
  // The check is only for empty text, not for an existing file, as "-" must pass too.
  command.add_option("--script", script, std::string(help))->check(NotEmpty())->type_name("FILE|-");
}

void AddTraceJsonFlag(CLI::App& command, bool& json) {
  command.add_flag("--json", json, "One JSON object per line, each with \"event\" and \"t\" (game seconds)");
}

void AddNativeOption(CLI::App& command, std::string& native, const std::vector<std::string>& kinds,
                     std::string_view help) {
  // The same list makes the help text and the check, so for kinds "a" and "b" the help shows a|b
  // and another word is a usage error.
  command.add_option("--native", native, std::string(help))
      ->type_name(fmt::format("{}", fmt::join(kinds, "|")))
      ->check(CLI::IsMember(kinds));
}

bool RequireFiniteSeconds(const Console& console, std::string_view name, double seconds) {
  // Turns down NaN as well as infinity: NaN compares false with any bound, so a range check alone
  // can let it through.
  if (std::isfinite(seconds)) return true;
  console.err << fmt::format("{}: --max-seconds must be a finite number of seconds\n", name);
  return false;
}

}  // namespace Tessera::Tools
