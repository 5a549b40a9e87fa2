// A whole game on a headless run with the shipped content: started as the desktop program starts
// it, played by taps at the squares where the main camera shows them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "app/global_delegate.h"
#include "board/square.h"
#include "engine/game_data.h"
#include "engine/level_guide_manager.h"
#include "engine/level_manager.h"
#include "levels/game_enums.h"
#include "progress/init_script.h"
#include "progress/progress_state.h"
#include "runtime/backend/headless/headless_app.h"
#include "runtime/core/game_object.h"
#include "runtime/input/input.h"
#include "runtime/render/camera.h"
#include "runtime/resources/resources.h"
#include "runtime/ui/canvas.h"
#include "runtime/ui/rect_transform.h"
#include "runtime/ui/text.h"
#include "session/program.h"
#include "session/program_requests.h"
#include "ui/framework/brui_page.h"
#include "ui/framework/brui_root.h"
#include "ui/framework/class_name.h"
#include "ui/screens/game_failed_page.h"
#include "ui/screens/game_free_page.h"
#include "ui/screens/game_play_page.h"
#include "ui/screens/game_win_page.h"
#include "ui/screens/target_page.h"
#include "support/source_tree.h"

namespace {

namespace fs = std::filesystem;
using namespace Tessera;

using rt::testing::ShippedResources;

// Each test gets its own headless run and its own Program. It taps through game_ or calls the
// session's requests, then advances game time until the state it needs appears. The lookup helpers
// throw when something is not there, which fails the test instead of dereferencing null.
class WholeGameTest : public ::testing::Test {
 protected:
  WholeGameTest() {
    rt::Resources::SetRoot(ShippedResources());
    // Progress is reset before the Program is created, so that a win stored by one test does not
    // carry over into the start of the next.
    ResetProgressState();
    session_ = std::make_unique<Program>();
    // An ASSERT cannot stand in a constructor because it returns, so a failed start is only
    // recorded here and the test body still runs.
    EXPECT_TRUE(session_->RunUntilReady());
  }
  ~WholeGameTest() override {
    // The Program goes first, while game_ and the resource root are still in place; left to member
    // destruction, it would end after the root had been cleared.
    session_.reset();
    rt::Resources::SetRoot({});
  }

  static LevelManager& engine() { return LevelManager::Instance(); }

  // Starts the level and waits until the goal preview has gone by itself and play is possible.
  void StartAndWaitForPlay(int32_t level) {
    session_->StartLevel(level);
    // Nothing taps the preview away, so the limit of 10 has to cover its own running time. A
    // failed ASSERT leaves only this helper; the calling test goes on.
    ASSERT_TRUE(game_.AdvanceUntil([] { return engine().GameState() == GameState::PLAYING; }, 10))
        << "state " << static_cast<int>(engine().GameState());
  }

  Square& At(int32_t row, int32_t col) {
    Square* square = engine().GetSquare(row, col);
    if (square == nullptr) throw std::runtime_error("no square at " + std::to_string(row) + "," + std::to_string(col));
    return *square;
  }
  void TapSquare(int32_t row, int32_t col) { game_.TapWorld(At(row, col).transform().position()); }

  static const std::string& HudText(std::string_view path) {
    auto* hud = dynamic_cast<Bramble::UI::GamePlayPage*>(
        Bramble::UI::BRUIPage::FindPage(Bramble::UI::FullClassName<Bramble::UI::GamePlayPage>()));
    if (hud == nullptr || !hud->isActive()) throw std::runtime_error("the HUD does not show");
    rt::GameObject* found = hud->gameObject()->Find(path);
    const rt::Text* text = found != nullptr ? found->GetComponent<rt::Text>() : nullptr;
    if (text == nullptr) throw std::runtime_error("no text at " + std::string(path));
    return text->text;
  }

  // The lowest and highest screen row of a HUD element (x: bottom, y: top).
  static rt::Vec2 ScreenEdgesOf(std::string_view path) {
    auto* hud = Bramble::UI::BRUIPage::FindPage(Bramble::UI::FullClassName<Bramble::UI::GamePlayPage>());
    rt::GameObject* found = hud != nullptr ? hud->gameObject()->Find(path) : nullptr;
    const rt::RectTransform* rect = found != nullptr ? found->GetComponent<rt::RectTransform>() : nullptr;
    if (rect == nullptr) throw std::runtime_error("no HUD element " + std::string(path));
    const auto corners = rect->GetWorldCorners();
    rt::Canvas& canvas = *Bramble::UI::BRUIRoot::Instance().Canvas();
    // Corners 0 and 2 are diagonally opposite, so their heights span the element: one reaching
    // from row 700 to row 790 gives {700, 790}.
    return {canvas.WorldToScreenPoint(corners[0]).y, canvas.WorldToScreenPoint(corners[2]).y};
  }

  // Taps the middle of the screen.
  void TapScreen() {
    // Read on each call because a test may change the size; 480 by 800 gives a tap at (240, 400).
    const rt::Vec2 size = game_.app().Get<rt::Input>().screenSize();
    game_.Tap(size / 2.0f);
  }
  template <Bramble::UI::PageClass T>
  static Bramble::UI::BRUIPage& ShownPage() {
    Bramble::UI::BRUIPage* page = Bramble::UI::BRUIPage::FindPage(Bramble::UI::FullClassName<T>());
    if (page == nullptr || !page->isActive()) throw std::runtime_error("the page does not show");
    return *page;
  }
  // Taps the middle of a page's child where the player sees it.
  void Press(const Bramble::UI::BRUIPage& page, std::string_view path) {
    const rt::GameObject* found = page.gameObject()->Find(path);
    const rt::RectTransform* rect = found != nullptr ? found->GetComponent<rt::RectTransform>() : nullptr;
    if (rect == nullptr) throw std::runtime_error("no " + std::string(path) + " on " + page.name());
    const auto corners = rect->GetWorldCorners();
    // The midpoint of two opposite corners is the centre whatever the pivot: (100, 200) and (300,
    // 260) give (200, 230).
    game_.Tap(Bramble::UI::BRUIRoot::Instance().Canvas()->WorldToScreenPoint((corners[0] + corners[2]) / 2.0f));
  }

  rt::HeadlessApp game_;
  std::unique_ptr<Program> session_;
};

TEST_F(WholeGameTest, LevelOnesGuidedSwapMakesALineAndUsesOneMove) {
  StartAndWaitForPlay(1);
  EXPECT_EQ(engine().data->level, 1);
  const int32_t moves = engine().data->moves;
  EXPECT_EQ(HudText("ScoreBoard/Move/MoveText"), std::to_string(moves));
  ASSERT_NE(LevelGuideManager::Instance(), nullptr);
  EXPECT_TRUE(LevelGuideManager::Instance()->guideing()) << "the first tutorial step shows";
  // Copied before the swap, because targetCount goes down as pieces are collected: from 10, a line
  // of three must leave 7 or less.
  const int32_t goalBefore = engine().gameData->targetCount.at(0);

  // The colour-0 piece at (2, 3) moves down next to (3, 1) and (3, 2).
  TapSquare(2, 3);
  // The first tap picks the piece and the second, on the neighbour below, asks for the swap;
  // colour 0 then fills (3, 1), (3, 2) and (3, 3).
  TapSquare(3, 3);
  // The counters are read only when the state is PLAYING again and nothing is falling, since
  // pieces that drop in can go on scoring.
  ASSERT_TRUE(game_.AdvanceUntil(
      [] { return engine().GameState() == GameState::PLAYING && engine().IsAllItemsFallFinish(); }, 10));
  EXPECT_EQ(engine().gameData->remainStep, moves - 1);
  // At most, not exactly: pieces that fall afterwards may form further lines of the same colour.
  EXPECT_LE(engine().gameData->targetCount.at(0), goalBefore - 3) << "the line counts for the goal";
  EXPECT_GT(engine().gameData->totalScore, 0);
  EXPECT_EQ(HudText("ScoreBoard/Move/MoveText"), std::to_string(moves - 1));
}

TEST_F(WholeGameTest, ATapEndsTheGoalPreviewAtOnce) {
  session_->StartLevel(2);
  ASSERT_TRUE(game_.AdvanceUntil([] { return Bramble::UI::BRUIPage::FindPage(
                                                 Bramble::UI::FullClassName<Bramble::UI::TargetPage>()) != nullptr; },
                                 2));
  game_.StepFrames(2);
  TapScreen();
  EXPECT_TRUE(game_.AdvanceUntil([] { return engine().GameState() == GameState::PLAYING; }, 1.5f))
      << "play begins well before the preview would have gone by itself";
}

// Every cell of a 9 × 9 board lies on the screen, between the HUD's score board and its banner.
TEST_F(WholeGameTest, TheLargestBoardFitsScreensOfEveryShape) {
  struct Screen {
    int width;
    int height;
  };
  for (const Screen screen : {Screen{480, 800}, Screen{360, 800}, Screen{800, 800}, Screen{1080, 2340}}) {
    SCOPED_TRACE(std::to_string(screen.width) + "x" + std::to_string(screen.height));
    // The size is set before the level starts, so that the layout measured below belongs to this
    // shape and not to the one before.
    game_.app().Get<rt::Input>().SetScreenSize(screen.width, screen.height);
    StartAndWaitForPlay(7);  // the HUD has slid in by then
    ASSERT_EQ(engine().maxRows(), 9);
    ASSERT_EQ(engine().maxCols(), 9);
    const float bannerTop = ScreenEdgesOf("Banner").y;
    const float scoreBoardBottom = ScreenEdgesOf("ScoreBoard").x;
    const rt::Vec2 size{static_cast<float>(screen.width), static_cast<float>(screen.height)};
    const rt::Camera& camera = *session_->mainCamera();
    // Half a pitch either way from the centre reaches a cell's edges, and two opposite corners are
    // enough for an upright rectangle: with a pitch of 1, a cell centred on (2, 3) is checked at
    // (1.5, 2.5) and (2.5, 3.5).
    const float half = Square::CELL_PITCH / 2;
    for (const Square* square : engine().GetAllSquares()) {
      const rt::Vec3 centre = square->transform().position();
      for (const rt::Vec3 corner : {centre + rt::Vec3{-half, -half, 0}, centre + rt::Vec3{half, half, 0}}) {
        const rt::Vec3 point = camera.WorldToScreenPoint(corner, size);
        EXPECT_GE(point.x, 0);
        EXPECT_LE(point.x, size.x);
        EXPECT_GE(point.y, bannerTop) << "above the banner";
        EXPECT_LE(point.y, scoreBoardBottom) << "below the score board";
      }
    }
  }
}

TEST_F(WholeGameTest, AWonLevelIsStoredAndItsPageGoesOnToTheNextLevel) {
  StartAndWaitForPlay(1);
  // The win is reported directly instead of being played. The checks below expect it to be stored
  // at once, with no frame in between.
  session_->requests().LevelComplete(1, 2, 3200);
  session_->requests().ShowPage(LevelManager::GAME_WIN_PAGE);
  EXPECT_EQ(InitScript::GetCurrentLevel(), 2);
  EXPECT_EQ(InitScript::GetStarCount(1), 2);
  Bramble::UI::BRUIPage& page = ShownPage<Bramble::UI::GameWinPage>();
  // Press aims at the button's current corners, so the page must have stopped moving first.
  ASSERT_TRUE(game_.AdvanceUntil([&] { return !page.IsAnimating(); }, 10));
  // Level 1 points at next with an arrow, above the mask, outside its frame.
  Press(page, "Button-next");
  // data is tested for null first because this is polled while one level gives way to the next.
  ASSERT_TRUE(game_.AdvanceUntil([] { return engine().data && engine().data->level == 2; }, 2));
  EXPECT_FALSE(page.isActive());
  EXPECT_TRUE(game_.AdvanceUntil([] { return engine().GameState() == GameState::PLAYING; }, 10));
}

TEST_F(WholeGameTest, ALostLevelOffersAContinueThenTheLossPagePlaysItAgain) {
  StartAndWaitForPlay(3);
  // Runs the moves out directly, so the closing check on remainStep can hold only if the retry
  // sets the count up again.
  engine().gameData->remainStep = 0;
  session_->requests().ShowPage("GameFreePage");
  Bramble::UI::BRUIPage& offer = ShownPage<Bramble::UI::GameFreePage>();
  ASSERT_TRUE(game_.AdvanceUntil([&] { return !offer.IsAnimating(); }, 5));
  Press(offer, "Frame/Button-close");
  Bramble::UI::BRUIPage* loss = nullptr;
  // The page is looked up again on each poll since it may not exist yet. The offer must also have
  // gone before the loss page is pressed.
  ASSERT_TRUE(game_.AdvanceUntil([&] {
    loss = Bramble::UI::BRUIPage::FindPage(Bramble::UI::FullClassName<Bramble::UI::GameFailedPage>());
    return loss != nullptr && loss->isActive() && !offer.isActive();
  }, 2));
  game_.StepFrames(1);
  Press(*loss, "Frame/Button-retry");
  ASSERT_TRUE(game_.AdvanceUntil([&] { return !loss->isActive(); }, 2));
  ASSERT_TRUE(game_.AdvanceUntil([] { return engine().GameState() == GameState::PLAYING; }, 10));
  EXPECT_EQ(engine().data->level, 3);
  EXPECT_EQ(engine().gameData->remainStep, engine().data->moves) << "a new game of the same level";
}

TEST_F(WholeGameTest, ButtonsAndPagesSound) {
  // Raises the click event itself, without a page or a tap. The ASSERT below guards back(), which
  // is undefined on an empty list.
  GlobalDelegate::OnButtonClick()();
  ASSERT_FALSE(game_.Sounds().empty());
  EXPECT_EQ(game_.Sounds().back().path, "Sounds/sound_button_clicked");
}

}  // namespace
