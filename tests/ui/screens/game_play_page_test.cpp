// The HUD's show, its booster and pause buttons and the messages that drive its masks and counts.
#include <any>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "app/app_facade.h"
#include "app/noti_const.h"
#include "engine/game_data.h"
#include "progress/init_script.h"
#include "progress/prop_manager.h"
#include "runtime/render/animation.h"
#include "runtime/ui/image.h"
#include "runtime/ui/rect_transform.h"
#include "ui/screens/game_pause_page.h"
#include "ui/screens/game_play_page.h"
#include "ui/screens/goal_sprite.h"
#include "ui/screens/target_page.h"
#include "ui/screens/screens_fixture.h"

namespace screens_test {
namespace {

// Plays a level, shows the HUD over it and reads the result back from the page's object tree by
// path. The tests change shared state first (the game data of LevelManager, the stock in
// InitScript, the armed booster in PropManager) and then send the message that makes the page read
// it again. Slides and bounces run on game time, so game_.Advance stands between a show and a
// check of a resting place. BoosterTest adds the PropManager, some stock and a journal of the
// booster messages.
constexpr std::string_view kSlots = "ScoreBoard/Collect/Collect/target";
constexpr std::string_view kHammer = "Banner/hammer/Button-hammer";
constexpr std::string_view kCross = "Banner/cross/Button-cross";
constexpr std::string_view kColorful = "Banner/colorful/Button-colorful";

// Slots count from 1, so Slot(2, "Text") gives "ScoreBoard/Collect/Collect/target2/Text" and
// belongs to targetCount(1). Without a child the path ends at the slot, with no trailing slash.
std::string Slot(int k, std::string_view child = "") {
  std::string path = std::string(kSlots) + std::to_string(k);
  if (!child.empty()) path += "/" + std::string(child);
  return path;
}

class GamePlayPageTest : public ScreensTest {
 protected:
  // The level is played before the page shows, so the page finds its data. A failed show throws,
  // because gtest's ASSERT macros cannot be used in a function that returns a value.
  GamePlayPage& ShowHud(const nlohmann::json& level) {
    Play(level);
    GamePlayPage* hud = BRUIPage::ShowPage<GamePlayPage>();
    if (hud == nullptr) throw std::runtime_error("the HUD did not show");
    return *hud;
  }
  // The component is dereferenced unchecked, so the path must name an object with a RectTransform.
  static rt::RectTransform& Rect(const GamePlayPage& hud, std::string_view path) {
    return *At(hud, path).GetComponent<rt::RectTransform>();
  }
  // std::any is read back by exact type, so the caller must pass the very type the receiver
  // expects: a GameData*, a bool, or a typed null such as static_cast<Item*>(nullptr).
  static void Send(std::string_view name, std::any body = {}) {
    AppFacade::Instance().SendMessageCommand(name, std::move(body));
  }
};

TEST_F(GamePlayPageTest, ShippedTemplatesHoldEveryChildThePagesDrive) {
  // Each page names every child it cannot find in an error line.
  ShowHud(FixtureLevel(1, {{0, 1, 5}}));
  BRUIPage::ShowPage<TargetPage>();
  // The log is read after both pages have shown, so an error line from either one fails the test
  // with its own text.
  for (const rt::LogLine& line : log().Lines()) {
    if (line.level == rt::LogLevel::Error) ADD_FAILURE() << line.text;
  }
}

TEST_F(GamePlayPageTest, ShowPutsTheLevelOnTheHud) {
  GamePlayPage& hud = ShowHud(FixtureLevel(7, {{0, 2, 5}, {3, 0, 2}}, {{"moves", 23}}));
  EXPECT_EQ(TextAt(hud, "ScoreBoard/LevelNum"), "7");
  EXPECT_EQ(TextAt(hud, "ScoreBoard/Move/MoveText"), "23");
  EXPECT_EQ(TextAt(hud, "ScoreBoard/Score/ScoreText"), "0");
  EXPECT_EQ(At(hud, "ScoreBoard/Slider/SliderBar/slider/FillArea").GetComponent<rt::Image>()->fillAmount(), 0);

  // The goal list counts from 0 and the slots from 1, hence the k - 1 below.
  const std::vector<CollectData>& goals = LevelManager::Instance().data->targetList;
  for (int k = 1; k <= 2; ++k) {
    SCOPED_TRACE(k);
    EXPECT_TRUE(ActiveAt(hud, Slot(k)));
    EXPECT_TRUE(ActiveAt(hud, Slot(k, "Text")));
    EXPECT_FALSE(ActiveAt(hud, Slot(k, "Right")));
    const rt::SpritePtr sprite = GoalSprite(goals[static_cast<size_t>(k - 1)]);
    // Without this stop two null sprites would compare equal and the checks below would pass on an
    // empty slot.
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(At(hud, Slot(k, "image")).GetComponent<rt::Image>()->sprite, sprite);
    EXPECT_EQ(At(hud, Slot(k, "anim")).GetComponent<rt::Image>()->sprite, sprite);
  }
  EXPECT_EQ(TextAt(hud, Slot(1, "Text")), "5");
  EXPECT_EQ(TextAt(hud, Slot(2, "Text")), "2");
  EXPECT_EQ(hud.targetCount(0), 5);
  EXPECT_EQ(hud.targetCount(1), 2);
  // The level has two goals, so the remaining two slots have to be hidden.
  EXPECT_FALSE(ActiveAt(hud, Slot(3)));
  EXPECT_FALSE(ActiveAt(hud, Slot(4)));
}

// The first level leaves a score, the tutorial masks and a counter at zero behind; the second show
// has to clear the page of them.
TEST_F(GamePlayPageTest, EveryShowStartsFromTheNewLevel) {
  GamePlayPage& hud = ShowHud(FixtureLevel(1, {{0, 0, 1}, {0, 1, 4}}));
  // The message carries no score, so the new value has to be in the game data before it is sent.
  LevelManager::Instance().gameData->totalScore = 2500;
  Send(NotiConst::UPDATE_SCORE);
  Send(NotiConst::GUIDE_STATE_CHANGED, true);
  GameData& game = *LevelManager::Instance().gameData;
  game.targetCount[0] = 0;
  Send(NotiConst::ITEM_DESTROY, static_cast<Item*>(nullptr));  // ignored: no item
  game_.Advance(2);

  // The returned page is dropped and the checks go on through `hud`, which works because a second
  // show reuses the same page object.
  ShowHud(FixtureLevel(2, {{0, 2, 9}}));
  EXPECT_EQ(TextAt(hud, "ScoreBoard/LevelNum"), "2");
  EXPECT_EQ(TextAt(hud, "ScoreBoard/Score/ScoreText"), "0");
  EXPECT_EQ(At(hud, "ScoreBoard/Slider/SliderBar/slider/FillArea").GetComponent<rt::Image>()->fillAmount(), 0);
  for (int k = 1; k <= 3; ++k) {
    const std::string star = "ScoreBoard/Slider/SliderBar/Stars/star" + std::to_string(k);
    EXPECT_FALSE(ActiveAt(hud, star + "/show")) << k;
    EXPECT_FALSE(ActiveAt(hud, star + "/effect_star")) << k;
  }
  EXPECT_FALSE(ActiveAt(hud, "Banner/BannerMask"));
  EXPECT_FALSE(ActiveAt(hud, "ScoreBoard/BoardMask"));
  EXPECT_EQ(TextAt(hud, Slot(1, "Text")), "9");
  // Slot 2 was in use on the first level, so this also proves that a slot is switched off again.
  EXPECT_FALSE(ActiveAt(hud, Slot(2)));
}

TEST_F(GamePlayPageTest, ScoreBoardAndBannerSlideInToTheirRestingPlaces) {
  struct Case {
    bool adsRemoved;
    float bannerY;
  };
  for (const Case& c : {Case{false, 110}, Case{true, GamePlayPage::BANNER_NO_ADS_Y}}) {
    SCOPED_TRACE(c.adsRemoved);
    // Forgetting the pages makes this case build a new one. A reused page would keep the banner
    // place of the case before, as the next test shows.
    BRUIPage::ResetRegistry();
    // This has to come before the show, because the page settles the banner's resting place when
    // it is made.
    InitScript::SetRemoveAds(c.adsRemoved);
    GamePlayPage& hud = ShowHud(FixtureLevel(1));
    EXPECT_EQ(Rect(hud, "ScoreBoard").anchoredPosition().y, GamePlayPage::SCORE_BOARD_START_Y);
    EXPECT_EQ(Rect(hud, "Banner").anchoredPosition().y, GamePlayPage::BANNER_START_Y);
    // A look at the middle of the slide: the score board must already be below its start.
    game_.Advance(0.35f);
    EXPECT_LT(Rect(hud, "ScoreBoard").anchoredPosition().y, GamePlayPage::SCORE_BOARD_START_Y);
    // At 0.75 s in total the slide is over. The comparison is exact, so the slide must end on its
    // target and not merely near it.
    game_.Advance(0.4f);
    EXPECT_EQ(Rect(hud, "ScoreBoard").anchoredPosition(), (rt::Vec2{0, 0}));
    EXPECT_EQ(Rect(hud, "Banner").anchoredPosition(), (rt::Vec2{0, c.bannerY}));
  }
}

TEST_F(GamePlayPageTest, AdsRemovedDuringTheRunDoNotMoveTheBanner) {
  GamePlayPage& hud = ShowHud(FixtureLevel(1));
  // The change comes after the page was made, so the second show still brings the banner to 110,
  // the place with ads.
  InitScript::SetRemoveAds(true);
  ShowHud(FixtureLevel(2));
  game_.Advance(0.8f);
  EXPECT_EQ(Rect(hud, "Banner").anchoredPosition().y, 110);
}

// The cross gets no stock here, so its button starts with the badge while the other two show their
// numbers.
TEST_F(GamePlayPageTest, BoosterButtonsShowTheStockOrTheBuyBadge) {
  InitScript::AddProp(PropType::HAMMER, 3);
  InitScript::AddProp(PropType::COLORFUL, 12);
  GamePlayPage& hud = ShowHud(FixtureLevel(1));
  EXPECT_EQ(TextAt(hud, std::string(kHammer) + "/num/Text"), "3");
  EXPECT_FALSE(ActiveAt(hud, std::string(kHammer) + "/add"));
  EXPECT_TRUE(ActiveAt(hud, std::string(kCross) + "/add"));
  EXPECT_EQ(TextAt(hud, std::string(kColorful) + "/num/Text"), "12");

  // A spent booster keeps its last number under the badge; a bought one shows its count.
  ASSERT_TRUE(PropManager::SpendProp(PropType::HAMMER));
  // Spending took the stock from 3 to 2, and this takes the last two. The label still reads 2
  // below because an empty stock raises the badge without writing a 0.
  InitScript::AddProp(PropType::HAMMER, -2);
  InitScript::AddProp(PropType::CROSS, 3);
  // The page takes up the changed stock on this message.
  Send(NotiConst::PROP_COUNT_CHANGE);
  EXPECT_TRUE(ActiveAt(hud, std::string(kHammer) + "/add"));
  EXPECT_EQ(TextAt(hud, std::string(kHammer) + "/num/Text"), "2");
  EXPECT_FALSE(ActiveAt(hud, std::string(kCross) + "/add"));
  EXPECT_EQ(TextAt(hud, std::string(kCross) + "/num/Text"), "3");
}

class BoosterTest : public GamePlayPageTest {
 protected:
  BoosterTest() {
    // The tests reach the booster state through PropManager::Instance(), so the scene needs an
    // object that carries the component.
    game_.scene().CreateObject("GameScreen").AddComponent<PropManager>();
    // The cross is left out on purpose: the store test needs a booster without stock.
    InitScript::AddProp(PropType::HAMMER, 2);
    InitScript::AddProp(PropType::COLORFUL, 1);
    // The journal listens to these two names, so an empty journal means that neither message was
    // sent.
    journal.Listen({std::string(NotiConst::PROP_USING_STATE_CHANGE), std::string(NotiConst::PROP_BUTTON_CLICK)});
  }
};

TEST_F(BoosterTest, ClickArmsTheBoosterAboveTheMaskAndAgainDisarms) {
  GamePlayPage& hud = ShowHud(FixtureLevel(1));
  // The banner must be at rest, or its slide would move the button between the two measurements of
  // its place.
  game_.Advance(0.8f);
  // Kept as a reference because an armed button leaves the banner, and kHammer would no longer
  // lead to it.
  rt::GameObject& hammer = At(hud, kHammer);
  const rt::Vec2 onScreen = ScreenPointOf(hammer);

  TapUI(hammer);
  EXPECT_EQ(journal.props, std::vector<PropType>{PropType::HAMMER});
  EXPECT_TRUE(hud.usingProp());
  EXPECT_TRUE(ActiveAt(hud, "MaskPanel"));
  // The button moves to the page root as the last child, which puts it above the mask, where the
  // second tap can reach it.
  EXPECT_EQ(hammer.parent(), hud.gameObject());
  EXPECT_EQ(hammer.GetSiblingIndex(), hud.gameObject()->childCount() - 1) << "drawn above the mask";
  // The new parent must not shift the button on the screen.
  EXPECT_NEAR(ScreenPointOf(hammer).x, onScreen.x, 0.01f);
  EXPECT_NEAR(ScreenPointOf(hammer).y, onScreen.y, 0.01f);

  TapUI(hammer);
  // The journal keeps growing, so the list holds both taps: HAMMER for arming, then NONE for
  // disarming.
  EXPECT_EQ(journal.props, (std::vector<PropType>{PropType::HAMMER, PropType::NONE}));
  EXPECT_FALSE(hud.usingProp());
  EXPECT_FALSE(ActiveAt(hud, "MaskPanel"));
  EXPECT_EQ(hammer.parent(), &At(hud, "Banner/hammer"));
  EXPECT_EQ(clicks(), 2);
}

TEST_F(BoosterTest, WithoutStockTheStoreIsAskedForInsteadOfArming) {
  GamePlayPage& hud = ShowHud(FixtureLevel(1));
  game_.Advance(0.8f);
  TapUI(At(hud, kCross));
  EXPECT_EQ(journal.Count(NotiConst::PROP_BUTTON_CLICK), 1u);
  // One entry means that the click message named the cross and no change of the armed booster
  // followed it.
  EXPECT_EQ(journal.props, std::vector<PropType>{PropType::CROSS});
  EXPECT_FALSE(hud.usingProp());
  EXPECT_EQ(clicks(), 1);
}

TEST_F(BoosterTest, OutsidePlayTheButtonsOnlyClick) {
  GamePlayPage& hud = ShowHud(FixtureLevel(1));
  game_.Advance(0.8f);
  LevelManager::Instance().SetGameState(GameState::NONE);
  // The pause path is wrapped in a string_view because the elements of a braced list in a
  // range-for must share one type.
  for (std::string_view button : {kHammer, kCross, kColorful, std::string_view("Banner/Button-Pause")}) {
    TapUI(At(hud, button));
  }
  EXPECT_TRUE(journal.names.empty());
  EXPECT_FALSE(hud.usingProp());
  EXPECT_EQ(clicks(), 3) << "the pause button is silent";
}

// An armed booster blocks both ways to the pause page. A paused game or a hidden HUD blocks the
// back key alone.
TEST_F(BoosterTest, PauseAndTheBackKeyOpenThePausePageOnlyInPlayWithoutAnArmedBooster) {
  struct Case {
    const char* name;
    bool armed;
    bool paused;
    bool hidden;
    bool pauseOpens;  // the pause button opens the pause page, with its click sound
    bool backOpens;   // and so does the back key
  };
  const Case cases[] = {
      {"in play", false, false, false, true, true},
      {"booster armed", true, false, false, false, false},
      {"paused", false, true, false, true, false},
      {"hud hidden", false, false, true, true, false},
  };
  // A page that was hidden can still be found, so the lambda asks for its active state as well as
  // for null.
  const auto pauseShowing = [] {
    const BRUIPage* pause = BRUIPage::FindPage(FullClassName<GamePausePage>());
    return pause != nullptr && pause->gameObject()->activeSelf();
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (bool byBack : {false, true}) {
      SCOPED_TRACE(byBack ? "back key" : "pause button");
      // Showing the HUD again on each pass undoes the Hide of the pass before.
      GamePlayPage& hud = ShowHud(FixtureLevel(1));
      if (c.armed) PropManager::Instance()->SetUsingProp(PropType::COLORFUL);
      LevelManager::Instance().m_IsPause = c.paused;
      if (c.hidden) hud.Hide();
      // The click count runs on through the passes, so the difference is what gets compared.
      const int before = clicks();
      if (byBack) {
        Send(NotiConst::ON_BACK_PRESS);
      } else {
        // The handler is called directly, so its own conditions are tested even where the HUD is
        // hidden or the mask covers the button.
        hud.OnPuaseClick();
      }
      const bool opens = byBack ? c.backOpens : c.pauseOpens;
      EXPECT_EQ(pauseShowing(), opens);
      EXPECT_EQ(clicks() - before, opens ? 1 : 0);
      if (BRUIPage* pause = BRUIPage::FindPage(FullClassName<GamePausePage>())) pause->Hide();
      // Together with the Hide above this returns to the start state; a pause page left open would
      // make the next pass see it as opened.
      PropManager::Instance()->SetUsingProp(PropType::NONE);
    }
  }
}

TEST_F(GamePlayPageTest, MovesShowAtOnceAndTheTextBounces) {
  GamePlayPage& hud = ShowHud(FixtureLevel(1));
  GameData& game = *LevelManager::Instance().gameData;
  game.remainStep = 17;
  Send(NotiConst::UPDATE_MOVES, &game);
  EXPECT_EQ(TextAt(hud, "ScoreBoard/Move/MoveText"), "17");
  const rt::Transform& text = At(hud, "ScoreBoard/Move/MoveText").transform();
  // The bounce has two halves of equal length: up to 1.2, then back to 1. The wider tolerance here
  // allows for a frame that falls just beside the peak.
  game_.Advance(GamePlayPage::MOVES_BOUNCE_TIME);
  EXPECT_NEAR(text.localScale().x, 1.2f, 0.02f);
  game_.Advance(GamePlayPage::MOVES_BOUNCE_TIME);
  EXPECT_NEAR(text.localScale().x, 1.0f, 1e-4f);
}

TEST_F(GamePlayPageTest, TutorialStepsDimTheBannerAndTheScoreBoard) {
  GamePlayPage& hud = ShowHud(FixtureLevel(1));
  Send(NotiConst::GUIDE_STATE_CHANGED, true);
  EXPECT_TRUE(ActiveAt(hud, "Banner/BannerMask"));
  EXPECT_TRUE(ActiveAt(hud, "ScoreBoard/BoardMask"));
  const rt::GameObject& mask = At(hud, "Banner/BannerMask");
  // The mask must be the banner's last child to be drawn over the buttons.
  EXPECT_EQ(mask.GetSiblingIndex(), mask.parent()->childCount() - 1);
  Send(NotiConst::GUIDE_STATE_CHANGED, false);
  EXPECT_FALSE(ActiveAt(hud, "Banner/BannerMask"));
  EXPECT_FALSE(ActiveAt(hud, "ScoreBoard/BoardMask"));
}

}  // namespace
}  // namespace screens_test
