// Quick fingers through `tessera-cli play` (`press PATH nowait`): a second tap that lands while the
// first one's work is still under way must not start that work again.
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

// A returning player on level 3: the map's daily reward is claimed, then the map is left for the
// home screen, so that the next Play opens the map alone and starts its reveal.
const std::string kToHomeWithTheRewardClaimed =
    "press LoginPage/Buttons/Button-Play\n"
    "press LoginRewardPage/Frame/Button-claim\n"
    "press GetPropPage/trigger\n"
    "press GameLevelPage/Button-back\n";
const std::string kClick = "Sounds/sound_button_clicked";

// The button clicks heard from `from` until before `to`.
int ClicksBetween(const PlayRun& run, double from, double to) {
  int clicks = 0;
  for (const json& event : run.Events("sound")) {
    const double t = event["t"];
    clicks += event["path"] == kClick && t >= from && t < to;
  }
  return clicks;
}

double ShownAt(const PlayRun& run, const std::string& page) {
  double at = -1;
  for (const json& event : run.Events("page")) {
    if (event["page"] == page && event["shown"] == true) at = event["t"];
  }
  return at;
}

TEST(QuickPressPlay, TwoQuickTapsOnTheLocationButtonDuringTheRevealStartNoOtherReveal) {
  // Each run on a player of its own: a run keeps the reward it claimed.
  const PlayerFolder tappingPlayer({{"/CURRENT_LEVEL/", 3}, {"/FIRST_PLAY/", 1}});
  const PlayerFolder waitingPlayer({{"/CURRENT_LEVEL/", 3}, {"/FIRST_PLAY/", 1}});
  const auto options = [](const PlayerFolder& player) {
    return std::vector<std::string>{"--data-dir", player.Path(), "--level-file", player.Level("win-level-1.json", 3)};
  };
  const std::string open = kToHomeWithTheRewardClaimed + "press LoginPage/Buttons/Button-Play nowait\n";
  // The two taps take four frames; the untouched map waits as long, so that both runs differ only by them.
  const PlayRun tapped = RunPlay(open +
                                     "press GameLevelPage/Button-location nowait\n"
                                     "press GameLevelPage/Button-location nowait\n"
                                     "settle\npages\n"
                                     "press GameLevelPage/Button-location\npages\n",
                                 options(tappingPlayer));
  const PlayRun untouched = RunPlay(open + "wait 0.066\nsettle\npages\n", options(waitingPlayer));
  ASSERT_EQ(tapped.exitCode, 0) << tapped.err;
  ASSERT_EQ(untouched.exitCode, 0) << untouched.err;
  EXPECT_TRUE(tapped.Events("note").empty()) << tapped.Events("note").front();

  const double mapShown = ShownAt(tapped, "GameLevelPage");
  ASSERT_GE(mapShown, 0);
  EXPECT_EQ(ShownAt(untouched, "GameLevelPage"), mapShown);
  const std::vector<json> rests = tapped.Events("pages");
  ASSERT_EQ(rests.size(), 2u);
  ASSERT_EQ(untouched.Events("pages").size(), 1u);
  EXPECT_EQ(rests[0]["pages"], json::array({"GameLevelPage"}));
  // Both taps reached the button (each clicks), yet the map came to rest when its own reveal ended.
  EXPECT_EQ(ClicksBetween(tapped, mapShown + 1e-9, rests[0]["t"]), 2);
  EXPECT_EQ(rests[0]["t"], untouched.Events("pages")[0]["t"]);
  // A tap at rest does start a reveal: the map takes a while to come to rest again.
  EXPECT_GT(rests[1]["t"].get<double>() - rests[0]["t"].get<double>(), 0.1);
}

TEST(QuickPressPlay, NextAndRetryPressedQuicklyRunOnlyTheFirst) {
  struct Case {
    std::string first;
    std::string second;
    int started;  // the level the first press starts
  };
  for (const Case& c : {Case{"Button-next", "Button-retry", 4}, Case{"Button-retry", "Button-next", 3}}) {
    SCOPED_TRACE(c.first);
    const PlayerFolder player({{"/CURRENT_LEVEL/", 3}, {"/FIRST_PLAY/", 1}});
    const PlayRun run = RunPlay("press LoginPage/Buttons/Button-Play\n"
                                "press LoginRewardPage/Frame/Button-claim\n"
                                "press GetPropPage/trigger\n"
                                "press GameLevelPage/level:3\n"
                                "swap 2 2 2 3\n"
                                "pages\n"
                                "press GameWinPage/Frame/" + c.first + " nowait\n"
                                "press GameWinPage/Frame/" + c.second + " nowait\n",
                                {"--data-dir", player.Path(), "--level-file", player.Level("win-level-1.json", 3)});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(run.Events("note").empty()) << run.Events("note").front();
    const std::vector<json> won = run.Events("pages");
    ASSERT_EQ(won.size(), 1u);
    EXPECT_THAT(won[0]["pages"], testing::Contains("GameWinPage"));
    std::vector<int> started;
    for (const json& message : run.Events("message")) {
      if (message["name"] == "StartGame" && message["t"] >= won[0]["t"]) started.push_back(message["body"]);
    }
    EXPECT_EQ(started, std::vector<int>{c.started});
    EXPECT_EQ(run.End()["level"], c.started);
    EXPECT_FALSE(run.Shown("GameWinPage"));
  }
}

}  // namespace
}  // namespace tools_test
