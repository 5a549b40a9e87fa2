// `tessera-cli play` end to end: the whole program on the shipped resources, driven by short scripts.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "play_run.h"
#include "support/temp_dir.h"

namespace tools_test {
namespace {

using nlohmann::json;
using testing::HasSubstr;

// A script line for a finished purchase that adds 525 coins. It has no newline at the end, so each
// script adds one before its next command.
const std::string kCoinPurchase =
    R"(answer {"ID":40,"Resp":1,"stringValue":"com.example.tessera.coin525","stringValue2":"order-1"})";

std::string PlayFixture(const std::string& name) { return (Fixtures() / "play" / name).string(); }

// Equal times pass, since several events may share one moment. ASSERT_TRUE returns from this
// helper only, so the calling test goes on after an event that lacks a field.
void ExpectTimesNeverGoBack(const PlayRun& run) {
  double last = 0;
  for (const json& event : run.events) {
    ASSERT_TRUE(event.contains("event") && event.contains("t")) << event;
    EXPECT_GE(event["t"].get<double>(), last) << event;
    last = event["t"];
  }
}

TEST(PlayCommand, RestartKeepsTheStoreAndTheClockAndTheRunsTimeGoesOn) {
  // The order matters: the purchase is stored first, then the clock moves a day, so the restart
  // counts as a launch on 2 January. A restart before the clock moved would fall on 1 January
  // again and leave no second day to find.
  const PlayRun run = RunPlay(kCoinPurchase + "\nclock +1d\nrestart\nprefs\n", {"--native", "recording"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  ExpectTimesNeverGoBack(run);
  const std::vector<json> prefs = run.Events("prefs");
  ASSERT_EQ(prefs.size(), 1u);
  const json& keys = prefs[0]["keys"];
  EXPECT_EQ(keys["/COINS/"], 200 + 525) << "the purchase made before the restart is kept";
  EXPECT_EQ(keys["/TOTAL_EXPENDITURE/"], 4.99);
  // Launched on 1 January at nine and again a day later: two days in a row.
  EXPECT_TRUE(keys.contains("/LAUNCH_EVERYDAY/2026-01-01"));
  EXPECT_TRUE(keys.contains("/LAUNCH_EVERYDAY/2026-01-02"));
  EXPECT_EQ(keys["/CONTINUOUS_LOGIN/"], 2);

  // Closing the program hides what it showed; the program started again shows its screens anew.
  const std::vector<json> pages = run.Events("page");
  const auto hidden = std::count_if(pages.begin(), pages.end(), [](const json& page) { return !page["shown"]; });
  EXPECT_GT(hidden, 0);
  EXPECT_TRUE(run.End().is_object());
  EXPECT_FALSE(run.End()["pages"].empty());
}

TEST(PlayCommand, WhatCannotBeDoneAsWrittenIsANoteAndTheScriptGoesOn) {
  const PlayRun run = RunPlay(
      "press NoSuchPage/Buttons/Button-Play\n"
      "press GamePlayPage\n"
      "avail hasMore on\n"
      "# a comment line\n" +
      kCoinPurchase +
      "\npress LoginPage/Buttons/Button-Sound-mute\n"
      "clock +4000000d\n"
      "press Login\x1b[2JPage/x\n"
      "prefs\n");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::vector<json> notes = run.Events("note");
  ASSERT_EQ(notes.size(), 7u);
  EXPECT_EQ(notes[0]["line"], 1);
  EXPECT_EQ(notes[0]["text"], "the page \"NoSuchPage\" has not been shown; skipped");
  EXPECT_EQ(notes[1]["line"], 2);
  EXPECT_EQ(notes[1]["text"], "\"GamePlayPage\" names no child of a page (write PAGE/CHILD/PATH); skipped");
  EXPECT_EQ(notes[2]["line"], 3);
  EXPECT_EQ(notes[2]["text"], "needs --native recording; skipped");
  EXPECT_EQ(notes[3]["line"], 5);
  EXPECT_EQ(notes[4]["line"], 6);
  EXPECT_EQ(notes[4]["text"], "\"LoginPage/Buttons/Button-Sound-mute\" is not showing; skipped");
  EXPECT_EQ(notes[5]["text"], "the clock cannot go past the year 9999; skipped");
  // The event is already decoded JSON, so the backslash expected here belongs to the text itself:
  // the tool spelled out the escape byte before the note was encoded.
  EXPECT_EQ(notes[6]["text"], "the page \"Login\\u001b[2JPage\" has not been shown; skipped") << "no raw escape byte";
  // Nothing reached the game: the coins are the starting ones.
  ASSERT_EQ(run.Events("prefs").size(), 1u);
  EXPECT_EQ(run.Events("prefs")[0]["keys"]["/COINS/"], 200);
  EXPECT_EQ(run.events.back()["event"], "end");
}

TEST(PlayCommand, BoardCommandsPlayTheLevelBeingPlayed) {
  const PlayRun run = RunPlay("press LoginPage/Buttons/Button-Play\nswap 2 2 2 3\ndump\ntap 9 9\n",
                              {"--level-file", PlayFixture("win-level-1.json")});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  ExpectTimesNeverGoBack(run);
  std::vector<std::string> states;
  for (const json& event : run.Events("state")) states.push_back(event["state"]);
  EXPECT_THAT(states, testing::Contains("Win"));
  ASSERT_EQ(run.Events("board").size(), 1u);
  EXPECT_EQ(run.Events("board")[0]["rows"], 5);
  const std::vector<json> notes = run.Events("note");
  ASSERT_FALSE(notes.empty());
  EXPECT_EQ(notes.back()["line"], 4);
  EXPECT_EQ(notes.back()["text"], "(9, 9) is outside the board (5 rows, 5 columns); skipped");
  EXPECT_EQ(run.End()["level"], 1);
}

TEST(PlayCommand, EachLevelFileStandsInForItsOwnLevel) {
  const PlayRun run = RunPlay(
      "press LoginPage/Buttons/Button-Play\nswap 2 2 2 3\npress GameWinPage/Button-next\nswap 2 2 2 3\n",
      {"--level-file", PlayFixture("win-level-1.json"), "--level-file", PlayFixture("win-level-2.json")});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  std::vector<int> started;
  for (const json& message : run.Events("message")) {
    // The body of a StartGame message is the level number, so the list shows which levels were
    // opened and in what order.
    if (message["name"] == "StartGame") started.push_back(message["body"]);
  }
  EXPECT_EQ(started, (std::vector<int>{1, 2}));
  std::vector<std::string> states;
  for (const json& event : run.Events("state")) states.push_back(event["state"]);
  EXPECT_EQ(std::count(states.begin(), states.end(), "Win"), 2) << "both won by the swap of their files";
  EXPECT_EQ(run.End()["level"], 2);
}

TEST(PlayCommand, ACoveringPageTakesThePressAsItWouldAFinger) {
  const PlayRun run = RunPlay(
      "press LoginPage/Buttons/Button-Play\npress GamePlayPage/Banner/Button-Pause\n"
      "press GamePlayPage/Banner/Button-Pause\n",
      {"--level-file", PlayFixture("win-level-1.json")});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  std::vector<json> clicks;
  for (const json& sound : run.Events("sound")) {
    if (sound["path"] == "Sounds/sound_button_clicked") clicks.push_back(sound);
  }
  EXPECT_EQ(clicks.size(), 2u) << "Play and the first pause; the pause page covers the button after that";
  EXPECT_TRUE(run.Shown("GamePausePage"));
  // A press taken by the covering page is not an error and leaves no note, unlike a press on
  // something that is not showing.
  EXPECT_TRUE(run.Events("note").empty());
}

TEST(PlayCommand, AMapEntryIsBroughtIntoViewAndPressed) {
  // The map opens on the current level, ten; level 2 lies below the screen until scrolled to.
  const rt::testing::TempDir dir;
  const std::string dataDir = (dir / "save").string();
  // The save goes into the folder that play opens next, so the import must succeed first; with a
  // new store, Play would open level 1 instead of the map.
  ASSERT_EQ(tools_test::RunTool({"save", "import", PlayFixture("at-level-ten.json"), "--data-dir", dataDir}).exitCode,
            0);
  const PlayRun run = RunPlay(
      "press LoginPage/Buttons/Button-Play\n"
      "press LoginRewardPage/Frame/Button-claim  # the first visit of the day\n"
      "press GetPropPage/Frame\n"
      "press GameLevelPage/level:99\n"
      "press GameLevelPage/level:2\n",
      {"--data-dir", dataDir});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  // One note means that the presses on the reward and prop pages and on level 2 all found their
  // target; only level:99 was skipped.
  ASSERT_EQ(run.Events("note").size(), 1u);
  EXPECT_EQ(run.Events("note")[0]["text"], "GameLevelPage has nothing at \"level:99\"; skipped");
  EXPECT_EQ(run.End()["level"], 2);
}

TEST(PlayCommand, ARunOutOfTimeEndsWhereItIs) {
  // The wait asks for 30 seconds but the limit is 2, so the run is cut off inside it. Running out
  // of time is a normal end: the exit code is 0 and the end event still comes, marked with
  // timeout.
  const PlayRun run = RunPlay("press LoginPage/Buttons/Button-Play\nwait 30\n", {"--max-seconds", "2"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.End()["timeout"], true);
  EXPECT_LE(run.End()["t"].get<double>(), 2.0);
  EXPECT_EQ(run.End()["level"], 1);
}

TEST(PlayCommand, TheTestNativeLayerAnswersByItselfAndItsRequestsAreTraced) {
  // Under sim the purchase answer is accepted, but avail is not, since it needs recording; that
  // gives the single note expected at the end.
  const PlayRun run = RunPlay("avail hasVideo on\n" + kCoinPurchase + "\nprefs\n", {"--native", "sim"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  ASSERT_FALSE(run.SdkIds().empty());
  EXPECT_EQ(run.SdkIds().front(), 23);
  // The start-up interstitial is a sheet that closes by itself; the run is not at rest before.
  EXPECT_GE(run.Events("prefs").at(0)["t"].get<double>(), 1.5);
  EXPECT_EQ(run.Events("prefs").at(0)["keys"]["/COINS/"], 200 + 525);
  ASSERT_EQ(run.Events("note").size(), 1u);
  EXPECT_EQ(run.Events("note")[0]["text"], "needs --native recording; skipped");
}

TEST(PlayCommand, ReadWritesTheTextAndVisibilityOfAnObject) {
  const PlayRun run =
      RunPlay("press LoginPage/Buttons/Button-Play\nread GamePlayPage/Banner\nread GamePlayPage/Nowhere\n");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::vector<json> texts = run.Events("text");
  // The read of Nowhere writes no text event, only a note, and that note does not end in "skipped"
  // as those for presses do.
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0]["path"], "GamePlayPage/Banner");
  EXPECT_TRUE(texts[0]["text"].is_string());
  EXPECT_EQ(texts[0]["visible"], true);
  ASSERT_FALSE(run.Events("note").empty());
  EXPECT_EQ(run.Events("note").back()["text"], "GamePlayPage has nothing at \"Nowhere\"");
}

TEST(PlayCommand, PlainTextQuotesAStoreKeyThatCouldBeMisread) {
  const rt::testing::TempDir dir;
  std::ofstream(dir / "save.json") << R"({"format": "tessera-save", "version": 1, "keys": [
      {"key": "odd = \u001b[2J", "type": "string", "value": "x"}]})";
  const std::string dataDir = (dir / "data").string();
  ASSERT_EQ(tools_test::RunTool({"save", "import", (dir / "save.json").string(), "--data-dir", dataDir}).exitCode, 0);
  std::ofstream(dir / "script.txt") << "prefs\n";
  const tools_test::ToolRun run = tools_test::RunTool({"play", "--resources", tools_test::GameResources(),
                                                       "--data-dir", dataDir, "--script", (dir / "script.txt").string()});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_THAT(run.out, HasSubstr("\n          /CURRENT_LEVEL/ = 1\n")) << "the game's own keys print bare";
  EXPECT_THAT(run.out, HasSubstr("\n          \"odd = \\u001b[2J\" = \"x\"\n"));
  EXPECT_THAT(run.out, Not(HasSubstr("\x1b"))) << "no raw escape byte reaches the terminal";
}

TEST(PlayCommand, UsageErrorsAndRejectedLevelFiles) {
  struct Case {
    std::vector<std::string> options;
    std::string script;
    int exitCode;
    std::string err;
  };
  const rt::testing::TempDir dir;
  std::filesystem::create_directories(dir / "taken" / "prefs.db");  // the store's name is a folder
  // One settings file serves two cases: with sim its value is refused, and without sim the option
  // itself is refused.
  std::ofstream(dir / "sim.json") << R"({"video": "sometimes"})";
  // Exit code 2 stands for options, scripts or settings that are wrong as written, 1 for a level
  // file or data folder that was named properly but cannot be used. The first date is well formed,
  // yet no such day exists; the second lacks the T.
  const Case cases[] = {
      {{"--now", "2026-02-30T09:00:00"}, "", 2, "--now expects a local date and time as YYYY-MM-DDTHH:MM:SS"},
      {{"--now", "2026-01-01 09:00"}, "", 2, "found \"2026-01-01 09:00\""},
      {{}, "settle\nclock 1d\n", 2, "script.txt:2: expected +N with s, m, h or d"},
      {{}, "continue\n", 2, "script.txt:1: unknown command \"continue\""},
      {{"--level-file", (Fixtures() / "levels" / "short-middle.json").string()}, "", 1, "cannot be played"},
      {{"--data-dir", (dir / "taken").string()}, "", 1, "cannot be used"},
      {{"--level-file", PlayFixture("win-level-1.json"), "--level-file", PlayFixture("lose-level-1.json")},
       "",
       2,
       "lose-level-1.json both stand in for level 1"},
      {{"--data-dir", ""}, "", 2, "--data-dir"},
      {{"--native", "sim", "--native-settings", (dir / "sim.json").string()}, "", 2, "sim.json cannot be used"},
      {{"--native-settings", (dir / "sim.json").string()}, "", 2, "--native-settings is for --native sim"},
  };
  for (const Case& test : cases) {
    const PlayRun run = RunPlay(test.script, test.options);
    EXPECT_EQ(run.exitCode, test.exitCode) << test.err;
    EXPECT_THAT(run.err, HasSubstr(test.err));
    EXPECT_TRUE(run.events.empty()) << "nothing is played";
  }
}

}  // namespace
}  // namespace tools_test
