// The continue offer of a lost level: five more moves for coins or for a video, the running bar,
// and the way on to the loss page.
#include "ui/screens/game_free_page.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/app_facade.h"
#include "app/noti_const.h"
#include "board/item.h"
#include "board/item_factory.h"
#include "engine/game_data.h"
#include "platform/native_bridge.h"
#include "platform/progress_link.h"
#include "platform/recording_native_bridge.h"
#include "progress/init_script.h"
#include "progress/progress_platform.h"
#include "ui/framework/page_catalog.h"
#include "ui/framework/slider.h"
#include "ui/screens/game_failed_page.h"
#include "ui/screens/game_play_page.h"
#include "ui/screens/screens_fixture.h"

namespace screens_test {
namespace {

// Checks the continue offer by losing a level on purpose and then paying, watching a video,
// closing or just waiting. Lose brings the offer up, and LoseWithTheVideoOffered repeats that
// until the randomly offered video button appears. Coins settle the offer at once, while a video
// needs two steps: the page sends a request through the recording bridge and continues only when
// VIDEO_RESP comes back. Results are read from the engine's remaining moves, the coin balance and
// the bridge's requests, after kFade has let the page fade out.
constexpr float kFade = BRUIPage::HIDE_TIME + 0.05f;

class GameFreePageTest : public ScreensTest {
 protected:
  GameFreePageTest() {
    // Stands in for the coin store: it counts each request to show the page and creates none, so
    // the offer stays on top.
    PageCatalog::Add("IAPPage", [this]() -> BRUIPage* {
      ++storeShows;
      return nullptr;
    });
  }
  // The catalog is static and its entry captures this fixture, so it has to be emptied before the
  // fixture is gone.
  ~GameFreePageTest() override { PageCatalog::Clear(); }

  // The level is lost out of moves and the offer is up.
  GameFreePage& Lose() {
    Play(FixtureLevel(3)).gameData->remainStep = 0;
    GameFreePage& page = *BRUIPage::ShowPage<GameFreePage>();
    // With no goal piece in flight, one frame is enough for the offer to come up.
    game_.StepFrames(1);
    return page;
  }
  // Shows the offer again and again, as losses would, until it offers the video too.
  GameFreePage& LoseWithTheVideoOffered() {
    bridge_.Answer(RecordingNativeBridge::Query::HasVideo, true);
    // At about one chance in nine per show, 200 shows all miss with a probability of (8/9)^200,
    // roughly 6 in 100 billion, so the throw below practically means that the video is not offered
    // at all.
    for (int show = 0; show < 200; ++show) {
      GameFreePage& page = Lose();
      if (ActiveAt(page, "Frame/Buttons/Button-Free")) return page;
      page.Hide();
    }
    throw std::runtime_error("the video was never offered");
  }
  static int32_t MovesLeft() { return LevelManager::Instance().gameData->remainStep; }
  static float Bar(const GameFreePage& page) { return At(page, "Frame/slider").GetComponent<Slider>()->value(); }

  int storeShows = 0;
  RecordingNativeBridge bridge_;

 private:
  ScopedNativeBridge scopedBridge_{bridge_};
  ScopedProgressPlatform scopedLink_{ProgressLink()};
};

TEST_F(GameFreePageTest, TheOfferShowsThePriceTheCoinsAndTheCauseWhileTheBarFillsInTenSeconds) {
  InitScript::AddCoinsCount(123 - InitScript::GetCoinsCount());
  GameFreePage& page = Lose();
  EXPECT_TRUE(page.offerShown());
  EXPECT_EQ(TextAt(page, "Frame/Buttons/Button-Buy/Text"), "90");
  EXPECT_EQ(TextAt(page, "Button-coin/Text"), "123");
  EXPECT_EQ(TextAt(page, "Frame/Cause"), "Out of moves!");
  game_.Advance(5);
  // Five of ten seconds is half the bar; the tolerance takes up the frame already stepped in Lose.
  EXPECT_NEAR(Bar(page), 0.5f, 0.02f);
  // 5 + 7 = 12 seconds, two more than the bar needs, so this also checks that it stops at 1.
  game_.Advance(7);
  EXPECT_FLOAT_EQ(Bar(page), 1);
  EXPECT_TRUE(page.isActive()) << "a full bar takes nothing away";

  InitScript::AddCoinsCount(7);
  // Adding coins does not send this notification, so the test does; the page then rereads the
  // balance, 123 + 7 = 130.
  AppFacade::Instance().SendMessageCommand(NotiConst::COINS_CHANGE);
  EXPECT_EQ(TextAt(page, "Button-coin/Text"), "130");
  page.Hide();
  Lose();
  EXPECT_NEAR(Bar(page), 0, 0.01f) << "every show starts the bar again";
}

TEST_F(GameFreePageTest, TheOfferWaitsForTheLastCollectedPieceToLand) {
  Play(FixtureLevel(3, {{0, 1, 4}})).gameData->remainStep = 0;
  GamePlayPage& hud = *BRUIPage::ShowPage<GamePlayPage>();
  game_.Advance(0.8f);
  Item* item = ItemFactory::Instance().CreateItem(std::make_shared<BaseItemData>(ITEM_ID::MATCH_ITEM, 1, 1));
  ASSERT_NE(item, nullptr);
  AppFacade::Instance().SendMessageCommand(NotiConst::ITEM_DESTROY, item);
  // Without a piece in flight the offer would come up at once and the checks below would prove
  // nothing.
  ASSERT_TRUE(hud.GoalPiecesFlying());

  GameFreePage& page = *BRUIPage::ShowPage<GameFreePage>();
  game_.StepFrames(1);
  EXPECT_FALSE(page.offerShown());
  EXPECT_FALSE(page.gameObject()->activeSelf()) << "the board stays in view while the piece flies";
  // The page counts as animating while it waits, although its object is still inactive.
  EXPECT_TRUE(page.IsAnimating());
  ASSERT_TRUE(game_.AdvanceUntil([&] { return page.offerShown(); }, GameFreePage::MOST_SETTLE_WAIT));
  // The wait above may last up to MOST_SETTLE_WAIT; this check shows that the offer came because
  // the piece had landed, not because time ran out.
  EXPECT_FALSE(hud.GoalPiecesFlying());
  EXPECT_TRUE(page.gameObject()->activeSelf());
}

TEST_F(GameFreePageTest, NinetyCoinsBuyFiveMoreMovesOnce) {
  InitScript::AddCoinsCount(200 - InitScript::GetCoinsCount());
  const int32_t usedBefore = InitScript::GetTotalCoinUse();
  GameFreePage& page = Lose();
  TapUI(At(page, "Frame/Buttons/Button-Buy"));
  TapUI(At(page, "Frame/Buttons/Button-Buy"));  // a second press during the fade buys nothing
  game_.Advance(kFade);
  // 200 - 90 = 110; a second charge would leave 20.
  EXPECT_EQ(InitScript::GetCoinsCount(), 110);
  EXPECT_EQ(InitScript::GetTotalCoinUse(), usedBefore + 90);
  EXPECT_EQ(MovesLeft(), 5);
  EXPECT_FALSE(page.isActive());
  EXPECT_EQ(LevelManager::Instance().GameState(), GameState::PLAYING);
}

TEST_F(GameFreePageTest, TooFewCoinsOpenTheStoreAndSpendNothing) {
  // One coin below the price of 90.
  InitScript::AddCoinsCount(89 - InitScript::GetCoinsCount());
  GameFreePage& page = Lose();
  TapUI(At(page, "Frame/Buttons/Button-Buy"));
  // Long enough for a fade to finish, so a page that had wrongly begun to close would be inactive
  // by the check below.
  game_.Advance(kFade);
  EXPECT_EQ(storeShows, 1);
  EXPECT_EQ(InitScript::GetCoinsCount(), 89);
  EXPECT_EQ(MovesLeft(), 0);
  EXPECT_TRUE(page.isActive()) << "the offer waits while the player buys coins";

  TapUI(At(page, "Button-coin"));
  EXPECT_EQ(storeShows, 2);
}

TEST_F(GameFreePageTest, TheVideoIsOfferedAboutOneTimeInNineAndOnlyWhenThereIsOne) {
  int offered = 0;
  // The bool adds 0 or 1, so offered counts the shows that would include the video.
  for (int show = 0; show < 900; ++show) offered += GameFreePage::canShowFree();
  EXPECT_EQ(offered, 0) << "no video, no offer";
  bridge_.Answer(RecordingNativeBridge::Query::HasVideo, true);
  for (int show = 0; show < 900; ++show) offered += GameFreePage::canShowFree();
  // The first loop left offered at 0, so this counts the second alone: 900 / 9 = 100 expected,
  // with a standard deviation near 9.4. The bounds lie about three deviations away on either side,
  // which leaves room for chance.
  EXPECT_GT(offered, 70);
  EXPECT_LT(offered, 130);
}

TEST_F(GameFreePageTest, AWatchedVideoContinuesTheGame) {
  GameFreePage& page = LoseWithTheVideoOffered();
  TapUI(At(page, "Frame/Buttons/Button-Free"));
  const auto videos = bridge_.RequestsWithId(SDKID::showVideo);
  ASSERT_EQ(videos.size(), 1u);
  EXPECT_EQ(videos[0].Payload().at("stringValue"), "failed");
  // Time alone must not continue the game: no answer has come, so the moves stay at 0.
  game_.Advance(3);
  EXPECT_TRUE(page.isActive()) << "the page waits for the native layer";
  EXPECT_EQ(MovesLeft(), 0);

  // Plays the part of the native layer reporting that the video was watched.
  AppFacade::Instance().SendMessageCommand(NotiConst::VIDEO_RESP);
  game_.Advance(kFade);
  const auto used = bridge_.RequestsWithId(SDKID::useProp);
  ASSERT_EQ(used.size(), 1u);
  EXPECT_EQ(used[0].Payload(), (nlohmann::json{{"ID", "WATCH_VIDEO_RESURGENCE"}, {"price", 100}, {"number", 1}}));
  EXPECT_EQ(MovesLeft(), 5);
  EXPECT_FALSE(page.isActive());
}

TEST_F(GameFreePageTest, AVideoAnswerAfterTheOfferWasClosedContinuesNothing) {
  GameFreePage& page = LoseWithTheVideoOffered();
  TapUI(At(page, "Frame/Buttons/Button-Free"));
  // Closes the offer while the video request is still open, which leads on to the loss page.
  TapUI(At(page, "Frame/Button-close"));
  game_.Advance(kFade);
  const BRUIPage* failed = BRUIPage::FindPage(FullClassName<GameFailedPage>());
  ASSERT_NE(failed, nullptr);
  EXPECT_TRUE(failed->isActive());
  EXPECT_FALSE(page.isActive());

  AppFacade::Instance().SendMessageCommand(NotiConst::VIDEO_RESP);
  game_.Advance(kFade);
  // The level is already given up, so the late answer must neither add the five moves nor report a
  // used prop.
  EXPECT_EQ(MovesLeft(), 0);
  EXPECT_TRUE(bridge_.RequestsWithId(SDKID::useProp).empty());
}

}  // namespace
}  // namespace screens_test
