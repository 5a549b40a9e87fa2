// The booster store of the game screen: what it offers, every answer of a purchase, and closing it.
#include "ui/screens/buy_props_page.h"

#include <gtest/gtest.h>

#include <string>

#include "app/app_facade.h"
#include "app/noti_const.h"
#include "progress/init_script.h"
#include "progress/prop_manager.h"
#include "ui/screens/game_play_page.h"
#include "ui/screens/get_prop_page.h"
#include "ui/screens/screens_fixture.h"

namespace screens_test {
namespace {

// Drives the booster store the way a player reaches it, from a HUD booster button down to the
// store's own buttons. A test sets the coin balance, opens the store through OpenFromHud and taps
// a button by its path. It then checks the same answer in several places: the balance and counts
// kept by InitScript and PropManager, the notifications in the journal, and the labels on screen.
// The constructor creates the PropManager component and starts the journal before any page is
// shown.
class BuyPropsPageTest : public ScreensTest {
 protected:
  BuyPropsPageTest() {
    game_.scene().CreateObject("GameScreen").AddComponent<PropManager>();
    journal.Listen({std::string(NotiConst::PROP_COUNT_CHANGE), std::string(NotiConst::PROP_BUY),
                    std::string(NotiConst::COINS_CHANGE)});
  }

  // The HUD's booster button with none left, as the player presses it.
  BuyPropsPage& OpenFromHud(PropType type) {
    Play(FixtureLevel(1));
    GamePlayPage& hud = *BRUIPage::ShowPage<GamePlayPage>();
    game_.Advance(0.8f);
    // The enum value is the index, so this order must match PropType: hammer at 1, cross at 2,
    // colorful at 3. The empty entry only fills index 0, and a new booster type needs its own path
    // here.
    const char* buttons[] = {"", "Banner/hammer/Button-hammer", "Banner/cross/Button-cross",
                             "Banner/colorful/Button-colorful"};
    TapUI(At(hud, buttons[static_cast<int>(type)]));
    auto* store = dynamic_cast<BuyPropsPage*>(BRUIPage::FindPage(FullClassName<BuyPropsPage>()));
    // A gtest ASSERT cannot be used in a function that returns a value, so a missing store ends
    // the test by an exception instead of a null dereference.
    if (store == nullptr) throw std::runtime_error("the booster store did not open");
    return *store;
  }
  // Coins can only be added, so the difference is passed: with 512 held, SetCoins(180) adds -332.
  static void SetCoins(int32_t coins) { InitScript::AddCoinsCount(coins - InitScript::GetCoinsCount()); }
  static bool Showing(const BRUIPage& page) { return page.gameObject()->activeSelf(); }
  static bool ToastShowing() {
    // The toast page may never have been created, and a null result then counts as not showing.
    const BRUIPage* toast = BRUIPage::FindPage(FullClassName<GetPropPage>());
    return toast != nullptr && Showing(*toast);
  }
};

TEST_F(BuyPropsPageTest, ABoosterButtonWithNoneLeftOffersThreeOfItAndHoldsTheGame) {
  const struct {
    PropType type;
    const char* picture;
    const char* price;
  } cases[] = {{PropType::HAMMER, "hammer", "180"}, {PropType::CROSS, "cross", "300"},
               {PropType::COLORFUL, "colorful", "360"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.picture);
    SetCoins(512);
    // Nothing is bought in this loop, so each type still has none left when its HUD button is
    // pressed.
    BuyPropsPage& store = OpenFromHud(c.type);
    EXPECT_TRUE(Showing(store));
    EXPECT_EQ(store.type(), c.type);
    EXPECT_TRUE(LevelManager::Instance().IsPause());
    EXPECT_EQ(TextAt(store, "Frame/Buttons/Button-Buy/Price"), c.price);
    EXPECT_EQ(TextAt(store, "Button-coin/Text"), "512");
    EXPECT_FALSE(ActiveAt(store, "Frame/Buttons/Button-Free"));
    for (const char* picture : {"hammer", "cross", "colorful"}) {
      // Making one side a std::string compares the text; two const char pointers would compare
      // addresses.
      EXPECT_EQ(ActiveAt(store, std::string("Frame/Content/") + picture), picture == std::string(c.picture));
    }
    store.Hide();
  }
}

TEST_F(BuyPropsPageTest, EnoughCoinsBuyThreeAndTheToastShowsThemOverTheStore) {
  // Exactly the price of three hammers, so the purchase must also work when it leaves 180 - 180 =
  // 0 coins.
  SetCoins(180);
  BuyPropsPage& store = OpenFromHud(PropType::HAMMER);
  TapUI(At(store, "Frame/Buttons/Button-Buy"));
  EXPECT_EQ(InitScript::GetCoinsCount(), 0);
  EXPECT_EQ(PropManager::GetPropCount(PropType::HAMMER), 3);
  EXPECT_EQ(InitScript::GetTotalCoinUse(), 180);
  // The vector comparison fixes the order as well as the set: count change, then purchase, then
  // coins, each sent once.
  EXPECT_EQ(journal.names, (std::vector<std::string>{std::string(NotiConst::PROP_COUNT_CHANGE),
                                                     std::string(NotiConst::PROP_BUY),
                                                     std::string(NotiConst::COINS_CHANGE)}));
  EXPECT_TRUE(Showing(store));
  EXPECT_EQ(TextAt(store, "Button-coin/Text"), "0");
  ASSERT_TRUE(ToastShowing());
  const BRUIPage& toast = *BRUIPage::FindPage(FullClassName<GetPropPage>());
  EXPECT_TRUE(ActiveAt(toast, "PropRoot/hammer"));
  // The HUD counts the new boosters.
  const BRUIPage& hud = *BRUIPage::FindPage(FullClassName<GamePlayPage>());
  EXPECT_EQ(TextAt(hud, "Banner/hammer/Button-hammer/num/Text"), "3");
}

TEST_F(BuyPropsPageTest, TooFewCoinsAskForTheCoinStoreAndChangeNothing) {
  // One coin below the price of 180, the closest balance that must be refused.
  SetCoins(179);
  BuyPropsPage& store = OpenFromHud(PropType::HAMMER);
  TapUI(At(store, "Frame/Buttons/Button-Buy"));
  EXPECT_EQ(InitScript::GetCoinsCount(), 179);
  EXPECT_EQ(PropManager::GetPropCount(PropType::HAMMER), 0);
  EXPECT_TRUE(journal.names.empty());
  EXPECT_FALSE(ToastShowing());
  EXPECT_TRUE(Showing(store));
  // The coin store is the store's own page; without it the wish is logged.
  EXPECT_TRUE(log().Contains("[UI] there is no page \"IAPPage\" to show"));
}

TEST_F(BuyPropsPageTest, BuyingAt97HeldDoesNothingAndTheStoreStaysOpen) {
  SetCoins(1000);
  // Three more would make 100 crosses, and the purchase has to be refused as a whole rather than
  // cut down to fit.
  InitScript::AddProp(PropType::CROSS, 97);
  BuyPropsPage& store = OpenFromHud(PropType::HAMMER);
  // With 97 crosses held the HUD's cross button is no way in, so the store is opened for hammers
  // and this message turns it to crosses. Had it stayed on hammers, the purchase would go through
  // and the coins would drop below 1000.
  AppFacade::Instance().SendMessageCommand(NotiConst::PROP_BUTTON_CLICK, PropType::CROSS);
  TapUI(At(store, "Frame/Buttons/Button-Buy"));
  EXPECT_EQ(PropManager::GetPropCount(PropType::CROSS), 97);
  EXPECT_EQ(InitScript::GetCoinsCount(), 1000);
  EXPECT_TRUE(journal.names.empty());
  EXPECT_FALSE(ToastShowing());
  EXPECT_TRUE(Showing(store));
  // 1000 coins cover the cross price of 300, so the refusal must come from the count held and must
  // not send the player to the coin store.
  EXPECT_FALSE(log().Contains("IAPPage"));
}

TEST_F(BuyPropsPageTest, CloseFadesOutThenLetsTheGameGoOn) {
  SetCoins(0);
  BuyPropsPage& store = OpenFromHud(PropType::COLORFUL);
  const int before = clicks();
  TapUI(At(store, "Frame/Button-close"));
  EXPECT_TRUE(Showing(store));
  EXPECT_TRUE(LevelManager::Instance().IsPause());
  // The extra 0.05 s carries the clock past the end of the fade; until then the page stays visible
  // and the game stays paused.
  game_.Advance(BRUIPage::HIDE_TIME + 0.05f);
  EXPECT_FALSE(Showing(store));
  EXPECT_FALSE(LevelManager::Instance().IsPause());
  EXPECT_EQ(clicks(), before) << "closing makes no click sound";
}

}  // namespace
}  // namespace screens_test
