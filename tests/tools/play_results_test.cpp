// The pages that end or interrupt a level, played through `tessera-cli play` as a player plays them.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "play_player.h"
#include "play_run.h"

namespace tools_test {
namespace {

using nlohmann::json;

// Level 1 played from the home screen to its end by its one winning or losing swap.
const std::string kPlayLevel1 = "press LoginPage/Buttons/Button-Play\nswap 2 2 2 3\n";
// Level N started from the map on the first visit of the day, then won or lost by the fixture's swap.
std::string PlayFromMap(int level) {
  // Reaches the map only for a save holding /FIRST_PLAY/; without it Play goes straight into level
  // 1, as kPlayLevel1 relies on. Callers also put the same number in /CURRENT_LEVEL/ and in the
  // renumbered fixture, so that the level is open and the fixture's swap ends it.
  return "press LoginPage/Buttons/Button-Play\n"
         "press LoginRewardPage/Frame/Button-claim\n"
         "press GetPropPage/trigger\n"
         "press GameLevelPage/level:" +
         std::to_string(level) + "\nswap 2 2 2 3\n";
}
// What the native layer sends when the continue's video has been watched.
const std::string kVideoWatched =
    R"(answer {"ID":20,"intValue":0,"stringValue":"video","stringValue2":"failed"})"
    "\n";

// Reads the StartGame messages in order and keeps repeats, so a replayed level appears twice, as
// in {last, last}.
std::vector<int> StartedLevels(const PlayRun& run) {
  std::vector<int> levels;
  for (const json& message : run.Events("message")) {
    // The contains test has to come before the read: message is const, and [] on a const object
    // with a missing key is undefined.
    if (message["name"] == "StartGame" && message.contains("body")) levels.push_back(message["body"]);
  }
  return levels;
}

// Matches the exact path anywhere in the run; it tells neither when nor how often the sound
// played.
bool Played(const PlayRun& run, const std::string& path) {
  const std::vector<json> sounds = run.Events("sound");
  return std::any_of(sounds.begin(), sounds.end(), [&](const json& sound) { return sound["path"] == path; });
}

// The stored keys as the script's last `prefs` command printed them, or null when it printed none.
// A null contains no key, so a check that a key is absent means something only when the script has
// a `prefs`.
json LastPrefs(const PlayRun& run) {
  const std::vector<json> prefs = run.Events("prefs");
  return prefs.empty() ? json() : prefs.back()["keys"];
}

// The index counts the script's `pages` commands from 0. Past the end it gives an empty list, so a
// matcher expecting pages fails instead of reading outside the vector.
std::vector<std::string> PagesAt(const PlayRun& run, size_t index) {
  const std::vector<json> pages = run.Events("pages");
  return index < pages.size() ? pages[index]["pages"].get<std::vector<std::string>>() : std::vector<std::string>();
}

// The game's last level: the level files count from 1 without a gap.
int LastLevel() {
  int count = 0;
  // Looks one number ahead: with 1.json to 12.json present, the check for 13.json fails and count
  // stays 12. No 1.json gives 0, which the caller's ASSERT_GT turns away.
  while (std::filesystem::exists(std::filesystem::path(tools_test::GameResources()) / "Levels" /
                                 (std::to_string(count + 1) + ".json"))) {
    ++count;
  }
  return count;
}

// The first seed whose draw offers the continue's video (about one loss in nine does).
int SeedOfferingTheVideo() {
  // Seeds start at 1 so that 0 is free to mean "none found". At one loss in nine, sixty
  // independent draws all miss with a chance of (8/9)^60, under one in a thousand.
  for (int seed = 1; seed <= 60; ++seed) {
    // Each try is a whole run. The script up to the loss and the options must match those of the
    // test that uses the seed, since a different course before the draw could change what it
    // offers.
    const PlayRun run = RunPlay("avail hasVideo on\n" + kPlayLevel1 + "read GameFreePage/Frame/Buttons/Button-Free\n",
                                {"--seed", std::to_string(seed), "--native", "recording", "--level-file",
                                 PlayFixture("lose-level-1.json")});
    const std::vector<json> texts = run.Events("text");
    // A run that failed before its `read` has no text event and is passed over like a seed without
    // the offer.
    if (!texts.empty() && texts[0]["visible"] == true) return seed;
  }
  return 0;
}

// A press waits for rest, so two quick presses are a matter for the page's own tests.
TEST(PlayResults, TheWinPageShowsTheLevelAndNextStartsTheFollowingOne) {
  const PlayRun run = RunPlay(kPlayLevel1 +
                                  "read GameWinPage/Frame/diban/Level/LevelText\n"
                                  "press GameWinPage/Button-next\n",  // level 1 lifts it above the mask
                              {"--level-file", PlayFixture("win-level-1.json")});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  // Stops the test here, because indexing an empty vector on the next line would be undefined.
  ASSERT_FALSE(run.Events("text").empty());
  EXPECT_EQ(run.Events("text")[0]["text"], "Level 1");
  EXPECT_TRUE(Played(run, "Sounds/music_succ"));
  EXPECT_EQ(StartedLevels(run), (std::vector<int>{1, 2}));
  EXPECT_EQ(run.End()["level"], 2);
}

TEST(PlayResults, TheFirstWinOfLevelSevenAsksForARatingAndOnlyTheNextNextStartsLevelEight) {
  const PlayerFolder player({{"/CURRENT_LEVEL/", 7}, {"/FIRST_PLAY/", 1}});
  const PlayRun run = RunPlay(PlayFromMap(7) +
                                  "press GameWinPage/Frame/Button-next\n"
                                  "pages\n"
                                  "press RatePage/Frame/Button-Close\n"
                                  "press GameWinPage/Frame/Button-next\n"
                                  "prefs\n",
                              {"--data-dir", player.Path(), "--level-file", player.Level("win-level-1.json", 7)});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  // The win page stays under the rating prompt, which is why the script can press its Next again
  // after Close.
  EXPECT_THAT(PagesAt(run, 0), testing::ElementsAre("GamePlayPage", "GameWinPage", "RatePage"));
  // A single 8 shows that the first Next started nothing; had it done so, the list would hold
  // another entry.
  EXPECT_EQ(StartedLevels(run), (std::vector<int>{7, 8}));
  EXPECT_EQ(run.End()["level"], 8);
  // Close leaves the prompt for level 25; it is not asked again after level 7.
  EXPECT_EQ(LastPrefs(run)["/SHOW_RATE/7"], 1);
  // This is the key the last-level test below stores to keep the prompt away, so Close must not
  // write it.
  EXPECT_FALSE(LastPrefs(run).contains("/FIRST_SHOW_RATE/"));
}

TEST(PlayResults, TheLastLevelsNextPlaysTheLastLevelAgain) {
  const int last = LastLevel();
  ASSERT_GT(last, 1);
  // The prompt ended for good, whichever level is the last.
  const PlayerFolder player({{"/CURRENT_LEVEL/", last}, {"/FIRST_PLAY/", 1}, {"/FIRST_SHOW_RATE/", 1}});
  const PlayRun run = RunPlay(PlayFromMap(last) + "press GameWinPage/Frame/Button-next\n",
                              {"--data-dir", player.Path(), "--level-file", player.Level("win-level-1.json", last)});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(StartedLevels(run), (std::vector<int>{last, last}));
  EXPECT_EQ(run.End()["level"], last);
  // With the list above, this shows that the second start replaced the win page and the run ended
  // in the replay.
  EXPECT_FALSE(run.Shown("GameWinPage"));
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
  // A new player holds 200 coins, so 110 remain.
  EXPECT_EQ(prefs["/COINS/"], 200 - 90);
  EXPECT_EQ(prefs["/TOTAL_COINUSE/"], 90);
  EXPECT_EQ(run.End()["state"], "PLAYING");
}

TEST(PlayResults, TheContinueWithTooFewCoinsOpensTheCoinStoreAndSpendsNothing) {
  // One coin short of the price of 90, the nearest balance that must be refused. PlayerFolder
  // marks the launch grant as taken, so nothing is added to the 89.
  const PlayerFolder player({{"/COINS/", 89}});
  const PlayRun run = RunPlay(kPlayLevel1 +
                                  "press GameFreePage/Frame/Buttons/Button-Buy\n"
                                  "pages\n"
                                  "prefs\n",
                              {"--data-dir", player.Path(), "--level-file", PlayFixture("lose-level-1.json")});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_THAT(PagesAt(run, 0), testing::IsSupersetOf({"GameFreePage", "IAPPage"}));
  const json prefs = LastPrefs(run);
  EXPECT_EQ(prefs["/COINS/"], 89);
  // The key must be missing altogether, not zero: a refused purchase leaves no trace in the
  // spending total.
  EXPECT_FALSE(prefs.contains("/TOTAL_COINUSE/"));
  EXPECT_EQ(run.End()["state"], "OVER") << "no moves were given";
}

TEST(PlayResults, TheVideoContinueWaitsForTheNativeLayerToSayTheVideoWasWatched) {
  const int seed = SeedOfferingTheVideo();
  ASSERT_NE(seed, 0) << "no seed of the first 60 offers the video";
  // Repeats the setup of SeedOfferingTheVideo so that the seed draws the same offer. The two reads
  // stand on either side of the native answer, so the first shows the moves while the video is
  // still pending.
  const PlayRun run = RunPlay("avail hasVideo on\n" + kPlayLevel1 +
                                  "press GameFreePage/Frame/Buttons/Button-Free\n"
                                  "pages\n"
                                  "read GamePlayPage/ScoreBoard/Move/MoveText\n" +
                                  kVideoWatched +
                                  "read GamePlayPage/ScoreBoard/Move/MoveText\n"
                                  "prefs\n",
                              {"--seed", std::to_string(seed), "--native", "recording", "--level-file",
                               PlayFixture("lose-level-1.json")});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_THAT(PagesAt(run, 0), testing::Contains("GameFreePage")) << "the page waits for the video";
  const std::vector<json> texts = run.Events("text");
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0]["text"], "0");
  EXPECT_EQ(texts[1]["text"], "5");
  std::vector<json> requests;
  for (const json& sdk : run.Events("sdk")) {
    // Other native requests are left out, while the order between these two ids is kept. The size
    // check below also proves that neither was sent twice.
    if (sdk["id"] == 3 || sdk["id"] == 34) requests.push_back(sdk["data"]);
  }
  ASSERT_EQ(requests.size(), 2u);
  // The word does not report an outcome: kVideoWatched carries the same "failed" in stringValue2
  // for a video that was watched.
  EXPECT_EQ(requests[0]["stringValue"], "failed");
  EXPECT_EQ(requests[1]["ID"], "WATCH_VIDEO_RESURGENCE");
  EXPECT_EQ(LastPrefs(run)["/COINS/"], 200) << "a watched video costs no coins";
  EXPECT_EQ(run.End()["state"], "PLAYING");
  EXPECT_FALSE(run.Shown("GameFreePage"));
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
  // This list was taken between the two presses, so it shows the loss page in place of the
  // continue; the Shown checks below look at the end of the run instead.
  EXPECT_THAT(pages[0]["pages"].get<std::vector<std::string>>(), testing::Contains("GameFailedPage"));
  EXPECT_THAT(pages[0]["pages"].get<std::vector<std::string>>(), testing::Not(testing::Contains("GameFreePage")));
  EXPECT_TRUE(Played(run, "Sounds/music_fail"));
  EXPECT_TRUE(Played(run, "Sounds/music_menu"));
  EXPECT_FALSE(run.Shown("GameFailedPage"));
  EXPECT_TRUE(run.Shown("GameLevelPage"));
  EXPECT_EQ(LastPrefs(run)["/COINS/"], 200) << "nothing spent";
}

TEST(PlayResults, LeavingByThePauseMenuCountsTheLevelAsFailed) {
  // The fixture could be won by one swap, but the script makes none, so the failure can come only
  // from leaving through the menu.
  const PlayRun run = RunPlay(
      "press LoginPage/Buttons/Button-Play\n"
      "wait 3\n"
      "press GamePlayPage/Banner/Button-Pause\n"
      "press GamePausePage/Frame/Buttons/Button-Menu\n",
      {"--native", "recording", "--level-file", PlayFixture("win-level-1.json")});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  // The ids come from the traced native requests, hence the recording layer in the options.
  const std::vector<int> ids = run.SdkIds();
  EXPECT_THAT(ids, testing::Contains(29)) << "failLevel";
  EXPECT_TRUE(Played(run, "Sounds/music_menu"));
  EXPECT_FALSE(run.Shown("GamePausePage"));
  EXPECT_TRUE(run.Shown("GameLevelPage"));
}

}  // namespace
}  // namespace tools_test
