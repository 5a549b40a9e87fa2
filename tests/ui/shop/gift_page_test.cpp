// The gift before a level: opened by watching the gift ad, it puts a special piece on the board of the
// level that then starts; closed unopened, the level starts without it.
#include <gtest/gtest.h>

#include <any>

#include "app/app_facade.h"
#include "app/noti_const.h"
#include "engine/level_manager.h"
#include "levels/item_id.h"
#include "progress/init_script.h"
#include "runtime/core/random.h"
#include "ui/screens/game_play_page.h"
#include "ui/shop/gift_page.h"
#include "ui/shop/shop_fixture.h"

namespace shop_test {
namespace {

using Query = RecordingNativeBridge::Query;

// Each piece is checked at the first and last draw of its range, so a limit that moves by one
// fails. The ranges are 0 to 34, 35 to 69, 70 to 89 and 90 to 99, which gives shares of 35, 35, 20
// and 10 in 100.
TEST(GiftDraw, ThePieceChangesAtEachBoundaryOfTheDraw) {
  const std::pair<int32_t, ITEM_ID> cases[] = {{0, ITEM_ID::ROW_ITEM},  {34, ITEM_ID::ROW_ITEM},
                                               {35, ITEM_ID::COL_ITEM}, {69, ITEM_ID::COL_ITEM},
                                               {70, ITEM_ID::BOMB_ITEM}, {89, ITEM_ID::BOMB_ITEM},
                                               {90, ITEM_ID::COLORFUL_ITEM}, {99, ITEM_ID::COLORFUL_ITEM}};
  for (const auto& [draw, id] : cases) EXPECT_EQ(GiftPage::PieceForDraw(draw).id, id) << "draw " << draw;
}

class GiftPageTest : public ShopTest {
 protected:
  static constexpr int32_t kLevel = 15;  // no guide, not one of the levels without a gift

  // Meets the two conditions a level start checks before it offers a gift: the first play is over
  // and a gift interstitial is ready.
  GiftPageTest() {
    InitScript::SetFirstPlay();
    bridge.Answer(Query::HasInterstitialGift, true);
  }
  // Sends the same message as a real start and gives the page one frame. It throws when no gift
  // page is up, so a test cannot go on with a level that started directly.
  GiftPage& StartLevel() {
    AppFacade::Instance().SendMessageCommand(NotiConst::START_GAME, std::any(kLevel));
    game_.StepFrames(1);
    GiftPage* page = Find<GiftPage>();
    if (page == nullptr || !page->isActive()) throw std::runtime_error("no gift before the level");
    return *page;
  }
  // Returns the engine's own pointer by reference, so each call sees the gift as it is at that
  // moment.
  static const std::shared_ptr<BaseItemData>& Gift() { return LevelManager::Instance().GiftData; }
  // Both parts matter: while the gift page is up the level is held back, with neither HUD nor
  // level data.
  static bool Playing() { return Shows<GamePlayPage>() && LevelManager::Instance().data != nullptr; }
};

TEST_F(GiftPageTest, OpeningTheGiftWatchesTheAdAndStartsTheLevelWithTheDrawnPiece) {
  GiftPage& page = StartLevel();
  EXPECT_EQ(TextAt(page, "Frame/LevelText"), "15");
  EXPECT_TRUE(Visible(page, "Frame/Button-Get"));
  EXPECT_FALSE(Visible(page, "Frame/Button-Play"));
  EXPECT_TRUE(Visible(page, "Frame/Gift_btn/Gift"));
  EXPECT_FALSE(Visible(page, "Frame/Prop"));
  EXPECT_TRUE(Visible(page, "Frame/Hint"));
  EXPECT_FALSE(Visible(page, "Frame/PrizeHint"));

  // Draws from a copy of the shared generator, which leaves the shared one where it was, so the
  // page's own draw gives the same number. Nothing may draw from the shared generator between this
  // line and the tap.
  const GiftPage::GiftPiece expected = GiftPage::PieceForDraw(rt::Random(rt::Random::Get()).Range(0, 100));
  Tap(page, "Frame/Gift_btn");
  EXPECT_EQ(bridge.RequestsWithId(SDKID::showInterstitialGift).size(), 1u);
  EXPECT_TRUE(Visible(page, "Frame/Button-Play"));
  EXPECT_FALSE(Visible(page, "Frame/Button-Get"));
  EXPECT_FALSE(Visible(page, "Frame/Gift_btn/Gift"));
  EXPECT_TRUE(Visible(page, "Frame/effect_lihe"));
  // Exactly one picture may show. Row and column pieces share the stripe and differ in its
  // rotation, checked below: a draw of 40 is a column piece, so the stripe is turned to 90, while
  // a draw of 75 shows the bomb unturned.
  for (std::string_view picture : {"stripe", "bomb", "colorful"}) {
    EXPECT_EQ(Visible(page, "Frame/Prop/" + std::string(picture)), picture == expected.picture) << picture;
  }
  EXPECT_EQ(At(page, "Frame/Prop/stripe").transform().localRotation(), expected.id == ITEM_ID::COL_ITEM ? 90 : 0);
  EXPECT_FALSE(Visible(page, "Frame/Hint"));
  EXPECT_TRUE(Visible(page, "Frame/PrizeHint"));
  ASSERT_NE(Gift(), nullptr);
  EXPECT_EQ(Gift()->id, expected.id);
  EXPECT_EQ(Gift()->color, 0);
  EXPECT_EQ(Gift()->hp, 1);

  Tap(page, "Frame/Gift_btn");
  EXPECT_EQ(bridge.RequestsWithId(SDKID::showInterstitialGift).size(), 1u) << "an opened gift opens once";

  // Looks twice, during the shrinking and 0.2 s later, so a level that starts too early is caught
  // as well.
  Tap(page, "Frame/Button-Play", 0.1f);
  EXPECT_FALSE(Playing()) << "the frame shrinks away first";
  game_.Advance(0.2f);
  EXPECT_TRUE(Playing());
  EXPECT_FALSE(page.isActive());
  EXPECT_EQ(LevelManager::Instance().data->level, kLevel);
}

TEST_F(GiftPageTest, WithoutTheGiftAdGetOnlyClicksAndCloseStartsTheLevelEmptyHanded) {
  GiftPage& page = StartLevel();
  // The ad is withdrawn only after the page is open, since without it the page would not have come
  // up at all.
  bridge.Answer(Query::HasInterstitialGift, false);
  Tap(page, "Frame/Button-Get");
  EXPECT_TRUE(bridge.RequestsWithId(SDKID::showInterstitialGift).empty());
  EXPECT_FALSE(Visible(page, "Frame/Button-Play"));
  EXPECT_EQ(Gift(), nullptr);

  Tap(page, "Frame/Button-Close");
  EXPECT_TRUE(Playing());
  EXPECT_EQ(Gift(), nullptr);
  EXPECT_DOUBLE_EQ(At(page, "Frame").transform().localScale().x, 1) << "the next gift starts full size";
}

TEST_F(GiftPageTest, TheNextGiftStartsClosedAgain) {
  GiftPage& page = StartLevel();
  Tap(page, "Frame/Button-Get");
  Tap(page, "Frame/Button-Play");
  // Ends the running level so that the next start begins from outside a game.
  LevelManager::Instance().EndGame();
  StartLevel();
  EXPECT_EQ(Gift(), nullptr) << "the start of a level forgets an earlier gift";
  // These checks use the page from the first start, which is shown again, so whatever opening the
  // first gift changed on it must have been put back.
  EXPECT_TRUE(Visible(page, "Frame/Button-Get"));
  EXPECT_FALSE(Visible(page, "Frame/Prop"));
  Tap(page, "Frame/Gift_btn");
  // The bridge keeps counting over the whole test: one request from Button-Get in the first round
  // and one from Gift_btn in the second, as either button opens the gift.
  EXPECT_EQ(bridge.RequestsWithId(SDKID::showInterstitialGift).size(), 2u);
}

}  // namespace
}  // namespace shop_test
