// The pages that end or interrupt a level, played through `tessera-cli play` as a player plays them.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "play_run.h"

namespace {

using nlohmann::json;
using tools_test::Fixtures;
using tools_test::PlayRun;
using tools_test::RunPlay;

std::string PlayFixture(const std::string& name) { return (Fixtures() / "play" / name).string(); }

// Level 1 played from the home screen to its end by its one winning or losing swap.
const std::string kPlayLevel1 = "press LoginPage/Buttons/Button-Play\nswap 2 2 2 3\n";

std::vector<int> StartedLevels(const PlayRun& run) {
  std::vector<int> levels;
  for (const json& message : run.Events("message")) {
    if (message["name"] == "StartGame" && message.contains("body")) levels.push_back(message["body"]);
  }
  return levels;
}

bool Played(const PlayRun& run, const std::string& path) {
  const std::vector<json> sounds = run.Events("sound");
  return std::any_of(sounds.begin(), sounds.end(), [&](const json& sound) { return sound["path"] == path; });
}

json LastPrefs(const PlayRun& run) {
  const std::vector<json> prefs = run.Events("prefs");
  return prefs.empty() ? json() : prefs.back()["keys"];
}

// A press waits for rest, so two quick presses are a matter for the page's own tests.
TEST(PlayResults, TheWinPageShowsTheLevelAndNextStartsTheFollowingOne) {
  const PlayRun run = RunPlay(kPlayLevel1 +
                                  "read GameWinPage/Frame/diban/Level/LevelText\n"
                                  "press GameWinPage/Button-next\n",  // level 1 lifts it above the mask
                              {"--level-file", PlayFixture("win-level-1.json")});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  ASSERT_FALSE(run.Events("text").empty());
  EXPECT_EQ(run.Events("text")[0]["text"], "Level 1");
  EXPECT_TRUE(Played(run, "Sounds/music_succ"));
  EXPECT_EQ(StartedLevels(run), (std::vector<int>{1, 2}));
  EXPECT_EQ(run.End()["level"], 2);
}

TEST(PlayResults, TheContinueForCoinsCostsNinetyAndGivesFiveMoves) {
  const PlayRun run = RunPlay(kPlayLevel1 +
                                  "read GameFreePage/Frame/Cause\n"
                                  "press GameFreePage/Frame/Buttons/Button-Buy\n"
                                  "read GamePlayPage/ScoreBoard/Move/MoveText\n"
                                  "prefs\n",
                              {"--level-file", PlayFixture("lose-level-1.json")});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::vector<json> texts = run.Events("text");
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0]["text"], "Out of moves!");
  EXPECT_EQ(texts[1]["text"], "5");
  const json prefs = LastPrefs(run);
  EXPECT_EQ(prefs["/COINS/"], 200 - 90);
  EXPECT_EQ(prefs["/TOTAL_COINUSE/"], 90);
  EXPECT_EQ(run.End()["state"], "PLAYING");
}

TEST(PlayResults, ClosingTheContinueLeadsToTheLossPageAndItsBackToTheMapWithTheMenuMusic) {
  const PlayRun run = RunPlay(kPlayLevel1 +
                                  "press GameFreePage/Frame/Button-close\n"
                                  "pages\n"
                                  "press GameFailedPage/Frame/Button-back\n"
                                  "prefs\n",
                              {"--level-file", PlayFixture("lose-level-1.json")});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::vector<json> pages = run.Events("pages");
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_THAT(pages[0]["pages"].get<std::vector<std::string>>(), testing::Contains("GameFailedPage"));
  EXPECT_THAT(pages[0]["pages"].get<std::vector<std::string>>(), testing::Not(testing::Contains("GameFreePage")));
  EXPECT_TRUE(Played(run, "Sounds/music_fail"));
  EXPECT_TRUE(Played(run, "Sounds/music_menu"));
  EXPECT_FALSE(run.Shown("GameFailedPage"));
  EXPECT_TRUE(run.Shown("GameLevelPage"));
  EXPECT_EQ(LastPrefs(run)["/COINS/"], 200) << "nothing spent";
}

TEST(PlayResults, LeavingByThePauseMenuCountsTheLevelAsFailed) {
  const PlayRun run = RunPlay(
      "press LoginPage/Buttons/Button-Play\n"
      "wait 3\n"
      "press GamePlayPage/Banner/Button-Pause\n"
      "press GamePausePage/Frame/Buttons/Button-Menu\n",
      {"--native", "recording", "--level-file", PlayFixture("win-level-1.json")});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::vector<int> ids = run.SdkIds();
  EXPECT_THAT(ids, testing::Contains(29)) << "failLevel";
  EXPECT_TRUE(Played(run, "Sounds/music_menu"));
  EXPECT_FALSE(run.Shown("GamePausePage"));
  EXPECT_TRUE(run.Shown("GameLevelPage"));
}

}  // namespace
