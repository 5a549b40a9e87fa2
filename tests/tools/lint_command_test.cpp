/*
 * Runs the tool's lint command from start to finish and compares its exit code and output with
 * exact text. Problems and warnings are expected on standard output, one line each, and the
 * closing count on standard error; with --json both become records on standard output. Expected
 * lines are built from the same path strings that are passed as arguments. Cases that the fixture
 * root cannot show get a temporary root, which must be filled before the tool runs.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/temp_dir.h"
#include "tool_run.h"

namespace tools_test {
namespace {

namespace fs = std::filesystem;

std::string FixtureRoot() { return (Fixtures() / "resources").string(); }
std::string LevelFixture(const std::string& name) { return (Fixtures() / "levels" / name).string(); }

// Parent folders come first because an ofstream does not create them. The stream is a temporary,
// so the file is flushed and closed when the statement ends, before a tool run can read it.
void WriteFile(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  std::ofstream(path) << text;
}

TEST(Lint, EveryShippedLevelOfASoundRootPasses) {
  const ToolRun run = RunTool({"lint", "--resources", FixtureRoot()});
  EXPECT_EQ(run.exitCode, 0) << run.out;
  EXPECT_EQ(run.out, "");
  // The count is that of the level files in the fixture root, so adding a level there changes this
  // text.
  EXPECT_EQ(run.err, "lint: checked the catalogue and 2 levels: no problems\n");
}

TEST(Lint, BrokenLevelFilesGiveOneLinePerProblem) {
  struct Case {
    std::string file;
    std::vector<std::string> problems;  // each printed after "FILE: "
  };
  // Each list is compared whole, so the problems must stand in the order lint prints them, and a
  // file with several faults must report them all in one run.
  const std::vector<Case> cases = {
      {"short-middle.json", {"middleItems: expected 9 entries, found 8"}},
      // Named after a number, so it must be that level, as "Levels/7" would.
      {"7.json", {"level: level 8 does not match the file's number 7"}},
      {"bad-values.json",
       {"targetList[0].count: expected integer, found string", "colorLimit: must be between 2 and 6, found 9",
        "middleItems[4].id: item id 99 is not in the catalogue",
        "targetList[0].itemData.color: colour must be between -1 and 5, found 7"}},
      {"not-json.json",
       {"not valid JSON: parse error at line 3, column 12: syntax error while parsing value - unexpected ','; "
        "expected '[', '{', or a literal"}},
      {"missing.json", {"cannot read: no such file"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const std::string file = LevelFixture(c.file);
    const ToolRun run = RunTool({"lint", "--resources", FixtureRoot(), file});
    EXPECT_EQ(run.exitCode, 1);
    std::vector<std::string> expected;
    for (const std::string& problem : c.problems) expected.push_back(file + ": " + problem);
    EXPECT_EQ(run.OutLines(), expected);
    // Leaving off the plural lets one check serve both forms: a single problem looks for ": 1
    // problem", and the four of bad-values.json find ": 4 problem" inside ": 4 problems".
    EXPECT_NE(run.err.find(": " + std::to_string(c.problems.size()) + " problem"), std::string::npos) << run.err;
  }
}

TEST(Lint, NumbersNameShippedLevelsAndAreCheckedInOrder) {
  // Levels 2 and 1 are sound and print nothing, so the two expected lines follow the argument
  // order: 9, then 7.json.
  const ToolRun run = RunTool({"lint", "--resources", FixtureRoot(), "2", "9", LevelFixture("7.json"), "1"});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.OutLines(), (std::vector<std::string>{
                                "Levels/9: not found under " + FixtureRoot(),
                                LevelFixture("7.json") + ": level: level 8 does not match the file's number 7",
                            }));
  // The level that was not found still counts as checked: 2, 9, 7.json and 1 make four.
  EXPECT_EQ(run.err, "lint: checked the catalogue and 4 levels: 2 problems in 2 files\n");

  // A shipped level named by its file is held to its number too, and passes.
  EXPECT_EQ(RunTool({"lint", "--resources", FixtureRoot(), FixtureRoot() + "/Levels/2.json"}).exitCode, 0);
}

TEST(Lint, NoShippedLevelsIsSaidPlainlyAndIsNoError) {
  rt::testing::TempDir root;
  fs::create_directories(root / "Config");
  fs::copy_file(Fixtures() / "resources/Config/ItemInfo.json", root / "Config/ItemInfo.json");
  const ToolRun run = RunTool({"lint", "--resources", root.Path().string()});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "lint: no levels found under " + (root / "Levels").string() +
                         "\nlint: checked the catalogue and 0 levels: no problems\n");
}

TEST(Lint, CatalogueProblemsAreReportedAndLevelsStillChecked) {
  rt::testing::TempDir root;
  // Entry 0 is sound, 5 holds another id and lock is no number. The last two lack a name and type
  // as well, yet each is expected to give just one line.
  WriteFile(root / "Config/ItemInfo.json",
            R"({"0": {"id": 0, "name": "match_item", "type": "MatchItem"}, "5": {"id": 6}, "lock": {}})");
  fs::create_directories(root / "Levels");
  fs::copy_file(Fixtures() / "resources/Levels/1.json", root / "Levels/1.json");
  const ToolRun run = RunTool({"lint", "--resources", root.Path().string()});
  EXPECT_EQ(run.exitCode, 1);
  // Level 1 uses only item 0, which the broken catalogue still holds.
  EXPECT_EQ(run.OutLines(), (std::vector<std::string>{
                                "Config/ItemInfo: 5.id: id 6 does not match the entry's key 5",
                                "Config/ItemInfo: lock: the key must be an item id written as a decimal integer",
                            }));

  rt::testing::TempDir empty;
  const ToolRun missing = RunTool({"lint", "--resources", empty.Path().string()});
  EXPECT_EQ(missing.exitCode, 1);
  EXPECT_EQ(missing.out, "Config/ItemInfo: not found under " + empty.Path().string() + "; no item id can be checked\n");
}

TEST(Lint, JsonGivesOneRecordPerProblemAndASummary) {
  const std::string file = LevelFixture("7.json");
  const ToolRun run = RunTool({"lint", "--json", "--resources", FixtureRoot(), file, "1"});
  EXPECT_EQ(run.exitCode, 1);
  const std::vector<std::string> lines = run.OutLines();
  ASSERT_EQ(lines.size(), 2u) << run.out;
  // Parsed objects compare equal whatever the order of their keys, so this checks content only;
  // the raw text check below holds event to first place.
  EXPECT_EQ(nlohmann::json::parse(lines[0]),
            (nlohmann::json{{"event", "problem"},
                            {"file", file},
                            {"path", "level"},
                            {"message", "level 8 does not match the file's number 7"}}));
  EXPECT_TRUE(lines[0].starts_with(R"({"event":"problem",)")) << lines[0];
  // Level 1 is sound: it adds to the level count but gets no record and is absent from invalid.
  EXPECT_EQ(nlohmann::json::parse(lines[1]),
            (nlohmann::json{
                {"event", "summary"}, {"levels", 2}, {"problems", 1}, {"warnings", 0}, {"invalid", {file}}}));
  EXPECT_EQ(run.err, "");
}

TEST(Lint, WarningsAreReportedAndFailOnlyWhenStrict) {
  const std::string file = LevelFixture("unreachable-goal.json");
  const std::string warning =
      file + ": warning: targetList[0]: the goal can never be reached: no item 0 of colour 5 is on the board and "
             "play makes none";
  const ToolRun run = RunTool({"lint", "--resources", FixtureRoot(), file});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.OutLines(), std::vector<std::string>{warning});
  EXPECT_EQ(run.err, "lint: checked the catalogue and 1 level: no problems, 1 warning\n");

  EXPECT_EQ(RunTool({"lint", "--strict", "--resources", FixtureRoot(), file}).exitCode, 1);

  const ToolRun json = RunTool({"lint", "--json", "--resources", FixtureRoot(), file});
  const std::vector<std::string> lines = json.OutLines();
  ASSERT_EQ(lines.size(), 2u) << json.out;
  EXPECT_EQ(nlohmann::json::parse(lines[0])["event"], "warning");
  EXPECT_EQ(nlohmann::json::parse(lines[1])["warnings"], 1);
}

TEST(Lint, TheShippedLevelsHaveNoWarnings) {
  // Without --resources the tool uses its own default root rather than the fixtures. --strict is
  // needed because a warning alone would leave the exit code at 0.
  const ToolRun run = RunTool({"lint", "--strict"});
  EXPECT_EQ(run.exitCode, 0) << run.out;
  EXPECT_EQ(run.out, "");
}

}  // namespace
}  // namespace tools_test
