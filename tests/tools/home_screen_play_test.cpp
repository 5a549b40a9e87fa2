// The program from its first frame through `tessera-cli play`, as a player meets it: start-up with its
// loading bar and first requests, the home screen's Play and switches, and the back key.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "play_run.h"

namespace tools_test {
namespace {

using nlohmann::json;

// With this option the program's native requests appear among the events as "sdk" entries with an
// id, which the tests on requests read.
const std::vector<std::string> kRecording{"--native", "recording"};
// A line for the play script that answers as the store would after the purchase that removes ads.
// It has no newline of its own, so the caller must add one before the next command.
const std::string kRemoveAds =
    R"(answer {"ID":40,"Resp":1,"stringValue":"com.example.tessera.removeads","stringValue2":"order-1"})";

std::string PlayFixture(const std::string& name) { return (Fixtures() / "play" / name).string(); }

// Missing fields read as empty text, so events of other kinds simply do not match instead of
// throwing.
bool IsMessage(const json& event, std::string_view name) {
  return event.value("event", "") == "message" && event.value("name", "") == name;
}

// The events of each start of the program (a `restart` begins another), from its "StartUp" on.
std::vector<std::vector<json>> Starts(const PlayRun& run) {
  // Events before the first "StartUp" belong to no start and are dropped. A script with one
  // restart gives two lists.
  std::vector<std::vector<json>> starts;
  for (const json& event : run.events) {
    if (IsMessage(event, "StartUp")) starts.emplace_back();
    if (!starts.empty()) starts.back().push_back(event);
  }
  return starts;
}

// The native requests sent before preloading completed.
std::vector<int> RequestsBeforePreloaded(const std::vector<json>& start) {
  std::vector<int> ids;
  for (const json& event : start) {
    // Stops at the first completion; if there is none, all the requests of the start are returned.
    if (IsMessage(event, "PreloadComplete")) break;
    if (event.value("event", "") == "sdk") ids.push_back(event["id"].get<int>());
  }
  return ids;
}

// Call it only for sound events, as it reads the path without checking that there is one.
bool IsMusic(const json& sound) { return sound["path"].get<std::string>().starts_with("Sounds/music_"); }

TEST(HomeScreenPlay, FirstLaunchFillsTheBarThenPlaysTheMenuMusicAndAsksForTheHomeAds) {
  const PlayRun run = RunPlay("settle\n", kRecording);
  ASSERT_EQ(run.exitCode, 0) << run.err;

  float last = 0;
  int progressReports = 0;
  int completions = 0;
  bool musicBeforeComplete = false;
  std::string firstMusic;
  for (const json& event : run.events) {
    if (IsMessage(event, "PreloadProgress")) {
      const float value = event["body"].get<float>();
      // The bar may stand still but must not go back, and it stays below 1 because the end is told
      // by a message of its own.
      EXPECT_GE(value, last);
      EXPECT_LT(value, 1.0f);
      last = value;
      ++progressReports;
    }
    if (IsMessage(event, "PreloadComplete")) ++completions;
    // Only the first music counts. It is compared with the completions seen so far, so music ahead
    // of "PreloadComplete" sets the flag.
    if (event.value("event", "") == "sound" && IsMusic(event) && firstMusic.empty()) {
      firstMusic = event["path"];
      musicBeforeComplete = completions == 0;
    }
  }
  EXPECT_GT(progressReports, 0);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(firstMusic, "Sounds/music_menu");
  EXPECT_FALSE(musicBeforeComplete);
  // The order counts too. There is just one start in this run, so all the events can be searched.
  EXPECT_EQ(RequestsBeforePreloaded(run.events), (std::vector<int>{23, 2, 6}));
  EXPECT_EQ(run.End()["state"], "HOME_PAGE");
  EXPECT_EQ(run.End()["pages"], json::array({"LoginPage"}));
}

TEST(HomeScreenPlay, WithAdsRemovedStartUpOnlyTellsTheLevel) {
  // The purchase arrives during the first start, so its effect on start-up can be seen only after
  // the restart.
  const PlayRun run = RunPlay(kRemoveAds + "\nrestart\n", kRecording);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::vector<std::vector<json>> starts = Starts(run);
  ASSERT_EQ(starts.size(), 2u);
  // Of the three requests a first launch sends, only 23 is left.
  EXPECT_EQ(RequestsBeforePreloaded(starts[1]), std::vector<int>{23});
}

TEST(HomeScreenPlay, TheFirstPlayStartsLevelOneAndALaterOneOpensTheLevelMap) {
  const PlayRun first = RunPlay("press LoginPage/Buttons/Button-Play\nsettle\n");
  ASSERT_EQ(first.exitCode, 0) << first.err;
  EXPECT_EQ(first.End()["level"], 1);
  EXPECT_EQ(first.End()["state"], "PLAYING");
  EXPECT_FALSE(first.Shown("LoginPage"));

  // Level 1 won, then the program started again: Play opens the map and starts no level.
  const PlayRun later = RunPlay("press LoginPage/Buttons/Button-Play\nswap 2 2 2 3\nsettle\nrestart\n"
                                "press LoginPage/Buttons/Button-Play\nsettle\n",
                                {"--level-file", PlayFixture("win-level-1.json")});
  ASSERT_EQ(later.exitCode, 0) << later.err;
  EXPECT_FALSE(later.Shown("LoginPage"));
  EXPECT_TRUE(later.Shown("GameLevelPage"));
  EXPECT_EQ(later.End()["state"], "GAME_LEVEL_PAGE");
  // No level is running while the map is open.
  EXPECT_TRUE(later.End()["level"].is_null());
}

TEST(HomeScreenPlay, TheBackKeyAsksForTheExitDialogOnTheHomeScreenAndDoesNothingOnTheResultPages) {
  const PlayRun home = RunPlay("back\n", kRecording);
  ASSERT_EQ(home.exitCode, 0) << home.err;
  ASSERT_FALSE(home.SdkIds().empty());
  // Start-up has already sent requests of its own, so only the last one can be the answer to the
  // back key.
  EXPECT_EQ(home.SdkIds().back(), 33);
  EXPECT_TRUE(home.Shown("LoginPage"));

  struct Case {
    std::string level;
    std::string page;
  };
  // The same script plays both fixtures: the swap wins one level and loses the other, which leads
  // to different result pages.
  for (const Case& c : {Case{"win-level-1.json", "GameWinPage"}, Case{"lose-level-1.json", "GameFreePage"}}) {
    SCOPED_TRACE(c.page);
    const PlayRun run = RunPlay("press LoginPage/Buttons/Button-Play\nswap 2 2 2 3\nsettle\npages\nback\n"
                                "settle\n",
                                {"--native", "recording", "--level-file", PlayFixture(c.level)});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::vector<json> pages = run.Events("pages");
    // The script lists the pages once, just before the back key, so this event also marks where
    // the key's effects begin.
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_THAT(pages[0]["pages"], testing::Contains(c.page));
    // Everything after the back key: no exit dialog, no back press, the same pages.
    const auto back = std::find(run.events.begin(), run.events.end(), pages[0]);
    // The search above compares by value and finds the only "pages" event there is, so the loop
    // covers the key press and the settling after it, and a late reaction would be caught too.
    for (auto event = back; event != run.events.end(); ++event) {
      EXPECT_FALSE(event->value("event", "") == "sdk" && (*event)["id"] == 33) << *event;
      EXPECT_FALSE(IsMessage(*event, "ON_BACK_PRESS")) << *event;
    }
    EXPECT_EQ(run.End()["pages"], pages[0]["pages"]);
  }
}

TEST(HomeScreenPlay, BothSwitchesAreKeptAcrossARestart) {
  const PlayRun run = RunPlay(
      "press LoginPage/Buttons/Button-Sound\npress LoginPage/Buttons/Button-Music\nrestart\n"
      "read LoginPage/Buttons/Button-Sound-mute\nread LoginPage/Buttons/Button-Music-mute\n"
      "read LoginPage/Buttons/Button-Sound\nread LoginPage/Buttons/Button-Music\nprefs\n");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::vector<json> texts = run.Events("text");
  ASSERT_EQ(texts.size(), 4u);
  // The answers come in the order of the read commands: first the two mute buttons, which must
  // show, then the two normal ones, which must be hidden.
  EXPECT_EQ(texts[0]["visible"], true);
  EXPECT_EQ(texts[1]["visible"], true);
  EXPECT_EQ(texts[2]["visible"], false);
  EXPECT_EQ(texts[3]["visible"], false);
  ASSERT_EQ(run.Events("prefs").size(), 1u);
  // A switch turned off is stored as 0.
  EXPECT_EQ(run.Events("prefs")[0]["keys"]["Lumora_SoundEffect"], 0);
  EXPECT_EQ(run.Events("prefs")[0]["keys"]["Lumora_BackSound"], 0);
  const std::vector<std::vector<json>> starts = Starts(run);
  ASSERT_EQ(starts.size(), 2u);
  // Sound is looked for only in the second start, since the first began with both switches still
  // on.
  EXPECT_TRUE(std::none_of(starts[1].begin(), starts[1].end(),
                           [](const json& event) { return event.value("event", "") == "sound"; }))
      << "the second start has no menu music";
}

TEST(HomeScreenPlay, WithEffectsOffAWholeGameMakesNoSoundButItsMusic) {
  struct Case {
    std::string switches;
    bool music;
  };
  // The first case turns off the effects alone, the second the music as well, so the second game
  // must be wholly silent.
  for (const Case& c : {Case{"press LoginPage/Buttons/Button-Sound\n", true},
                        Case{"press LoginPage/Buttons/Button-Sound\npress LoginPage/Buttons/Button-Music\n", false}}) {
    SCOPED_TRACE(c.music ? "music on" : "music off");
    // The switches are pressed before the restart, so the whole second start, from its first frame
    // to the won game, runs with them off.
    const PlayRun run = RunPlay(c.switches + "restart\npress LoginPage/Buttons/Button-Play\nswap 2 2 2 3\nsettle\n"
                                             "wait 2\n",
                                {"--level-file", PlayFixture("win-level-1.json")});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::vector<std::vector<json>> starts = Starts(run);
    ASSERT_EQ(starts.size(), 2u);
    int music = 0;
    for (const json& event : starts[1]) {
      if (event.value("event", "") != "sound") continue;
      // Any sound that is not music is an effect that should have been muted.
      EXPECT_TRUE(IsMusic(event)) << event;
      ++music;
    }
    // Holds both ways: music must be heard when its switch is on, and must not when it is off.
    EXPECT_EQ(music > 0, c.music);
    // A game that never got going would be silent as well, so reaching the win page proves that
    // there was something to mute.
    EXPECT_THAT(run.End()["pages"], testing::Contains("GameWinPage")) << "the game was played to its end";
  }
}

}  // namespace
}  // namespace tools_test
