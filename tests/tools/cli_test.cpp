/*
 * Checks how tessera-cli answers command lines that start no work: wrong ones, requests for help
 * and the version. Each test passes argument lists to RunTool and looks only at the exit code and
 * the two output streams. A refused line must exit with 2, leave standard output empty and say
 * something on standard error, while help and version exit with 0 and print to standard output.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tool_run.h"

namespace tools_test {
namespace {

TEST(Cli, CommandLinesThatCannotBeUnderstoodExitWithTwo) {
  // Among them are a missing command, an unknown one, a level below 1, a number too large for 32
  // bits, a folder that does not exist and an option given twice.
  std::vector<std::vector<std::string>> cases = {
      {},
      {"bogus"},
      {"lint", "--bogus"},
      {"lint", "0"},
      {"lint", "99999999999"},
      {"lint", "--resources", "/no/such/folder"},
      {"save"},
      {"save", "show", "extra"},
      {"save", "export"},
      {"save", "import"},
      {"save", "--data-dir"},
      {"run", "--level", "1", "--level", "2"},
  };
  // The commands that play a game choose their level alike.
  for (const std::string command : {"run", "render", "autoplay"}) {
    // Naming a level both by number and by file is refused, so level.json need not exist.
    cases.push_back({command, "--level", "1", "--level-file", "level.json"});
    cases.push_back({command, "--level", "0"});
    cases.push_back({command, "--seed", "-1", "--level", "1"});
  }
  for (const auto& args : cases) {
    SCOPED_TRACE(testing::PrintToString(args));
    const ToolRun run = RunTool(args);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_FALSE(run.err.empty());
  }
}

TEST(Cli, HelpDescribesEveryCommandAndOption) {
  struct Case {
    std::vector<std::string> args;
    std::vector<std::string> mentions;
  };
  const std::vector<Case> cases = {
      {{"--help"}, {"Usage: tessera-cli", "lint", "save", "Exit codes"}},
      {{"lint", "--help"}, {"FILE|N", "--resources DIR", "--json", "FILE: JSON-PATH: message", "Exit codes"}},
      {{"save", "--help"}, {"show", "export", "import", "--data-dir DIR", "--json", "\"tessera-save\""}},
      {{"save", "show", "--help"}, {"--data-dir"}},
      {{"save", "export", "--help"}, {"FILE REQUIRED", "--data-dir"}},
      {{"save", "import", "--help"}, {"FILE REQUIRED", "one transaction", "<store>.lock", "--data-dir"}},
      {{"--help-all"}, {"--resources DIR", "--data-dir DIR", "import"}},
      {{"run", "--help"}, {"--level N", "--level-file FILE", "--seed S", "--resources DIR", "--max-seconds T"}},
      {{"render", "--help"}, {"--level N", "--level-file FILE", "--seed S", "--resources DIR"}},
      {{"autoplay", "--help"}, {"--level N...", "--level-file FILE", "--seed S", "--resources DIR", "--max-seconds T"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.args));
    const ToolRun run = RunTool(c.args);
    EXPECT_EQ(run.exitCode, 0);
    // Only key phrases are looked for, so the help can be reworded as long as these stay.
    for (const std::string& text : c.mentions)
      EXPECT_NE(run.out.find(text), std::string::npos) << text << "\n" << run.out;
  }
}

TEST(Cli, VersionNamesTheProgramAndItsVersionWithoutACommand) {
  const ToolRun run = RunTool({"--version"});
  EXPECT_EQ(run.exitCode, 0);
  // TESSERA_VERSION must be a string literal, as it is joined to its neighbours at compile time.
  // The whole output is compared, so no extra line may appear.
  EXPECT_EQ(run.out, "tessera-cli " TESSERA_VERSION "\n");
}

}  // namespace
}  // namespace tools_test
