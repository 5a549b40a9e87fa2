// The pages over a level being played, through `tessera-cli play`: the pause page's sound switches, the
// booster store at the most a player may hold, the back key on every page that ends or interrupts a
// level, and on the reward toast.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "play_player.h"
#include "play_run.h"

namespace tools_test {
namespace {

using nlohmann::json;

const std::string kPlay = "press LoginPage/Buttons/Button-Play\n";
const std::string kPause = "press GamePlayPage/Banner/Button-Pause\n";

TEST(PlayPauseAndBoosters, MutingOnThePausePageSurvivesANewShowInEitherFrame) {
  struct Case {
    std::string mutedIn;   // the frame the switches are pressed in
    std::string reopenIn;  // the frame of the next show
  };
  for (const Case& c : {Case{"Frame", "Frame-ads"}, Case{"Frame-ads", "Frame"}}) {
    SCOPED_TRACE(c.mutedIn);
    const std::string pauseAd = c.mutedIn == "Frame-ads" ? "on" : "off";
    const std::string reopenAd = c.reopenIn == "Frame-ads" ? "on" : "off";
    const std::string muted = "GamePausePage/" + c.mutedIn;
    const std::string reopened = "GamePausePage/" + c.reopenIn + "/Buttons/";
    const PlayRun run = RunPlay("avail hasNative pause " + pauseAd + "\n" + kPlay + kPause + "press " + muted +
                                    "/Buttons/Button-Sound\n"
                                    "press " +
                                    muted + "/Buttons/Button-Music\npress " + muted +
                                    "/Button-Restart\n"
                                    "avail hasNative pause " +
                                    reopenAd + "\n" + kPause + "read " + reopened + "Button-Sound-mute\nread " +
                                    reopened + "Button-Sound\nread " + reopened + "Button-Music-mute\nread " +
                                    reopened + "Button-Music\n",
                                {"--native", "recording", "--level-file", PlayFixture("win-level-1.json")});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_THAT(run.Events("note"), testing::IsEmpty());
    std::vector<bool> visible;
    for (const json& text : run.Events("text")) visible.push_back(text["visible"]);
    EXPECT_EQ(visible, (std::vector<bool>{true, false, true, false})) << "both switches show muted";
  }
}

TEST(PlayPauseAndBoosters, BuyingBoostersWhenThreeMoreWouldPassNinetyNineDoesNothingAndTheStoreStaysUp) {
  // The store opens only with none held and sells them in threes, so a player reaches 99, not 97.
  const PlayerFolder player({{"/COINS/", 10000}, {"HAMMERcount", 0}});
  std::string script = kPlay + "press GamePlayPage/Banner/hammer/Button-hammer\n";
  for (int bought = 0; bought < 99; bought += 3) {
    script += "press BuyPropsPage/Frame/Buttons/Button-Buy\npress GetPropPage/trigger\n";
  }
  script += "prefs\npress BuyPropsPage/Frame/Buttons/Button-Buy\npages\nprefs\n";
  const PlayRun run =
      RunPlay(script, {"--data-dir", player.Path(), "--level-file", PlayFixture("win-level-1.json")});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::vector<json> prefs = run.Events("prefs");
  ASSERT_EQ(prefs.size(), 2u);
  EXPECT_EQ(prefs[0]["keys"]["HAMMERcount"], 99);
  EXPECT_EQ(prefs[1]["keys"], prefs[0]["keys"]) << "nothing bought, nothing spent";
  EXPECT_THAT(run.Events("pages").at(0)["pages"], testing::ElementsAre("GamePlayPage", "BuyPropsPage"));
  EXPECT_EQ(run.End()["state"], "PLAYING");
}

// The back key acts only on the home screen, the map and a level being played; over a level it is
// the pause button, which the HUD ignores while a page holds the game.
TEST(PlayPauseAndBoosters, TheBackKeyLeavesEveryPageOverALevelAsItIs) {
  const std::string toLevel7 =
      "press LoginPage/Buttons/Button-Play\n"
      "press LoginRewardPage/Frame/Button-claim\n"
      "press GetPropPage/trigger\n"
      "press GameLevelPage/level:7\n";
  struct Case {
    std::string page;
    std::string level;   // the fixture standing in for level 7
    std::string reach;   // from level 7 being played
  };
  const std::vector<Case> cases = {
      {"GamePausePage", "win-level-1.json", kPause},
      {"BuyPropsPage", "win-level-1.json", "press GamePlayPage/Banner/hammer/Button-hammer\n"},
      {"RatePage", "win-level-1.json", "swap 2 2 2 3\npress GameWinPage/Frame/Button-next\n"},
      {"GameFailedPage", "lose-level-1.json", "swap 2 2 2 3\npress GameFreePage/Frame/Button-close\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.page);
    const PlayerFolder player({{"/CURRENT_LEVEL/", 7}, {"/FIRST_PLAY/", 1}, {"HAMMERcount", 0}});
    const PlayRun run = RunPlay(toLevel7 + c.reach + "pages\nback\n",
                                {"--native", "recording", "--data-dir", player.Path(), "--level-file",
                                 player.Level(c.level, 7)});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::vector<json> pages = run.Events("pages");
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0]["pages"].back(), c.page);
    EXPECT_EQ(run.End()["pages"], pages[0]["pages"]);
    EXPECT_THAT(run.SdkIds(), testing::Not(testing::Contains(33))) << "no exit dialog";
  }
}

TEST(PlayPauseAndBoosters, TheBackKeyOverAClaimedRewardsToastGoesHomeWithoutIt) {
  const PlayerFolder player({{"/CURRENT_LEVEL/", 3}, {"/FIRST_PLAY/", 1}});
  const PlayRun run = RunPlay(kPlay +
                                  "press LoginRewardPage/Frame/Button-claim\n"
                                  "pages\n"
                                  "back\n"
                                  "prefs\n",
                              {"--data-dir", player.Path()});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_THAT(run.Events("pages").at(0)["pages"], testing::ElementsAre("GameLevelPage", "GetPropPage"));
  EXPECT_EQ(run.End()["pages"], json::array({"LoginPage"}));
  EXPECT_EQ(run.Events("prefs").at(0)["keys"]["/COINS/"], 100) << "the reward was kept";
}

}  // namespace
}  // namespace tools_test
