// `tessera-cli run` end to end: the whole game on the shipped resources, played by fixture scripts on
// fixture levels (tests/tools/fixtures/run/).
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "runtime/prefs/data_directory.h"
#include "runtime/prefs/player_prefs.h"
#include "runtime/prefs/store_lock.h"
#include "runtime/resources/resources.h"
#include "support/failing_writes.h"
#include "support/temp_dir.h"
#include "tool_run.h"

namespace tools_test {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using testing::HasSubstr;

std::string RunFixture(const std::string& name) { return (Fixtures() / "run" / name).string(); }

ToolRun PlayRun(std::vector<std::string> extra) {
  std::vector<std::string> args{"run", "--resources", GameResources()};
  args.insert(args.end(), extra.begin(), extra.end());
  return RunTool(args);
}

// Keeps every record in printed order and throws on a line that is not JSON, so use it only for
// runs with --json.
std::vector<json> Records(const ToolRun& run) {
  std::vector<json> records;
  for (const std::string& line : run.OutLines()) records.push_back(json::parse(line));
  return records;
}

// Reduces a trace to the names of the states entered, in order, so tests can check the sequence
// without the records in between.
std::vector<std::string> States(const std::vector<json>& records) {
  std::vector<std::string> states;
  for (const json& record : records) {
    if (record["event"] == "state") states.push_back(record["state"]);
  }
  return states;
}

fs::path WriteIn(const rt::testing::TempDir& dir, const std::string& name, const std::string& text) {
  const fs::path path = dir / name;
  std::ofstream(path) << text;
  return path;
}

// The shared arguments of a won game. It is const, so tests that need further options copy it and
// append to the copy.
const std::vector<std::string> kWinGame = {"--json", "--level-file", RunFixture("win-in-one.json"), "--script",
                                           RunFixture("win-in-one.txt")};

TEST(RunCommand, TracesAScriptedWinToItsHandledEnd) {
  const ToolRun run = PlayRun(kWinGame);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::vector<json> records = Records(run);
  ASSERT_FALSE(records.empty());

  double last = 0;
  for (const json& record : records) {
    ASSERT_TRUE(record.contains("event") && record.contains("t")) << record;
    // Time may stand still between records but must not run backwards.
    EXPECT_GE(record["t"].get<double>(), last) << record;
    last = record["t"];
  }

  // The script's dump comes first: the fixture's board as built.
  const auto board = std::find_if(records.begin(), records.end(), [](const json& r) { return r["event"] == "board"; });
  ASSERT_NE(board, records.end());
  EXPECT_EQ((*board)["rows"], 5);
  EXPECT_EQ((*board)["cols"], 5);
  // Cells are indexed by row, then column, so this is the first cell of the third row: one middle
  // item, with nothing below, above or outside it.
  EXPECT_EQ((*board)["cells"][2][0], json::parse(R"({"bottom":null,"middle":{"id":0,"color":0,"hp":1},
      "cover":null,"out":[]})"));

  // Play starts after the goal preview, the swap is played, the win is decided, then handled.
  const std::vector<std::string> states = States(records);
  // Guards the three indexed reads that follow.
  ASSERT_GE(states.size(), 4u);
  EXPECT_EQ(states[0], "FALLING");
  EXPECT_EQ(states[1], "PLAYING");
  EXPECT_EQ(states[2], "SWITCHING");
  EXPECT_THAT(states, testing::Contains("Win"));
  EXPECT_THAT(records, testing::Contains(testing::Truly([](const json& r) {
                return r["event"] == "sound" && r["path"] == "Sounds/sound_switch" && r["volume"] == 1.0;
              })));
  // The level start and the move reach the hub; a number body is written.
  EXPECT_THAT(records, testing::Contains(testing::Truly([](const json& r) {
                return r["event"] == "message" && r["name"] == "StartGame" && r.contains("body");
              })));
  EXPECT_THAT(records, testing::Contains(testing::Truly([](const json& r) {
                return r["event"] == "message" && r["name"] == "UPDATE_MOVES";
              })));

  // The end record must be the very last, after the win has been handled, or its moves and score
  // would not be final.
  const json& end = records.back();
  EXPECT_EQ(end["event"], "end");
  EXPECT_EQ(end["result"], "win");
  // Holds what each goal still needs, so a win shows 0 for the fixture's single goal.
  EXPECT_EQ(end["targets"], json::array({0}));
  EXPECT_EQ(end["moves"], 0);  // the bonus phase spent the move left
  EXPECT_GT(end["score"].get<int>(), 0);
  EXPECT_EQ(end["stars"], 2);  // between the fixture's second and third thresholds
}

TEST(RunCommand, SameSeedGivesTheSameTraceAndAnotherSeedOtherNewPieces) {
  // Only the seed varies between these runs; level and script stay the same, so any difference in
  // the trace comes from it.
  const auto seeded = [](const char* seed) {
    return PlayRun({"--json", "--level-file", RunFixture("win-in-one.json"), "--script",
                    RunFixture("swap-then-dump.txt"), "--seed", seed});
  };
  const ToolRun first = seeded("7");
  // Two failed runs would print the same nothing and count as equal, so success is checked first.
  ASSERT_EQ(first.exitCode, 0) << first.err;
  EXPECT_EQ(first.out, seeded("7").out);
  EXPECT_NE(first.out, seeded("8").out);  // the pieces that fall in are drawn from the seed
}

TEST(RunCommand, ContinueAfterALossGivesFiveMoreMovesAndPlayGoesOn) {
  const ToolRun run = PlayRun({"--json", "--level-file", RunFixture("lose-in-one.json"), "--script",
                           RunFixture("lose-in-one.txt")});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::vector<json> records = Records(run);
  const std::vector<std::string> states = States(records);
  const auto over = std::find(states.begin(), states.end(), "OVER");
  ASSERT_NE(over, states.end());
  // OVER may be the last state, in which case the next line would read past the end.
  ASSERT_NE(over + 1, states.end());
  EXPECT_EQ(*(over + 1), "PLAYING");
  // The second swap is played after the continue (it makes no line and goes back).
  EXPECT_THAT(std::vector<std::string>(over, states.end()), testing::Contains("RESWITCHING"));
  // The script ends with the game neither won nor lost, which is reported as a result of its own
  // and not as an error.
  EXPECT_EQ(records.back()["result"], "undecided");
  // The loss came with no moves left and the continue added 5. The swap that went back cost none
  // of them.
  EXPECT_EQ(records.back()["moves"], 5);
}

TEST(RunCommand, LossWithoutContinueEndsLostAndContinueWhileNotLostIsSkipped) {
  const rt::testing::TempDir dir;
  const fs::path script = WriteIn(dir, "lose.txt", "continue\nswap 2 2 2 3\n");
  const ToolRun run =
      PlayRun({"--json", "--level-file", RunFixture("lose-in-one.json"), "--script", script.string()});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_THAT(run.err, HasSubstr(script.string() + ":1: the game is not waiting on the continue offer; skipped"));
  EXPECT_EQ(Records(run).back()["result"], "lose");
  EXPECT_EQ(Records(run).back()["moves"], 0);
}

// A board without a move that cannot be rearranged: the run ends lost as the game declares it,
// within seconds, and a continue is not offered. A wait that ends before the game decides does
// not end the run "undecided".
TEST(RunCommand, FrozenBoardIsLostAtOnceWithoutAContinue) {
  const rt::testing::TempDir dir;
  const fs::path script = WriteIn(dir, "frozen.txt", "wait 1\ncontinue\n");
  const ToolRun run =
      PlayRun({"--json", "--level-file", RunFixture("frozen-board.json"), "--script", script.string()});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const json end = Records(run).back();
  EXPECT_EQ(end["result"], "lose");
  EXPECT_LT(end["t"].get<double>(), 10.0);
  EXPECT_EQ(end["moves"], 20);
  EXPECT_THAT(run.err, HasSubstr(script.string() + ":2: the board has no move left, so no continue is offered"));
}

TEST(RunCommand, RunThatNeverComesToRestEndsAsTimeout) {
  // The win's bonus phase alone lasts longer than a second.
  std::vector<std::string> args = kWinGame;
  args.insert(args.end(), {"--max-seconds", "4"});
  const ToolRun run = PlayRun(args);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const json end = Records(run).back();
  EXPECT_EQ(end["result"], "timeout");
  EXPECT_LE(end["t"].get<double>(), 4.0);

  // A wait far beyond the limit ends at the limit; a limit far beyond any run lets it come to rest.
  const rt::testing::TempDir dir;
  const fs::path script = WriteIn(dir, "long-wait.txt", "wait 1e300\n");
  const ToolRun waited = PlayRun({"--json", "--level-file", RunFixture("win-in-one.json"), "--script",
                                  script.string(), "--max-seconds", "2"});
  ASSERT_EQ(waited.exitCode, 0) << waited.err;
  EXPECT_EQ(Records(waited).back()["result"], "timeout");
  const ToolRun unbounded =
      PlayRun({"--json", "--level-file", RunFixture("win-in-one.json"), "--max-seconds", "1e300"});
  ASSERT_EQ(unbounded.exitCode, 0) << unbounded.err;
  EXPECT_EQ(Records(unbounded).back()["result"], "undecided");
}

TEST(RunCommand, NativeRequestsAreTracedOnlyWithTheRecordingLayer) {
  const auto sdkEvents = [](const ToolRun& run) {
    std::vector<json> sdk;
    for (const json& record : Records(run)) {
      if (record["event"] == "sdk") sdk.push_back(record);
    }
    return sdk;
  };
  std::vector<std::string> recording = kWinGame;
  recording.insert(recording.end(), {"--native", "recording"});
  const ToolRun with = PlayRun(recording);
  ASSERT_EQ(with.exitCode, 0) << with.err;
  const std::vector<json> sdk = sdkEvents(with);
  // Start-up tells the native layer the highest unlocked level and asks for its ads, then the level
  // start reports the level the file stands in for.
  ASSERT_GE(sdk.size(), 4u);
  EXPECT_EQ(sdk[0]["id"], 23);
  EXPECT_EQ(sdk[0]["data"]["intValue"], 1);
  EXPECT_EQ(sdk[1]["id"], 2);
  EXPECT_EQ(sdk[2]["id"], 6);
  EXPECT_THAT(std::vector<json>(sdk.begin() + 3, sdk.end()), testing::Contains(testing::Truly([](const json& r) {
                return r["id"] == 23 && r["data"]["intValue"] == 41;
              })));
  EXPECT_TRUE(sdkEvents(PlayRun(kWinGame)).empty());
}

TEST(RunCommand, LevelFileStandsInOnlyForTheRun) {
  ASSERT_EQ(PlayRun(kWinGame).exitCode, 0);
  rt::Resources::SetRoot(GameResources());
  // The file stood in for level 41; the game's own level 41 is left as it was.
  const std::string standIn((std::istreambuf_iterator<char>(std::ifstream(RunFixture("win-in-one.json")).rdbuf())),
                            std::istreambuf_iterator<char>());
  EXPECT_NE(rt::Resources::LoadText("Levels/41"), standIn);
}

TEST(RunCommand, PlainTextTraceEndsWithTheResult) {
  const ToolRun run = PlayRun({"--level-file", RunFixture("win-in-one.json"), "--script", RunFixture("win-in-one.txt")});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::vector<std::string> lines = run.OutLines();
  ASSERT_FALSE(lines.empty());
  // MatchesRegex has to match the whole line: padding, time, result, score, moves left, goals and
  // stars. It holds the plain form of what the end record gives as JSON.
  EXPECT_THAT(lines.back(), testing::MatchesRegex(" +[0-9.]+ end win: score [0-9]+, moves left 0, goals still need "
                                                  "\\[0\\], 2 stars"));
  EXPECT_THAT(run.out, HasSubstr("state SWITCHING (was PLAYING)\n"));
}

TEST(RunCommand, DataDirKeepsTheWinAndIsRefusedWhileTheGameHoldsIt) {
  const rt::testing::TempDir dir;
  const fs::path folder = dir / "data";
  std::vector<std::string> args = kWinGame;
  args.insert(args.end(), {"--data-dir", folder.string()});
  ASSERT_EQ(PlayRun(args).exitCode, 0);
  const ToolRun show = RunTool({"save", "show", "--data-dir", folder.string()});
  EXPECT_THAT(show.out, HasSubstr("/PER_LEVEL_WIN_TIME/41 = 1"));

  const rt::LockAttempt game = rt::StoreLock::TryAcquire(folder / rt::kPrefsFileName);
  ASSERT_TRUE(game.lock.has_value());
  const ToolRun refused = PlayRun(args);
  EXPECT_EQ(refused.exitCode, 1);
  EXPECT_THAT(refused.err, HasSubstr("the game is running on"));
  EXPECT_TRUE(refused.out.empty());
}

// A run never passes off a game kept nowhere as stored: a store that cannot be used, or that cannot
// keep the win, fails the run, and a win is kept whole or not at all.
TEST(RunCommand, AStoreThatCannotKeepTheGameFailsTheRun) {
  const rt::testing::TempDir dir;
  fs::create_directories(dir / "taken" / rt::kPrefsFileName);  // the store's name taken by a folder
  std::vector<std::string> unusable = kWinGame;
  unusable.insert(unusable.end(), {"--data-dir", (dir / "taken").string()});
  const ToolRun refused = PlayRun(unusable);
  EXPECT_EQ(refused.exitCode, 1);
  EXPECT_THAT(refused.err, HasSubstr("run: the store in " + (dir / "taken").string() + " cannot be used"));
  EXPECT_TRUE(refused.out.empty());

  // Level 5 advances the player, so a win stores the level, stars and score, then the win count.
  json level = json::parse(std::ifstream(RunFixture("win-in-one.json")));
  level["level"] = 5;
  const fs::path levelFile = WriteIn(dir, "5.json", level.dump());
  const fs::path store = dir / "full" / rt::kPrefsFileName;
  { rt::PlayerPrefs made = rt::PlayerPrefs::Open(store); }
  const std::vector<std::string> args = {"--json", "--level-file", levelFile.string(), "--script",
                                         RunFixture("win-in-one.txt"), "--data-dir", (dir / "full").string()};
  {
    const rt::testing::FailingWrites full(store, "/PER_LEVEL_WIN_TIME/%");
    const ToolRun run = PlayRun(args);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_THAT(run.err, HasSubstr("run: the win of level 5 could not be stored"));
    EXPECT_EQ(Records(run).back()["result"], "win");
  }
  const rt::PlayerPrefs kept = rt::PlayerPrefs::Open(store);
  EXPECT_FALSE(kept.HasKey("/START_COUNT/5"));
  EXPECT_FALSE(kept.HasKey("/SCORE/5"));
  EXPECT_NE(kept.GetInt("/CURRENT_LEVEL/"), 6);

  ASSERT_EQ(PlayRun(args).exitCode, 0);
  const rt::PlayerPrefs won = rt::PlayerPrefs::Open(store);
  EXPECT_EQ(won.GetInt("/CURRENT_LEVEL/"), 6);
  EXPECT_EQ(won.GetInt("/PER_LEVEL_WIN_TIME/5"), 1);
  EXPECT_GE(won.GetInt("/START_COUNT/5"), 1);
}

TEST(RunCommand, EmptyPathsAreRefusedNotTakenAsNotGiven) {
  for (const std::string option : {"--data-dir", "--resources", "--script", "--level-file"}) {
    SCOPED_TRACE(option);
    std::vector<std::string> args = {"run", option, ""};
    if (option != "--level-file") args.insert(args.begin() + 1, {"--level", "1"});
    const ToolRun run = RunTool(args);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_THAT(run.err, HasSubstr(option + ": "));
    EXPECT_TRUE(run.out.empty());
  }
}

TEST(RunCommand, ScriptErrorsNameTheirLinesAndNothingIsPlayed) {
  const rt::testing::TempDir dir;
  const fs::path script = WriteIn(dir, "bad.txt", "settle\nswap 1 2 3\njump\n");
  const ToolRun run = PlayRun({"--level", "1", "--script", script.string()});
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_TRUE(run.out.empty());
  EXPECT_THAT(run.err, HasSubstr(script.string() + ":2: swap takes 4 arguments, found 3"));
  EXPECT_THAT(run.err, HasSubstr(script.string() + ":3: unknown command \"jump\""));
}

TEST(RunCommand, ScriptCellsMustBeSquaresOfTheBoard) {
  const rt::testing::TempDir dir;
  const fs::path script = WriteIn(dir, "cells.txt", "swap 2 2 2 3\ntap 5 0\nbooster hammer 0 9\n");
  const ToolRun run = PlayRun({"--level-file", RunFixture("win-in-one.json"), "--script", script.string()});
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_TRUE(run.out.empty());
  EXPECT_THAT(run.err, HasSubstr(":2: (5, 0) is outside the board (5 rows, 5 columns)"));
  EXPECT_THAT(run.err, HasSubstr(":3: (0, 9) is outside the board (5 rows, 5 columns)"));
}

TEST(RunCommand, RejectedLevelsExitOneWithTheirProblemsOnStderr) {
  const ToolRun broken = PlayRun({"--level-file", (Fixtures() / "levels" / "short-middle.json").string()});
  EXPECT_EQ(broken.exitCode, 1);
  EXPECT_TRUE(broken.out.empty());
  EXPECT_THAT(broken.err, HasSubstr("short-middle.json: middleItems: expected"));
  const ToolRun missing = PlayRun({"--level", "999"});
  EXPECT_EQ(missing.exitCode, 1);
  EXPECT_THAT(missing.err, HasSubstr("Levels/999: not found under"));
  EXPECT_THAT(missing.err, HasSubstr("run: Levels/999 cannot be played"));
}

TEST(RunCommand, UsageErrorsExitTwo) {
  // In order: no level, two sources for the level, a number below 1, an unknown native layer, a
  // limit of zero, and a script that cannot be found.
  const std::vector<std::vector<std::string>> cases = {
      {},
      {"--level", "1", "--level-file", RunFixture("win-in-one.json")},
      {"--level", "0"},
      {"--level", "1", "--native", "phone"},
      {"--level", "1", "--max-seconds", "0"},
      {"--level", "1", "--script", RunFixture("no-such-script.txt")},
  };
  for (const auto& args : cases) {
    const ToolRun run = PlayRun(args);
    EXPECT_EQ(run.exitCode, 2) << testing::PrintToString(args) << run.err;
    EXPECT_TRUE(run.out.empty()) << testing::PrintToString(args);
  }
}

}  // namespace
}  // namespace tools_test
