// The test native layer's sheets as the player sees them over the game, and its answers.
#include <gtest/gtest.h>

#include "platform/sdk_manager.h"
#include "platform/sim_native_bridge.h"
#include "progress/init_script.h"
#include "runtime/core/game_object.h"
#include "runtime/ui/canvas.h"
#include "runtime/ui/rect_transform.h"
#include "runtime/ui/text.h"
#include "ui/framework/brui_root.h"
#include "ui/shop/shop_fixture.h"
#include "ui/shop/sim_native_view.h"

namespace shop_test {
namespace {

class SimNativeViewTest : public ShopTest {
 protected:
  // Members are built in the order they are declared, so `sim` exists and is installed before the
  // view attaches to it.
  SimNativeViewTest() : view(SimNativeView::Attach(sim)) {}

  // Looks below the view's own object, since the sheets belong to no page and the fixture's lookup
  // starts from one.
  rt::GameObject& Part(std::string_view path) {
    rt::GameObject* found = view->gameObject().Find(path);
    if (found == nullptr) throw std::runtime_error("no " + std::string(path));
    return *found;
  }
  std::string TextOf(std::string_view path) { return Part(path).GetComponent<rt::Text>()->text; }
  // Does the fixture's tap for a part of the view, but lets only one frame pass afterwards, so a
  // sheet that counts time hardly moves on.
  void TapPart(std::string_view path) {
    game_.StepFrames(1);
    const auto corners = Part(path).GetComponent<rt::RectTransform>()->GetWorldCorners();
    game_.Tap(BRUIRoot::Instance().Canvas()->WorldToScreenPoint((corners[0] + corners[2]) / 2.0f));
    game_.StepFrames(1);
  }

  SimNativeBridge sim{SimNativeSettings{}, false};
  // Installed after the fixture's recording bridge and removed before it, so the two scopes nest.
  ScopedNativeBridge scopedSim{sim};
  SimNativeView* view;
};

// The request only raises the sheet; the coins wait for the buy button. They then arrive through
// the game's usual purchase path, 200 + 525 = 725, with one message.
TEST_F(SimNativeViewTest, ThePurchaseSheetSaysItIsATestAndBuysOnTheBuyButton) {
  ASSERT_NE(view, nullptr);
  EXPECT_FALSE(Part("Blocker").activeSelf());
  SDKManager::RequestPurchase("coin525");
  game_.StepFrames(1);
  ASSERT_TRUE(Part("Blocker").activeInHierarchy());
  EXPECT_EQ(TextOf("Blocker/Sheet/Text"), "Test purchase: coin525, $4.99");
  EXPECT_EQ(TextOf("Blocker/Sheet/Note"), "This is a test: no money is taken.");
  EXPECT_TRUE(Part("Blocker/Sheet/Buttons").activeInHierarchy());

  game_.Advance(5);
  EXPECT_EQ(InitScript::GetCoinsCount(), 200) << "in a window the sheet waits";
  TapPart("Blocker/Sheet/Buttons/Button-buy");
  game_.StepFrames(2);
  EXPECT_EQ(InitScript::GetCoinsCount(), 725);
  EXPECT_FALSE(Part("Blocker").activeSelf());
  EXPECT_EQ(journal.Count("COINS_CHANGE"), 1u);
}

// The cancelled purchase leaves the 200 coins alone, so the 250 at the end are the video's 50 and
// nothing else.
TEST_F(SimNativeViewTest, CancelTakesNothingAndTheVideoCountsDownInRealTime) {
  SDKManager::RequestPurchase("coin100");
  TapPart("Blocker/Sheet/Buttons/Button-cancel");
  EXPECT_FALSE(Part("Blocker").activeSelf());
  EXPECT_EQ(InitScript::GetCoinsCount(), 200);

  SDKManager::CallSDK(MsgInfo(SDKID::showVideo, SDKData::ForText(SDKID::showVideo, "main")));
  game_.StepFrames(1);
  EXPECT_EQ(TextOf("Blocker/Sheet/Countdown"), "2");
  EXPECT_FALSE(Part("Blocker/Sheet/Buttons").activeSelf());
  // Each step goes slightly past a full second, so the check does not fall on the moment the
  // number changes: after 1.05 s it reads 1, and after 2.10 s the two seconds are over and the
  // sheet is gone.
  game_.Advance(1.05f);
  EXPECT_EQ(TextOf("Blocker/Sheet/Countdown"), "1");
  game_.Advance(1.05f);
  EXPECT_FALSE(Part("Blocker").activeSelf());
  EXPECT_EQ(InitScript::GetCoinsCount(), 250);
}

// The banner is a part of its own beside the blocker; it stays from the show request until the
// hide request.
TEST_F(SimNativeViewTest, TheBannerShowsBetweenItsRequests) {
  SDKManager::CallSDK(SDKID::showBanner);
  game_.StepFrames(1);
  EXPECT_TRUE(Part("Banner").activeSelf());
  SDKManager::CallSDK(SDKID::hideBanner);
  game_.StepFrames(1);
  EXPECT_FALSE(Part("Banner").activeSelf());
}

}  // namespace
}  // namespace shop_test
