// The win page: its frame, the star reveal with its timings and sounds, the arrow on the first
// levels, the follow-up offers, and where each button leads.
#include "ui/screens/game_win_page.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/noti_const.h"
#include "engine/game_data.h"
#include "platform/native_bridge.h"
#include "platform/progress_link.h"
#include "platform/recording_native_bridge.h"
#include "progress/hot_sale_helper.h"
#include "progress/init_script.h"
#include "progress/progress_platform.h"
#include "runtime/audio/audio.h"
#include "ui/framework/page_catalog.h"
#include "ui/screens/screens_fixture.h"

namespace screens_test {
namespace {

// The whole reveal of three stars: its start, three stars and the three buttons.
constexpr float kRevealTime = GameWinPage::REVEAL_DELAY + 4 * GameWinPage::REVEAL_STEP + 2 * GameWinPage::BUTTON_GAP +
                              GameWinPage::POP_TIME;
// The extra 0.05 s carries the clock past the end of the fade, so what follows a hide has happened
// by the time of the check.
constexpr float kFade = BRUIPage::HIDE_TIME + 0.05f;
// Has to reach at least 45, the highest level number that a test below names.
constexpr int32_t kLevels = 50;

class GameWinPageTest : public ScreensTest {
 protected:
  // The level files are written before InitScript::Init runs. The bridge and the progress link are
  // already in place by then, because members are built before the constructor's body.
  GameWinPageTest() {
    journal.Listen({std::string(NotiConst::START_GAME)});
    for (int32_t level = 1; level <= kLevels; ++level) WriteLevel(FixtureLevel(level));
    InitScript::Init();
  }

  // Level `level` won with `score` points, the levels before it won already; the win is recorded and
  // the page shows, as the engine does it.
  GameWinPage& Win(int32_t level, int32_t score) {
    // The score goes into the game data before the show, since the page counts up to it and picks
    // the stars from it.
    Play(FixtureLevel(level)).gameData->totalScore = score;
    // Starts at the current level, so on fresh progress Win(5, ...) records levels 1 to 5. If
    // progress is already past `level`, the loop records nothing and the page simply shows again.
    for (int32_t won = InitScript::GetCurrentLevel(); won <= level; ++won) {
      InitScript::LevelComplete({.level = won, .starCount = 1, .score = score});
    }
    return *BRUIPage::ShowPage<GameWinPage>();
  }
  // The two frames have children of the same names, so a path has to begin with the frame in use.
  static std::string Frame(const GameWinPage& page) { return page.currentFrame() == 0 ? "Frame" : "Frame-adv"; }
  // Adds up the active "show" children; a true counts as 1.
  static int LitStars(const GameWinPage& page) {
    int lit = 0;
    for (int k = 1; k <= 3; ++k) lit += ActiveAt(page, Frame(page) + "/Stars/Star" + std::to_string(k) + "/show");
    return lit;
  }
  // The order is retry, next, close, and the expected lists must follow it.
  static std::vector<bool> Buttons(const GameWinPage& page) {
    return {ActiveAt(page, Frame(page) + "/Button-retry"), ActiveAt(page, Frame(page) + "/Button-next"),
            ActiveAt(page, Frame(page) + "/Button-close")};
  }
  // Seconds after `from` of each play of `path`, to a tenth.
  std::vector<double> PlayedAt(std::string_view path, double from) {
    std::vector<double> times;
    for (const rt::PlayRecord& play : game_.Sounds()) {
      // Plays before `from` belong to earlier cases. Rounding to a tenth hides the frame step:
      // 1.4167 becomes 14 / 10, the same double as the literal 1.4, so the lists can be compared
      // exactly.
      if (play.path == path && play.time >= from) times.push_back(std::round((play.time - from) * 10) / 10);
    }
    return times;
  }
  // Looks inside the frame, so it cannot find a next button that the arrow has lifted out to the
  // page root.
  void Press(const GameWinPage& page, std::string_view button) { TapUI(At(page, Frame(page) + "/" + std::string(button))); }

  RecordingNativeBridge bridge_;

 private:
  // Declared after bridge_, so it is destroyed before it and the bridge outlives its use.
  ScopedNativeBridge scopedBridge_{bridge_};
  ScopedProgressPlatform scopedLink_{ProgressLink()};
};

TEST_F(GameWinPageTest, StarsComeOneByOneWithTheirSoundsThenTheButtonsPopIn) {
  const struct {
    int32_t score;
    int stars;
  } cases[] = {{1500, 1}, {2500, 2}, {3200, 3}, {400, 1}};  // below the first threshold: one star all the same
  for (const auto& c : cases) {
    SCOPED_TRACE(c.score);
    // Taken before the page shows, because the list of sounds still holds those of the earlier
    // cases.
    const double shown = game_.app().time().elapsedUnscaled();
    GameWinPage& page = Win(4, c.score);
    EXPECT_EQ(TextAt(page, "Frame/diban/Level/LevelText"), "Level 4");
    EXPECT_EQ(game_.app().Get<rt::Audio>().musicPath(), GameWinPage::MUSIC_WIN);
    EXPECT_EQ(Buttons(page), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(LitStars(page), 0);
    EXPECT_TRUE(page.IsAnimating());

    // kRevealTime is reckoned for three stars, so it also covers the shorter reveals of one and
    // two.
    game_.Advance(kRevealTime + 0.1f);
    EXPECT_EQ(LitStars(page), c.stars);
    EXPECT_EQ(Buttons(page), (std::vector<bool>{true, true, true}));
    EXPECT_EQ(TextAt(page, "Frame/diban/ScoreText"), std::to_string(c.score)) << "the score has counted up";
    EXPECT_FALSE(page.IsAnimating());

    // Stars at 0.8, 1.4 and 2.0 s; the third rings like the first.
    EXPECT_EQ(PlayedAt(GameWinPage::SOUND_STAR1, shown),
              c.stars == 3 ? (std::vector<double>{0.8, 2.0}) : (std::vector<double>{0.8}));
    EXPECT_EQ(PlayedAt(GameWinPage::SOUND_STAR2, shown),
              c.stars >= 2 ? (std::vector<double>{1.4}) : (std::vector<double>{}));
    page.Hide();
  }
}

TEST_F(GameWinPageTest, TheAdFrameIsUsedOnlyWhenANativeAdIsThereAndNoOfferOrPromptIsDue) {
  const struct {
    const char* what;
    int32_t level;
    bool native;
    size_t frame;
  } cases[] = {{"no native ad", 4, false, 0}, {"a native ad", 4, true, 1}, {"the rating level", 7, true, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Requests add up over the cases, so they are dropped to count those of this show alone.
    bridge_.ClearRequests();
    // The answer must be ready before Win, because the page chooses its frame while it shows.
    bridge_.Answer(RecordingNativeBridge::Query::HasNative, c.native);
    GameWinPage& page = Win(c.level, 2500);
    EXPECT_EQ(page.currentFrame(), c.frame);
    EXPECT_TRUE(ActiveAt(page, c.frame == 0 ? "Frame" : "Frame-adv"));
    EXPECT_FALSE(ActiveAt(page, c.frame == 0 ? "Frame-adv" : "Frame"));
    // The frame index doubles as the expected count: frame 0 asks for no native ad, frame 1 asks
    // once.
    EXPECT_EQ(bridge_.RequestsWithId(SDKID::showWinNative).size(), c.frame);
    page.Hide();
  }
}

TEST_F(GameWinPageTest, OnTheFirstTwoLevelsAnArrowPointsAtNextAboveTheMask) {
  for (int32_t level : {1, 2, 3}) {
    SCOPED_TRACE(level);
    GameWinPage& page = Win(level, 2500);
    // Fetched before the reveal, because on a taught level the button then leaves "Frame" and this
    // path would fail.
    rt::GameObject& next = At(page, "Frame/Button-next");
    rt::GameObject& arrow = At(page, "arrow");
    game_.Advance(kRevealTime);
    const bool taught = level <= 2;
    EXPECT_EQ(At(page, "MaskPanel").activeSelf(), taught);
    EXPECT_EQ(arrow.activeSelf(), taught);
    if (taught) {
      EXPECT_EQ(next.parent(), page.gameObject()) << "above the mask, where it can be pressed";
      // As a child of the button the arrow goes wherever the button goes.
      EXPECT_EQ(arrow.parent(), &next);
    }
    page.Hide();
  }
}

TEST_F(GameWinPageTest, NextAfterTheArrowPutsTheButtonBackAndStartsTheFollowingLevel) {
  GameWinPage& page = Win(1, 2500);
  game_.Advance(kRevealTime);
  // Searched directly under the page root, where the arrow step has put the button; Press would
  // look in the frame.
  rt::GameObject* next = page.gameObject()->Find("Button-next");
  ASSERT_NE(next, nullptr);
  TapUI(*next);
  EXPECT_FALSE(ActiveAt(page, "MaskPanel"));
  // Checked before the fade is run: the press itself has to return the button, or the next show
  // would miss it in its frame.
  EXPECT_NE(page.gameObject()->Find("Frame/Button-next"), nullptr) << "back in its frame";
  game_.Advance(kFade);
  EXPECT_EQ(journal.ints, std::vector<int32_t>{2});
  EXPECT_FALSE(page.isActive());
}

TEST_F(GameWinPageTest, NextGoesToTheFollowingLevelAndTheLastLevelIsPlayedAgain) {
  const int32_t last = InitScript::GetMaxLevel();
  // The lower level comes first because Win only records progress upwards. Level 5 leads to 6,
  // while the last level leads to itself.
  for (int32_t level : {5, last}) {
    SCOPED_TRACE(level);
    journal.ints.clear();
    GameWinPage& page = Win(level, 2500);
    game_.Advance(kRevealTime);
    Press(page, "Button-next");
    game_.Advance(kFade);
    EXPECT_EQ(journal.ints, std::vector<int32_t>{level == last ? last : level + 1});
  }
}

TEST_F(GameWinPageTest, OnlyTheFirstOfNextAndRetryPressedQuicklyIsTaken) {
  // From level 5, next starts 6 and retry starts 5, so the number sent tells which press was
  // taken.
  const struct {
    const char* first;
    const char* second;
    int32_t started;
  } cases[] = {{"Button-next", "Button-retry", 6}, {"Button-retry", "Button-next", 5}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.first);
    journal.ints.clear();
    GameWinPage& page = Win(5, 2500);
    game_.Advance(kRevealTime);
    // The three presses follow each other without an Advance, so the second and third meet a page
    // that is already leaving.
    Press(page, c.first);
    Press(page, c.second);
    Press(page, "Button-close");
    game_.Advance(kFade);
    EXPECT_EQ(journal.ints, std::vector<int32_t>{c.started});
    // The native ad must be hidden once, not once per press.
    EXPECT_EQ(bridge_.RequestsWithId(SDKID::hideNative).size(), 1u);
    bridge_.ClearRequests();
  }
}

TEST_F(GameWinPageTest, CloseLeavesForTheMapWithTheMenuMusic) {
  GameWinPage& page = Win(5, 2500);
  game_.Advance(kRevealTime);
  Press(page, "Button-close");
  game_.Advance(kFade);
  EXPECT_FALSE(page.isActive());
  // Closing sends no START_GAME, which is what sets it apart from next and retry.
  EXPECT_TRUE(journal.ints.empty());
  EXPECT_EQ(game_.app().Get<rt::Audio>().musicPath(), GameWinPage::MUSIC_MENU);
}

TEST_F(GameWinPageTest, TheRatingPromptTakesTheFirstNextOnceAfterItsLevels) {
  std::vector<std::string> shown;
  // This entry takes the place of the real prompt: it notes the request and returns null, so no
  // page is built.
  PageCatalog::Add("RatePage", [&shown]() -> BRUIPage* {
    shown.push_back("RatePage");
    return nullptr;
  });
  GameWinPage& page = Win(7, 2500);
  game_.Advance(kRevealTime);
  Press(page, "Button-next");
  game_.Advance(kFade);
  EXPECT_EQ(shown.size(), 1u);
  EXPECT_TRUE(page.isActive()) << "the page stays under the prompt";
  EXPECT_TRUE(journal.ints.empty());
  // Asking once uses the prompt up for this level, which is why the second press below goes
  // straight on to level 8.
  EXPECT_FALSE(InitScript::CheckShowRate(7));

  Press(page, "Button-next");
  game_.Advance(kFade);
  EXPECT_EQ(shown.size(), 1u);
  EXPECT_EQ(journal.ints, std::vector<int32_t>{8});
  // The entry holds a reference to the local `shown`, so it must be gone from the catalog before
  // the test returns.
  PageCatalog::Clear();
}

TEST_F(GameWinPageTest, AfterTheRevealTheTimedOfferOrElseTheAdRemovalFollows) {
  std::vector<std::string> shown;
  for (const char* name : {"NewComerPackagePage", "RemoveADPage"}) {
    // `name` is copied because it changes with the loop, while `shown` is shared by reference so
    // that both entries write to one list in order.
    PageCatalog::Add(name, [&shown, name]() -> BRUIPage* {
      shown.emplace_back(name);
      return nullptr;
    });
  }
  const struct {
    int32_t level;
    std::vector<std::string> follows;
  } cases[] = {
      {5, {}},                         // before level 15 neither
      {16, {"RemoveADPage"}},          // no win after 15 counted yet: 0 is a multiple of 5
      {45, {"NewComerPackagePage"}},   // the first win of a milestone level: the timed offer alone
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    shown.clear();
    GameWinPage& page = Win(c.level, 2500);
    // A win with two stars has not brought up its buttons at this point, so an offer here would
    // come too early.
    game_.Advance(GameWinPage::REVEAL_DELAY + 2 * GameWinPage::REVEAL_STEP);
    EXPECT_TRUE(shown.empty()) << "not before the buttons";
    game_.Advance(kRevealTime);
    EXPECT_EQ(shown, c.follows);
    // The sale must be running after the win on level 45 and on neither of the levels before it.
    EXPECT_EQ(HotSaleHelper::HasTimeLimitSale(), c.level == 45);
    page.Hide();
  }
  // The catalog entries refer to `shown` and may not outlive it.
  PageCatalog::Clear();
}

}  // namespace
}  // namespace screens_test
