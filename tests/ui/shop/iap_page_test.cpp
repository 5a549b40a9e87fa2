// The coin store as the player uses it: packs bought through the store, the coin video and the offer
// wall with their daily limit and task statistics, and the bundle offer it may open over itself.
#include <gtest/gtest.h>

#include <string>

#include "app/app_facade.h"
#include "app/noti_const.h"
#include "platform/platform_settings.h"
#include "platform/store_products.h"
#include "progress/init_script.h"
#include "runtime/core/random.h"
#include "runtime/ui/button.h"
#include "ui/screens/get_prop_page.h"
#include "ui/shop/iap_page.h"
#include "ui/shop/new_comer_package_page.h"
#include "ui/shop/shop_fixture.h"

namespace shop_test {
namespace {

using Query = RecordingNativeBridge::Query;

class IAPPageTest : public ShopTest {
 protected:
  bool Clickable(const IAPPage& store, std::string_view path) {
    return At(store, path).GetComponent<rt::Button>()->interactable;
  }
  void WatchedToday(int32_t videos) { InitScript::AddTaskVideoWatchTimes(kToday, videos); }

  // The player could not afford a booster, so the bundle offer never opens on its own.
  void RichPlayer() { InitScript::AddCoinsCount(1000); }
};

TEST_F(IAPPageTest, EachPackAsksTheStoreForItsProductAndTheCoinsArriveWithTheStoresAnswer) {
  const ScopedPlatformSettings settings(PlatformSettings{.applicationIdentifier = "com.tessera.game"});
  RichPlayer();
  IAPPage& store = Open<IAPPage>();
  int32_t coins = InitScript::GetCoinsCount();
  for (const IAPPage::Pack& pack : IAPPage::kPacks) {
    SCOPED_TRACE(pack.key);
    bridge.ClearRequests();
    journal.names.clear();
    Tap(store, pack.button);
    const std::string productId = "com.tessera." + std::string(pack.key);
    EXPECT_EQ(TextsOf(SDKID::buyCoinsRequest), std::vector<std::string>{productId});
    EXPECT_EQ(TextsOf(SDKID::adjustZaruda), std::vector<std::string>{"btbuy0"});
    EXPECT_EQ(InitScript::GetCoinsCount(), coins) << "nothing is credited before the store answers";

    // Each purchase is an order of its own: the game credits an order id once.
    RecordingNativeBridge::InjectCallback(R"({"ID":40,"stringValue":")" + productId + R"(","stringValue2":"o-)" +
                                          std::string(pack.key) + R"("})");
    game_.StepFrames(2);
    coins += FindCoinPack(pack.key)->coins;
    EXPECT_EQ(InitScript::GetCoinsCount(), coins);
    EXPECT_GE(journal.Count("COINS_CHANGE"), 1u);
    EXPECT_EQ(TextAt(store, "Button-coin/Text"), std::to_string(coins));
  }
}

TEST_F(IAPPageTest, TheThirdVideoOfTheDayIsTheLast) {
  RichPlayer();
  bridge.Answer(Query::HasVideo, true);
  WatchedToday(2);
  IAPPage& store = Open<IAPPage>();
  ASSERT_TRUE(Clickable(store, "Frame/Buttons/Button-video"));
  Tap(store, "Frame/Buttons/Button-video");
  EXPECT_EQ(TextsOf(SDKID::showVideo), std::vector<std::string>{"main"});
  EXPECT_EQ(TextsOf(SDKID::adjustZaruda), std::vector<std::string>{"btvid0"});

  // The video pays and counts; the store hears of it and the button gives out.
  RecordingNativeBridge::InjectCallback(R"({"ID":20,"intValue":50,"stringValue":"video","stringValue2":"main"})");
  game_.StepFrames(2);
  EXPECT_EQ(InitScript::GetTaskVideoWatchTimes(kToday), 3);
  ASSERT_TRUE(Shows<GetPropPage>()) << "the reward toast shows the coins";
  EXPECT_EQ(TextAt(*Find<GetPropPage>(), "CoinsRoot/coins/Text"), "50");
  EXPECT_FALSE(Clickable(store, "Frame/Buttons/Button-video"));
  bridge.ClearRequests();
  store.OnVideoClick();  // the reward toast covers the store now; the button's own rule still holds
  EXPECT_TRUE(TextsOf(SDKID::showVideo).empty());
}

TEST_F(IAPPageTest, TheOfferWallOpensWithTheStoresEntryOnlyWhenItHasATask) {
  RichPlayer();
  IAPPage& store = Open<IAPPage>();
  EXPECT_FALSE(Clickable(store, "Frame/Buttons/Button-offer"));
  Tap(store, "Frame/Buttons/Button-offer");
  EXPECT_TRUE(bridge.RequestsWithId(SDKID::showAllOffer).empty());

  bridge.Answer(Query::HasOffer, true);
  AppFacade::Instance().SendMessageCommand(NotiConst::TASK_CALLBACK_REFRESH);
  ASSERT_TRUE(Clickable(store, "Frame/Buttons/Button-offer"));
  Tap(store, "Frame/Buttons/Button-offer");
  const auto walls = bridge.RequestsWithId(SDKID::showAllOffer);
  ASSERT_EQ(walls.size(), 1u);
  EXPECT_EQ(walls[0].Payload()["intValue"], 0);
  EXPECT_EQ(walls[0].Payload()["stringValue"], "shop");
  EXPECT_EQ(TextsOf(SDKID::adjustZaruda), std::vector<std::string>{"btofr0"});
  EXPECT_TRUE(store.tasks().hasClickOffer());
}

TEST_F(IAPPageTest, TaskStatisticsFollowTheShowsClicksAndCloses) {
  RichPlayer();
  IAPPage& store = Open<IAPPage>();
  Tap(store, "Frame/Buttons/Button-close");
  EXPECT_FALSE(store.isActive());

  // A video turns up: the store has had a task from now on, even once the video is gone again.
  bridge.Answer(Query::HasVideo, true);
  Open<IAPPage>();
  Tap(store, "Frame/Buttons/Button-video");
  Tap(store, "Frame/Buttons/Button-close");
  bridge.Answer(Query::HasVideo, false);
  Open<IAPPage>();
  Tap(store, "Frame/Buttons/Button-close");
  store.Hide();  // hidden already: nothing more to report

  EXPECT_EQ(Statistics(), (std::vector<std::string>{"Pre_ShowWindow_NoTask", "Pre_ClickClose", "Pre_ShowWindow",
                                                    "Pre_ClickVideo", "Pre_ShowWindow", "Pre_ClickClose"}));
}

TEST_F(IAPPageTest, TheRestoreButtonIsHiddenAndCloseWaitsForTheFade) {
  IAPPage& store = Open<IAPPage>();
  EXPECT_FALSE(Visible(store, "Button-restore"));
  Tap(store, "Frame/Buttons/Button-close", 0.1f);
  EXPECT_TRUE(store.isActive()) << "the store fades before it goes";
  game_.Advance(0.5f);
  EXPECT_FALSE(store.isActive());
}

// The store's occasion for the bundle offer: fewer than 90 coins and a draw of at most 0.7, once the
// show budget allows; the draw is the game's next random number.
TEST_F(IAPPageTest, TheBundleOfferOpensOverTheStoreOnItsOccasion) {
  InitScript::AddCoinsCount(-InitScript::GetCoinsCount());
  for (uint32_t seed = 1;; ++seed) {
    rt::Random probe(seed);
    if (probe.Value() <= 0.7f) {
      rt::Random::Get().Seed(seed);
      break;
    }
  }
  Open<IAPPage>();
  ASSERT_TRUE(Shows<NewComerPackagePage>());
  EXPECT_EQ(Find<NewComerPackagePage>()->hotSaleData().type, "gift2");
}

TEST_F(IAPPageTest, APlayerWithCoinsGetsNoBundleOfferInTheStore) {
  RichPlayer();
  Open<IAPPage>();
  EXPECT_FALSE(Shows<NewComerPackagePage>());
}

}  // namespace
}  // namespace shop_test
