// The bundle offer and the ad removal: what they show, what they sell, and how a purchase closes them.
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <string>

#include "app/app_facade.h"
#include "app/noti_const.h"
#include "engine/level_manager.h"
#include "progress/hot_sale_helper.h"
#include "progress/init_script.h"
#include "runtime/render/sprite.h"
#include "runtime/ui/image.h"
#include "ui/shop/iap_page.h"
#include "ui/shop/new_comer_package_page.h"
#include "ui/shop/remove_ad_page.h"
#include "ui/shop/shop_fixture.h"

namespace shop_test {
namespace {

class OfferPagesTest : public ShopTest {
 protected:
  // Shows the page first and sends the offer afterwards, so the page has to replace whatever it
  // opened with. The lookup is dereferenced at once, so `package` must name a known offer.
  NewComerPackagePage& OpenOffer(std::string_view package) {
    NewComerPackagePage* page = BRUIPage::ShowPage<NewComerPackagePage>();
    if (page == nullptr) throw std::runtime_error("the offer did not open");
    AppFacade::Instance().SendMessageCommand(NotiConst::RECEIVE_HOTSALE_DATA,
                                             std::any(*HotSaleHelper::GetHotSaleData(package)));
    // One frame passes before the requests are cleared, so a test sees only what its own taps ask
    // for.
    game_.StepFrames(1);
    bridge.ClearRequests();  // what the program asked at start-up
    return *page;
  }
  // An element without an image or a sprite yields an empty path, so a missing picture fails the
  // comparison and does not stop the run.
  static std::string SpriteAt(const BRUIPage& page, std::string_view path) {
    const rt::Image* image = At(page, path).GetComponent<rt::Image>();
    return image != nullptr && image->sprite ? image->sprite->resourcePath() : "";
  }
};

// The price is a float, and 4.99f is really about 4.98999977. Rounded to seven digits it is
// 4.990000, and dropping the zeros leaves 4.99; more digits would put the error on the button.
TEST(OfferPriceText, NumbersKeepSevenDigitsAtMostWithoutTrailingZeros) {
  const std::pair<float, std::string_view> cases[] = {
      {4.99f, "$4.99"}, {5, "$5"}, {0.99f, "$0.99"}, {29.99f, "$29.99"}, {99.99f, "$99.99"}, {1234567, "$1234567"}};
  for (const auto& [price, text] : cases) EXPECT_EQ(NewComerPackagePage::PriceText(price), text) << price;
}

// Follows one sale from the message to the coins: the offer sent last decides the texts, the
// pictures and the product asked for.
TEST_F(OfferPagesTest, TheOfferSentAfterTheShowIsTheOneOnTheScreenAndOnSale) {
  NewComerPackagePage& page = OpenOffer("gift4");
  EXPECT_EQ(page.hotSaleData().type, "gift4");
  EXPECT_EQ(TextAt(page, "Frame/Buttons/Button-buy/discount"), "$29.99");
  EXPECT_EQ(TextAt(page, "Frame/Buttons/Button-buy/original"), "$99.99");
  EXPECT_EQ(TextAt(page, "Frame/Props/prop1/Text"), "x  9000");
  EXPECT_EQ(TextAt(page, "Frame/Props/prop2/Text"), "x  5");
  EXPECT_EQ(TextAt(page, "Frame/Props/prop3/Text"), "x  5");
  EXPECT_EQ(SpriteAt(page, "Frame/Props/prop1/Image"), "Textures/hotsale_coin");
  EXPECT_EQ(SpriteAt(page, "Frame/Props/prop2/Image"), "Textures/magic_bomb");
  EXPECT_EQ(SpriteAt(page, "Frame/Props/prop3/Image"), "Textures/magic_same");

  // The product id is the offer's type, so buying the wrong offer would show here as another id.
  Tap(page, "Frame/Buttons/Button-buy");
  EXPECT_EQ(TextsOf(SDKID::buyCoinsRequest), std::vector<std::string>{"gift4"});
  EXPECT_EQ(TextsOf(SDKID::adjustZaruda), std::vector<std::string>{"btbuy0"});
  EXPECT_TRUE(page.isActive()) << "the page waits for the store's answer";

  // The answer names the product and an order id. The half second covers both its handling and the
  // page's fade.
  RecordingNativeBridge::InjectCallback(R"({"ID":40,"stringValue":"gift4","stringValue2":"o1"})");
  game_.Advance(0.5f);
  EXPECT_EQ(journal.Count("BUY_HOTSALE_COMPLETE"), 1u);
  EXPECT_FALSE(page.isActive());
  EXPECT_EQ(InitScript::GetCoinsCount(), 200 + 9000);
}

// The purchase and the page end independently: the late sale must still be announced, but must not
// close the page or hand over the back key a second time.
TEST_F(OfferPagesTest, ASaleAnsweredAfterThePlayerClosedTheOfferLeavesTheScreensAlone) {
  LevelManager::Instance().SetGameState(GameState::GAME_LEVEL_PAGE);  // the offer is over the map
  NewComerPackagePage& page = OpenOffer("gift2");
  Tap(page, "Frame/Buttons/Button-buy");
  Tap(page, "Frame/Buttons/Button-close");
  ASSERT_FALSE(page.isActive());
  EXPECT_EQ(journal.Count("GAME_LEVEL_PAGE_ONFOCUS"), 1u) << "closing it gives the map the back key";
  // Forgets the focus message of the real close, so the zero below speaks only for the sale and
  // the extra Hide.
  journal.names.clear();
  RecordingNativeBridge::InjectCallback(R"({"ID":40,"stringValue":"gift2","stringValue2":"o1"})");
  game_.Advance(0.5f);
  page.Hide();  // hidden already: nothing to fade, nothing to hand back
  EXPECT_EQ(journal.Count("BUY_HOTSALE_COMPLETE"), 1u);
  EXPECT_EQ(journal.Count("GAME_LEVEL_PAGE_ONFOCUS"), 0u);
  EXPECT_FALSE(page.isActive());
}

// The tap may record other events as well, so the test searches for this one and does not compare
// the whole list.
TEST_F(OfferPagesTest, TheCoinButtonOpensTheStoreAsThePlayersChoice) {
  NewComerPackagePage& page = OpenOffer("gift");
  Tap(page, "Button-coin");
  EXPECT_TRUE(Shows<IAPPage>());
  const std::vector<std::string> events = TextsOf(SDKID::adjustZaruda);
  EXPECT_NE(std::find(events.begin(), events.end(), "pgiap1"), events.end());
}

// The ad removal is bought through the same request and callback as the coin packs, but its sale
// sets a lasting flag and sends a message of its own.
TEST_F(OfferPagesTest, TheAdRemovalSellsRemoveadsAndClosesWhenBought) {
  RemoveADPage* page = BRUIPage::ShowPage<RemoveADPage>();
  ASSERT_NE(page, nullptr);
  Tap(*page, "Frame/Buttons/Button-buy");
  EXPECT_EQ(TextsOf(SDKID::buyCoinsRequest), std::vector<std::string>{"removeads"});
  EXPECT_TRUE(page->isActive());
  RecordingNativeBridge::InjectCallback(R"({"ID":40,"stringValue":"removeads","stringValue2":"o1"})");
  game_.Advance(0.5f);
  EXPECT_EQ(journal.Count("BUY_REMOVE_COMPLETE"), 1u);
  EXPECT_TRUE(InitScript::GetRemoveAds());
  EXPECT_FALSE(page->isActive());
}

}  // namespace
}  // namespace shop_test
