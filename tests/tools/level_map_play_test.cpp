// The level map and the daily reward through `tessera-cli play`, as a player meets them: locks and
// stars, the return after a win, opening on the current level, starting a level from its node, and the
// login streak over days with its claim and doubling.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "play_run.h"
#include "support/temp_dir.h"

namespace tools_test {
namespace {

using nlohmann::json;

const std::string kPlay = "press LoginPage/Buttons/Button-Play\n";
// From a level being played to the map, by the pause page's menu button.
const std::string kToMap =
    "press GamePlayPage/Banner/Button-Pause\n"
    "press GamePausePage/Frame/Buttons/Button-Menu\n";
const std::string kClaim = "press LoginRewardPage/Frame/Button-claim\npress GetPropPage/trigger\n";
const std::string kRewardDays = "[/CONTINUOUS_LOGIN_REWARD_DAYS/]";

std::string PlayFixture(const std::string& name) { return (Fixtures() / "play" / name).string(); }

// The quick level 1 of the play fixtures (one swap wins it), also standing in for level 2: the shipped
// level 2 begins with a tutorial that holds the pause button.
class QuickLevels {
 public:
  QuickLevels() {
    json level = json::parse(std::ifstream(PlayFixture("win-level-1.json")));
    level["level"] = 2;
    std::ofstream(dir_ / "level-2.json") << level.dump();
  }
  std::vector<std::string> Options(std::vector<std::string> more = {}) const {
    std::vector<std::string> options{"--level-file", PlayFixture("win-level-1.json"), "--level-file",
                                     (dir_ / "level-2.json").string()};
    options.insert(options.end(), more.begin(), more.end());
    return options;
  }

 private:
  rt::testing::TempDir dir_;
};

// Visibility of every path read, in the order read (a path read twice keeps its last answer).
std::map<std::string, bool> Reads(const PlayRun& run) {
  std::map<std::string, bool> visible;
  for (const json& text : run.Events("text")) visible[text["path"]] = text["visible"];
  return visible;
}

std::vector<json> Prefs(const PlayRun& run) { return run.Events("prefs"); }

std::vector<int> StartedLevels(const PlayRun& run) {
  std::vector<int> levels;
  for (const json& message : run.Events("message")) {
    if (message["name"] == "StartGame") levels.push_back(message["body"]);
  }
  return levels;
}

TEST(LevelMapPlay, OnCurrentLevelOneOnlyTheFirstEntryIsOpenAndItHasNoStars) {
  const QuickLevels levels;
  const PlayRun run = RunPlay(kPlay + kToMap +
                                  "read GameLevelPage/level:1/lock\n"
                                  "read GameLevelPage/level:1/Stars\n"
                                  "read GameLevelPage/level:1/Stars/star1/show\n"
                                  "read GameLevelPage/level:2/lock\n"
                                  "read GameLevelPage/level:2/Stars\n"
                                  "read GameLevelPage/level:3/lock\n"
                                  "read GameLevelPage/level:3/Stars\n",
                              levels.Options());
  ASSERT_EQ(run.exitCode, 0) << run.err;
  ASSERT_TRUE(run.Shown("GameLevelPage"));
  const std::map<std::string, bool> expected = {
      {"GameLevelPage/level:1/lock", false},  {"GameLevelPage/level:1/Stars", true},
      {"GameLevelPage/level:1/Stars/star1/show", false},
      {"GameLevelPage/level:2/lock", true},   {"GameLevelPage/level:2/Stars", false},
      {"GameLevelPage/level:3/lock", true},   {"GameLevelPage/level:3/Stars", false},
  };
  EXPECT_EQ(Reads(run), expected);
}

TEST(LevelMapPlay, WhereGivesTheWindowPointOfAnEntryScrolledIntoViewFirst) {
  const QuickLevels levels;
  const PlayRun run = RunPlay(kPlay + kToMap +
                                  "where GameLevelPage/level:1\n"
                                  "where GameLevelPage/level:2\n"
                                  "where GameLevelPage/level:40\n"
                                  "where GameLevelPage/level:999\n",
                              levels.Options());
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::vector<json> places = run.Events("place");
  ASSERT_EQ(places.size(), 3u);
  for (const json& place : places) {
    SCOPED_TRACE(place.dump());
    EXPECT_TRUE(place["visible"]);
    EXPECT_GT(place["x"], 0);
    EXPECT_LT(place["x"], 480);
    EXPECT_GT(place["y"], 0) << "on the screen, scrolled to first when it was not";
    EXPECT_LT(place["y"], 800);
  }
  // A new player's map opens with level 1 at the top middle and the path running down to the right.
  EXPECT_NEAR(places[0]["x"].get<double>(), 240, 2);
  EXPECT_LT(places[0]["y"], 400) << "window rows count down";
  EXPECT_GT(places[1]["y"], places[0]["y"]);
  EXPECT_GT(places[1]["x"], places[0]["x"]);
  ASSERT_EQ(run.Events("note").size(), 1u);
  EXPECT_EQ(run.Events("note")[0]["line"], 7) << "level 999 has no entry";
}

TEST(LevelMapPlay, AWinWithTwoStarsShowsThemOnReturnAndANodeStartsItsLevel) {
  const QuickLevels levels;
  const PlayRun run = RunPlay(kPlay +
                                  "swap 2 2 2 3\n"
                                  "press GameWinPage/Button-next\n" +  // the first wins lead on to the next level
                                  kToMap + kClaim +
                                  "read GameLevelPage/level:1/Stars/star1/show\n"
                                  "read GameLevelPage/level:1/Stars/star2/show\n"
                                  "read GameLevelPage/level:1/Stars/star3/show\n"
                                  "read GameLevelPage/level:2/lock\n"
                                  "read GameLevelPage/level:2/current\n"
                                  "press GameLevelPage/level:3\n"
                                  "press GameLevelPage/level:1\n",
                              levels.Options());
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::map<std::string, bool> expected = {
      {"GameLevelPage/level:1/Stars/star1/show", true}, {"GameLevelPage/level:1/Stars/star2/show", true},
      {"GameLevelPage/level:1/Stars/star3/show", false}, {"GameLevelPage/level:2/lock", false},
      {"GameLevelPage/level:2/current", true},
  };
  EXPECT_EQ(Reads(run), expected);
  // Play, next, then the node of level 1; the locked level 3 started nothing.
  EXPECT_EQ(StartedLevels(run), (std::vector<int>{1, 2, 1}));
  EXPECT_EQ(run.End()["level"], 1);
  EXPECT_FALSE(run.Shown("GameLevelPage"));
}

TEST(LevelMapPlay, AStoredLevelAboveTheLastOpensOnTheLastEntry) {
  const rt::testing::TempDir data;
  // A returning player whose stored level is past the last level file.
  std::ofstream(data / "save.json") << R"({"format":"tessera-save","version":1,"keys":[
      {"key":"/CURRENT_LEVEL/","type":"int","value":500},{"key":"/FIRST_PLAY/","type":"int","value":1},
      {"key":"/FIRST_LAUNCH/","type":"int","value":1}]})";
  const tools_test::ToolRun imported =
      tools_test::RunTool({"save", "import", (data / "save.json").string(), "--data-dir", data.Path().string()});
  ASSERT_EQ(imported.exitCode, 0) << imported.err;

  // The pool of entry views, read where the map opened (reading them scrolls nothing).
  std::string script = kPlay + "prefs\n";
  for (int k = 0; k < 10; ++k) {
    script += "read GameLevelPage/LevelRoot/Scroll View/Viewport/Content/item" + std::to_string(k) + "/level/number\n";
  }
  const PlayRun run = RunPlay(script, {"--data-dir", data.Path().string()});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  ASSERT_EQ(Prefs(run).size(), 1u);
  const int last = Prefs(run)[0]["keys"]["/MAX_LEVEL/"];
  std::vector<int> bound;
  for (const json& text : run.Events("text")) bound.push_back(std::stoi(text["text"].get<std::string>()));
  ASSERT_FALSE(bound.empty());
  EXPECT_EQ(*std::max_element(bound.begin(), bound.end()), last);
  EXPECT_GT(*std::min_element(bound.begin(), bound.end()), last - 10) << "the views are bound around the end";
}

TEST(LevelMapPlay, TheLoginStreakClimbsOnConsecutiveDaysAndStartsAgainAfterADayAway) {
  const QuickLevels levels;
  const std::string today = "read LoginRewardPage/Frame/Days/day";
  const PlayRun run = RunPlay(
      // Day 1, the first launch: the map opens on rung 1, claimed without a video.
      kPlay + kToMap + today + "1/complete\nprefs\n" + kClaim + "prefs\n" +
          // Day 2: rung 2; once claimed, a second visit that day offers nothing.
          "clock +1d\nrestart\n" + kPlay + today + "2/complete\n" + kClaim +
          "press GameLevelPage/Button-back\n" + kPlay + "pages\nprefs\n" +
          // Day 3 without a launch, then day 4: back to rung 1.
          "clock +2d\nrestart\n" + kPlay + today + "1/complete\nprefs\n",
      levels.Options());
  ASSERT_EQ(run.exitCode, 0) << run.err;

  const std::vector<json> texts = run.Events("text");
  ASSERT_EQ(texts.size(), 3u);
  for (const json& text : texts) EXPECT_TRUE(text["visible"].get<bool>()) << text;
  EXPECT_EQ(texts[1]["path"], "LoginRewardPage/Frame/Days/day2/complete");

  const std::vector<json> prefs = Prefs(run);
  ASSERT_EQ(prefs.size(), 4u);
  EXPECT_EQ(prefs[0]["keys"][kRewardDays], 1);
  EXPECT_EQ(prefs[1]["keys"]["/COINS/"], prefs[0]["keys"]["/COINS/"].get<int>() + 100) << "the plain day-1 reward";
  EXPECT_EQ(prefs[2]["keys"][kRewardDays], 2);
  EXPECT_EQ(prefs[3]["keys"][kRewardDays], 1);

  const std::vector<json> pages = run.Events("pages");
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_EQ(pages[0]["pages"], json::array({"GameLevelPage"})) << "nothing more is offered on day 2";
}

TEST(LevelMapPlay, DayEightOfTheSevenRungLadderOffersRungOneAgain) {
  const QuickLevels levels;
  std::string script = kPlay + kToMap + kClaim;
  for (int day = 2; day <= 7; ++day) script += "clock +1d\nrestart\n" + kPlay + kClaim;
  script += "clock +1d\nrestart\n" + kPlay + "prefs\n" +
            "read LoginRewardPage/Frame/Days/day7/complete\nread LoginRewardPage/Frame/Days/day1/complete\n" + kClaim +
            "prefs\n";
  const PlayRun run = RunPlay(script, levels.Options());
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::vector<json> prefs = Prefs(run);
  ASSERT_EQ(prefs.size(), 2u);
  EXPECT_EQ(prefs[0]["keys"][kRewardDays], 8);
  const std::map<std::string, bool> expected = {{"LoginRewardPage/Frame/Days/day1/complete", true},
                                                {"LoginRewardPage/Frame/Days/day7/complete", false}};
  EXPECT_EQ(Reads(run), expected);
  EXPECT_EQ(prefs[1]["keys"]["/COINS/"], prefs[0]["keys"]["/COINS/"].get<int>() + 100) << "rung 1's coins";
}

TEST(LevelMapPlay, DoublingWithOnlyTheOfferVideoClosesWithoutAReward) {
  const QuickLevels levels;
  const PlayRun run = RunPlay("avail hasVideo appout on\n" + kPlay + kToMap + "prefs\n" +
                                  "press LoginRewardPage/Frame/Button-claim\n"
                                  "read LoginRewardPage/VideoFrame\n"
                                  "press LoginRewardPage/VideoFrame/Button-x2\n"
                                  "pages\nprefs\n",
                              levels.Options({"--native", "recording"}));
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(Reads(run), (std::map<std::string, bool>{{"LoginRewardPage/VideoFrame", true}}));
  const std::vector<json> prefs = Prefs(run);
  ASSERT_EQ(prefs.size(), 2u);
  EXPECT_EQ(prefs[1]["keys"]["/COINS/"], prefs[0]["keys"]["/COINS/"]);
  const std::vector<json> pages = run.Events("pages");
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_EQ(pages[0]["pages"], json::array({"GameLevelPage"}));
  for (const int id : run.SdkIds()) EXPECT_NE(id, 3) << "no video is asked for";
}

}  // namespace
}  // namespace tools_test
