// The reward toast: which root it shows for each kind of reward, the reward grid, and the tap that
// closes it.
#include "ui/screens/get_prop_page.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/app_facade.h"
#include "app/noti_const.h"
#include "platform/sdk_data.h"
#include "progress/reward.h"
#include "progress/settings.h"
#include "runtime/render/sprite.h"
#include "runtime/ui/image.h"
#include "runtime/ui/rect_transform.h"
#include "runtime/ui/text.h"
#include "ui/framework/brui_root.h"
#include "ui/screens/game_play_page.h"
#include "ui/screens/screens_fixture.h"

namespace screens_test {
namespace {

// Shows the reward toast, sends it a bought booster, a task reward or a list of rewards, and
// checks which of its three roots is active afterwards. The page shows first and the message fills
// it, so a Send without a Show before it has nothing to act on here. A reward list lives in an
// object of its own under RewardRoot. Items returns null while there is no such object, so the
// tests use it both to reach the cells and to prove that a list is gone.
class GetPropPageTest : public ScreensTest {
 protected:
  GetPropPage& Show() { return *BRUIPage::ShowPage<GetPropPage>(); }
  // The body must hold the exact type the page reads: a PropType, an SDKData or a vector of
  // RewardItem.
  static void Send(std::string_view name, std::any body) { AppFacade::Instance().SendMessageCommand(name, body); }
  static bool Showing(const GetPropPage& page) { return page.gameObject()->activeSelf(); }
  static rt::GameObject* Items(const GetPropPage& page) { return page.gameObject()->Find("RewardRoot/items"); }
};

TEST_F(GetPropPageTest, ABoughtBoosterShowsOnlyItsOwnPicture) {
  const char* pictures[] = {"hammer", "cross", "colorful"};
  for (PropType type : {PropType::HAMMER, PropType::CROSS, PropType::COLORFUL}) {
    SCOPED_TRACE(static_cast<int>(type));
    GetPropPage& page = Show();
    // The same page serves all three passes, so the picture of the booster before has to be
    // switched off again.
    Send(NotiConst::PROP_BUY, type);
    EXPECT_TRUE(ActiveAt(page, "PropRoot"));
    EXPECT_FALSE(ActiveAt(page, "CoinsRoot"));
    EXPECT_FALSE(ActiveAt(page, "RewardRoot"));
    for (int k = 0; k < 3; ++k) {
      // Relies on `pictures` being in the order of the PropType values, which start at 1. For
      // CROSS, value 2, the check expects k = 1 to be active and the other two hidden.
      EXPECT_EQ(ActiveAt(page, std::string("PropRoot/") + pictures[k]), k + 1 == static_cast<int>(type)) << k;
    }
  }
}

TEST_F(GetPropPageTest, ATaskRewardShowsTheCoinsGranted) {
  GetPropPage& page = Show();
  // Puts PropRoot up first, so the task reward has something to switch off.
  Send(NotiConst::PROP_BUY, PropType::CROSS);
  SDKData reward;
  reward.intValue = 150;
  Send(NotiConst::ON_TASK_REWARD, reward);
  EXPECT_FALSE(ActiveAt(page, "PropRoot"));
  EXPECT_TRUE(ActiveAt(page, "CoinsRoot"));
  EXPECT_EQ(TextAt(page, "CoinsRoot/coins/Text"), "150");
}

TEST_F(GetPropPageTest, FourRewardsLayOutAsThreeAndOneWithTheirPicturesAndCounts) {
  GetPropPage& page = Show();
  // Four rewards are one more than a row holds, so the list also tests the step to a second row.
  const std::vector<RewardItem> rewards = {{RewardType::Coin, 300},
                                           {RewardType::Hammer, 1},
                                           {RewardType::Cross, 2},
                                           {RewardType::Colorful, 3}};
  Send(NotiConst::GET_REWARD_ITEM, rewards);
  ASSERT_TRUE(ActiveAt(page, "RewardRoot"));
  EXPECT_FALSE(ActiveAt(page, "PropRoot"));
  rt::GameObject* items = Items(page);
  ASSERT_NE(items, nullptr);
  // Stops here on a wrong count, since the loop below indexes the children by reward.
  ASSERT_EQ(items->children().size(), 4u);

  std::vector<rt::Vec2> places;
  for (size_t i = 0; i < rewards.size(); ++i) {
    SCOPED_TRACE(i);
    rt::GameObject& item = *items->children()[i];
    places.push_back(item.GetComponent<rt::RectTransform>()->anchoredPosition());
    const rt::Image& icon = *item.Find("Icon")->GetComponent<rt::Image>();
    const std::string picture(Settings::GetImagePathByType(rewards[i].type));
    // A missing picture must end the test before the sprite is dereferenced.
    ASSERT_NE(icon.sprite, nullptr);
    EXPECT_EQ(icon.sprite->resourcePath(), picture);
    const rt::Vec2 size = item.Find("Icon")->GetComponent<rt::RectTransform>()->sizeDelta();
    // The coin picture keeps its own pixel size, while the booster icons are all set to ICON_SIZE
    // squared.
    if (rewards[i].type == RewardType::Coin) {
      const rt::Rect pixels = rt::Sprite::Load(picture)->rect();
      EXPECT_EQ(size, (rt::Vec2{pixels.width, pixels.height}));
    } else {
      EXPECT_EQ(size, (rt::Vec2{GetPropPage::ICON_SIZE, GetPropPage::ICON_SIZE}));
    }
    EXPECT_EQ(item.Find("num/Text")->GetComponent<rt::Text>()->text, std::to_string(rewards[i].count));
  }
  // One row of three, left to right, then the fourth under the first.
  EXPECT_EQ(places[0].y, places[1].y);
  EXPECT_EQ(places[1].y, places[2].y);
  EXPECT_FLOAT_EQ(places[1].x - places[0].x, GetPropPage::CELL_WIDTH);
  EXPECT_FLOAT_EQ(places[2].x - places[1].x, GetPropPage::CELL_WIDTH);
  // The fourth reward starts the second row: the x of the first, one CELL_HEIGHT lower. Since y
  // grows upwards, the first place minus the fourth is positive.
  EXPECT_EQ(places[3].x, places[0].x);
  EXPECT_FLOAT_EQ(places[0].y - places[3].y, GetPropPage::CELL_HEIGHT);
}

TEST_F(GetPropPageTest, AnEmptyRewardListChangesNothing) {
  GetPropPage& page = Show();
  Send(NotiConst::PROP_BUY, PropType::HAMMER);
  // An empty list must neither switch the root nor create an items object; the hammer sent before
  // stays up.
  Send(NotiConst::GET_REWARD_ITEM, std::vector<RewardItem>{});
  EXPECT_TRUE(ActiveAt(page, "PropRoot"));
  EXPECT_EQ(Items(page), nullptr);
}

TEST_F(GetPropPageTest, ATapAnywhereClosesItAndTheRewardsGoWithIt) {
  GetPropPage& page = Show();
  Send(NotiConst::GET_REWARD_ITEM, std::vector<RewardItem>{{RewardType::Coin, 50}});
  // Makes sure there was a list, or its absence after the tap would prove nothing.
  ASSERT_NE(Items(page), nullptr);
  TapUI(At(page, "RewardRoot"));  // over the rewards, not only on the dimmed edge
  EXPECT_FALSE(Showing(page));
  EXPECT_EQ(Items(page), nullptr);

  // The first list went with the tap. This one is left open, so the second Show has to remove it
  // without a close in between.
  Show();
  Send(NotiConst::GET_REWARD_ITEM, std::vector<RewardItem>{{RewardType::Hammer, 1}, {RewardType::Cross, 1}});
  Show();  // a new show starts without the list of the one before
  EXPECT_EQ(Items(page), nullptr);
}

TEST_F(GetPropPageTest, ItSitsOnThePopupLayerAboveTheHudAndOutsideTheStack) {
  Play(FixtureLevel(1));
  BRUIPage::ShowPage<GamePlayPage>();
  GetPropPage& page = Show();
  // The parent must be the popup root itself, not merely something below it.
  EXPECT_EQ(&page.transform()->parent()->gameObject(), &BRUIRoot::Instance().popupRoot()->gameObject());
  const std::vector<BRUIPage*> stack = BRUIPage::currentPageNodes();
  // The one page on the stack is the HUD; the toast is showing but is not counted.
  EXPECT_EQ(stack.size(), 1u);
  // Showing the toast must leave the HUD active beneath it.
  EXPECT_TRUE(BRUIPage::FindPage(FullClassName<GamePlayPage>())->gameObject()->activeSelf());
}

}  // namespace
}  // namespace screens_test
