// The daily reward page with the shipped ladder: today's tile from the streak, the plain claim, the
// doubling offer and its answers with and without a video.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "progress/init_script.h"
#include "progress/prop_manager.h"
#include "runtime/core/app.h"
#include "runtime/core/game_object.h"
#include "runtime/core/scene.h"
#include "runtime/ui/text.h"
#include "ui/screens/get_prop_page.h"
#include "ui/shop/login_reward_item.h"
#include "ui/shop/login_reward_manager.h"
#include "ui/shop/login_reward_page.h"
#include "ui/shop/shop_fixture.h"

namespace shop_test {
namespace {

using Query = RecordingNativeBridge::Query;

class LoginRewardPageTest : public ShopTest {
 protected:
  // Shows the page with the streak at `day`.
  LoginRewardPage& Open(int day) {
    // Reset already stands for day 1, so the loop adds one day fewer than asked: Open(3) adds two
    // and Open(1) none.
    InitScript::ResetContinueLoginRewardDays();
    for (int k = 1; k < day; ++k) InitScript::AddContinueLoginRewardDays();
    // This Open hides the fixture's template of the same name and, unlike it, leaves the recorded
    // requests in place. The manager is checked here because the tests read its tiles without
    // asking again.
    LoginRewardPage* page = BRUIPage::ShowPage<LoginRewardPage>();
    if (page == nullptr || page->manager() == nullptr) throw std::runtime_error("the reward page did not show");
    game_.Advance(0.5f);
    return *page;
  }
  // The states come in the order of the manager's tiles, so an expected list reads from day 1 to
  // day 7.
  static std::vector<LoginRewardItem::State> States(const LoginRewardPage& page) {
    std::vector<LoginRewardItem::State> states;
    for (const LoginRewardItem* tile : page.manager()->rewardItems()) states.push_back(tile->state());
    return states;
  }
  // Reads the flag of the day the fixture's clock is fixed to, so a claim made by the running game
  // is the one found.
  static bool Collected() { return InitScript::GetContinueLoginRewardGot(kToday); }
  // One sum over the three kinds is enough to show that nothing was granted; tests about a
  // particular booster read its own count.
  int Boosters() const {
    return PropManager::GetPropCount(PropType::HAMMER) + PropManager::GetPropCount(PropType::CROSS) +
           PropManager::GetPropCount(PropType::COLORFUL);
  }
};

// One page serves all cases: each sets the streak anew, shows the page, compares the tiles and
// hides it again for the next.
TEST_F(LoginRewardPageTest, TodaysTileFollowsTheStreakAndWrapsAfterTheLastRung) {
  struct Case {
    int day;
    std::vector<LoginRewardItem::State> states;
  };
  using enum LoginRewardItem::State;
  const std::vector<Case> cases = {
      {1, {TODAY, FUTURE, FUTURE, FUTURE, FUTURE, FUTURE, FUTURE}},
      {3, {PAST, PAST, TODAY, FUTURE, FUTURE, FUTURE, FUTURE}},
      {7, {PAST, PAST, PAST, PAST, PAST, PAST, TODAY}},
      {8, {TODAY, FUTURE, FUTURE, FUTURE, FUTURE, FUTURE, FUTURE}},  // a seven-rung ladder starts again
  };
  // The claim button is never tapped in this loop, so no case leaves the day collected for the one
  // after it.
  for (const Case& c : cases) {
    LoginRewardPage& page = Open(c.day);
    SCOPED_TRACE("day " + std::to_string(c.day));
    EXPECT_EQ(States(page), c.states);
    // Maps the streak onto the tiles 1 to 7: day 7 gives 6 % 7 + 1 = 7 and day 8 gives 7 % 7 + 1 =
    // 1. A plain day % 7 would ask for a tile 0 on day 7.
    const int today = (c.day - 1) % 7 + 1;
    const std::string tile = "Frame/Days/day" + std::to_string(today);
    EXPECT_TRUE(Visible(page, tile + "/complete"));
    EXPECT_TRUE(Visible(page, tile + "/reward_content"));
    EXPECT_FALSE(Visible(page, tile + "/text"));
    EXPECT_NE(At(page, tile).Find("glow"), nullptr) << "the glow sits on today's tile";
    // Day 1 carries the mark on days 3 and 7, but not on day 8, when the ladder has wrapped and
    // day 1 is today's tile again.
    EXPECT_EQ(Visible(page, "Frame/Days/day1/got"), today > 1) << "past days are marked";
    EXPECT_TRUE(Visible(page, "Frame/Button-claim"));
    EXPECT_FALSE(Visible(page, "Frame/Button-ok"));
    EXPECT_FALSE(Visible(page, "VideoFrame"));
    page.Hide();
  }
}

// The labels agree with what the claims in the other tests pay: 100 coins on day 1, and on day 7
// 500 coins with one wand, which the doubling turns into 1000 and two.
TEST_F(LoginRewardPageTest, TilesShowTheirRungsRewards) {
  LoginRewardPage& page = Open(7);
  EXPECT_EQ(TextAt(page, "Frame/Days/day1/reward_content/reward1/Text"), "x100");
  EXPECT_EQ(TextAt(page, "Frame/Days/day7/reward_content/reward1/Text"), "x500");
  EXPECT_EQ(TextAt(page, "Frame/Days/day7/reward_content/reward2/Text"), "x1");
}

// The bridge is not told to report a video, so the claim skips the doubling offer: the reward, the
// day's mark and the closing all follow from the one tap.
TEST_F(LoginRewardPageTest, ClaimWithoutAVideoGrantsThePlainRewardAtOnceAndCloses) {
  LoginRewardPage& page = Open(1);
  const int coins = InitScript::GetCoinsCount();
  Tap(page, "Frame/Button-claim");
  EXPECT_EQ(InitScript::GetCoinsCount(), coins + 100);
  EXPECT_TRUE(Collected());
  EXPECT_FALSE(page.isActive());
  EXPECT_TRUE(Shows<GetPropPage>()) << "the reward toast shows what was granted";
  // The journal has been listening since the fixture was built and is not cleared here, so the
  // grant has to announce the coins exactly once.
  EXPECT_EQ(journal.Count("COINS_CHANGE"), 1u);
  EXPECT_TRUE(bridge.RequestsWithId(SDKID::showVideo).empty());
}

// A video must be on offer before the claim is tapped. The claim then swaps Frame for VideoFrame
// and holds the reward back until the player answers.
TEST_F(LoginRewardPageTest, WithAVideoClaimOffersTheDoublingWithACopyOfTodaysRewards) {
  bridge.Answer(Query::HasVideo, true);
  LoginRewardPage& page = Open(3);
  const int boosters = Boosters();
  Tap(page, "Frame/Button-claim");
  EXPECT_TRUE(page.isActive());
  EXPECT_TRUE(Visible(page, "VideoFrame"));
  EXPECT_FALSE(Visible(page, "Frame"));
  EXPECT_EQ(Boosters(), boosters) << "nothing is granted before the player chooses";
  // The template's own "effect" child stays first and the copy of the tile's content comes after
  // it, which makes two children.
  const rt::GameObject& content = At(page, "VideoFrame/VideoRewardContent");
  ASSERT_EQ(content.childCount(), 2u);
  EXPECT_EQ(content.GetChild(0).name(), "effect");
  const rt::GameObject* copied = content.GetChild(1).Find("reward1");
  ASSERT_NE(copied, nullptr);
  EXPECT_TRUE(copied->activeInHierarchy());

  // Asking again leaves one copy.
  page.Hide();
  // The day was not collected, so the page can offer the same reward again. The count stays at two
  // only if the earlier copy goes while "effect" is kept.
  LoginRewardPage& again = Open(3);
  Tap(again, "Frame/Button-claim");
  EXPECT_EQ(At(again, "VideoFrame/VideoRewardContent").childCount(), 2u);
}

// Day 7 has two rewards, so this shows that each is doubled: 2 x 500 coins and 2 x 1 wand. No
// video callback is injected, which proves that the tap itself grants them.
TEST_F(LoginRewardPageTest, DoublingWithTheGiftVideoGrantsTwiceAtOnce) {
  bridge.Answer(Query::HasVideo, true);
  LoginRewardPage& page = Open(7);
  const int coins = InitScript::GetCoinsCount();
  const int wands = PropManager::GetPropCount(PropType::COLORFUL);
  Tap(page, "Frame/Button-claim");
  Tap(page, "VideoFrame/Button-x2");
  EXPECT_EQ(TextsOf(SDKID::showVideo), std::vector<std::string>{"gift"});
  EXPECT_EQ(InitScript::GetCoinsCount(), coins + 1000) << "granted before the video reports back";
  EXPECT_EQ(PropManager::GetPropCount(PropType::COLORFUL), wands + 2);
  EXPECT_TRUE(Collected());
  EXPECT_FALSE(page.isActive());
}

// Availability is asked twice, at the claim and again at the doubling button, and the answer
// changes in between. The second refusal grants not even the plain reward and leaves the day
// uncollected.
TEST_F(LoginRewardPageTest, DoublingWithoutTheGiftVideoClosesWithoutAReward) {
  bridge.Answer(Query::HasVideo, true);  // the "appout" video that offers the doubling
  LoginRewardPage& page = Open(1);
  const int coins = InitScript::GetCoinsCount();
  Tap(page, "Frame/Button-claim");
  bridge.Answer(Query::HasVideo, false);  // but no "gift" video to play
  Tap(page, "VideoFrame/Button-x2");
  EXPECT_FALSE(page.isActive());
  EXPECT_EQ(InitScript::GetCoinsCount(), coins);
  EXPECT_FALSE(Collected()) << "the reward is offered again on the next visit";
  EXPECT_TRUE(bridge.RequestsWithId(SDKID::showVideo).empty());
}

// Closing the offer is an answer too: the day 5 reward arrives once, one cross and not two, and
// the day counts as collected.
TEST_F(LoginRewardPageTest, DecliningTheDoublingGrantsThePlainReward) {
  bridge.Answer(Query::HasVideo, true);
  LoginRewardPage& page = Open(5);
  const int crosses = PropManager::GetPropCount(PropType::CROSS);
  Tap(page, "Frame/Button-claim");
  Tap(page, "VideoFrame/Button-close");
  EXPECT_EQ(PropManager::GetPropCount(PropType::CROSS), crosses + 1);
  EXPECT_TRUE(Collected());
  EXPECT_FALSE(page.isActive());
}

// The manager sits on a bare object without a page or tiles, so its list of rungs is empty. With
// no rung for day 1 it must return before marking the day, or the player would lose the day for
// nothing.
TEST_F(LoginRewardPageTest, ALadderWithoutRungsGrantsNothingAndLeavesTheDayOpen) {
  rt::GameObject& holder = rt::App::Current().scene().CreateObject("EmptyLadder");
  LoginRewardManager& ladder = holder.AddComponent<LoginRewardManager>();
  const int coins = InitScript::GetCoinsCount();
  ladder.IssueRewards(1, true, true);
  EXPECT_EQ(InitScript::GetCoinsCount(), coins);
  EXPECT_FALSE(Collected());
  EXPECT_EQ(ladder.getLoginRewardInfo(1), nullptr);
}

TEST_F(LoginRewardPageTest, UnknownRewardIdsAreSkippedAndDoublingSaturates) {
  rt::GameObject& holder = rt::App::Current().scene().CreateObject("Ladder");
  LoginRewardManager& ladder = holder.AddComponent<LoginRewardManager>();
  LoginRewardInfo rung;
  // Doubling 2'000'000'000 gives 4'000'000'000, above the 32-bit limit of 2'147'483'647; wrapped
  // around it would be -294'967'296 and take coins away. The "gems" entry stands before the coins,
  // so skipping it must not end the loop.
  rung.rewards = {{nullptr, "gems", 5}, {nullptr, "coins", 2'000'000'000}, {nullptr, "", 1}};
  ladder.rewardInfos.push_back(rung);
  const int coins = InitScript::GetCoinsCount();
  const int boosters = Boosters();
  ladder.IssueRewards(1, true, false);
  EXPECT_GT(InitScript::GetCoinsCount(), coins) << "no overflow into a loss";
  EXPECT_EQ(Boosters(), boosters);
  // One reward that could be granted is enough to mark the day, even with others skipped.
  EXPECT_TRUE(Collected());
}

}  // namespace
}  // namespace shop_test
