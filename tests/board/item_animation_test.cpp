// The named item animations: how long each takes, whether the engine waits, and what completes.
#include <gtest/gtest.h>

#include <cmath>

#include "board/animation_name.h"
#include "board/board_fixture.h"
#include "board/do_move_data.h"

namespace board_test {
namespace {

class Animations : public BoardTest {};

TEST_F(Animations, DurationsWaitsAndCompletions) {
  struct Case {
    std::string_view name;
    float seconds;  // until completion
    bool engineWaits;
    bool runsAction;
    bool effect;  // the synthesis sparkle
  };
  // Each row is checked on its own fresh board. The seconds include any delay before the motion
  // starts, as with MOVE_TO_SQUARE and its 0.15 s wait.
  const Case cases[] = {
      {AnimationName::CHANGE_TO_SUDOKU, 0.3f, true, true, true},
      {AnimationName::CHANGE_TO_COLORFUL, 1.0f, true, true, true},
      {AnimationName::CHANGE_TO_VIRUS, 0.5f, true, true, false},
      {AnimationName::MOVE_TO_UP, 0.3f, true, true, false},
      {AnimationName::MOVE_TO_DOWN, 0.3f, true, true, false},
      {AnimationName::MOVE_TO_LEFT, 0.3f, true, true, false},
      {AnimationName::MOVE_TO_RIGHT, 0.3f, true, true, false},
      {AnimationName::MOVE_TO_SQUARE, 0.65f, true, true, false},
      {AnimationName::SHOW, 0.6f, false, true, false},
  };
  for (const Case& c : cases) {
    app.scene().Clear();
    effects->attached.clear();
    // The stone under test is in the centre, so there is a square on each side for the four
    // one-cell moves.
    Build(Sketch{.middle = {"3 3 3", "3 3 3", "3 3 3"}});
    MiddleItem& stone = *Middle(1, 1);
    // Set explicitly so that a change to TWEENING can only come from the animation just below.
    level().SetGameState(GameState::PLAYING);
    int completions = 0;
    stone.PlayAnimation(c.name, [&completions] { ++completions; });
    EXPECT_TRUE(stone.tweening) << c.name;
    EXPECT_EQ(level().GameState(), c.engineWaits ? GameState::TWEENING : GameState::PLAYING) << c.name;
    EXPECT_EQ(effects->attached.size(), c.effect ? 1u : 0u) << c.name;
    // Checks 0.05 s either side of the expected end: for 0.3 s that is 0.25 s and 0.35 s. The
    // margin is about three frames, enough to absorb the rounding to whole frames.
    Wait(c.seconds - 0.05f);
    EXPECT_EQ(completions, 0) << c.name;
    EXPECT_TRUE(stone.tweening) << c.name;
    Wait(0.1f);
    EXPECT_EQ(completions, 1) << c.name;
    EXPECT_FALSE(stone.tweening) << c.name;
  }
}

TEST_F(Animations, ChangeToStripeNeverRunsItsAction) {
  Build(Sketch{.middle = {"1/2"}});
  MiddleItem& stripe = *Middle(0, 0);
  // A state other than PLAYING or TWEENING, so any write by the animation would show.
  level().SetGameState(GameState::DESTROYING);
  bool ran = false;
  stripe.PlayAnimation(AnimationName::CHANGE_TO_STRIPE, [&ran] { ran = true; });
  EXPECT_TRUE(stripe.tweening);
  EXPECT_EQ(level().GameState(), GameState::DESTROYING) << "the engine does not wait for it";
  EXPECT_EQ(effects->attached, std::vector<std::string>{"effect_synthetise"});
  // In the middle of the growth, when both the larger scale and the negative turn are visible.
  Wait(0.15f);
  EXPECT_GT(stripe.transform().localScale().x, stripe.originalScale.x) << "growing";
  EXPECT_LT(stripe.transform().localRotation(), 0.0f) << "turning";
  // At 0.35 s the piece is released. The further second lets the remaining motion settle, and the
  // action must still not have run by then.
  Wait(0.2f);
  EXPECT_FALSE(stripe.tweening) << "free once it has grown";
  Wait(1.0f);
  EXPECT_FALSE(ran);
  EXPECT_NEAR(stripe.transform().localScale().x, stripe.originalScale.x, 1e-4);
  EXPECT_NEAR(stripe.transform().localRotation(), 0.0f, 1e-3);
}

TEST_F(Animations, MovesGoOneCellFromTheSquareOrBackToIt) {
  Build(Sketch{.middle = {"_ _ _", "_ 3 _", "_ _ _"}});
  MiddleItem& stone = *Middle(1, 1);
  const rt::Vec3 home = At(1, 1).transform().position();
  // Played without an action, which is allowed. The move alone is measured, against the centre of
  // the square.
  stone.PlayAnimation(AnimationName::MOVE_TO_LEFT);
  Wait(0.35f);
  EXPECT_NEAR(stone.transform().position().x, home.x - Square::CELL_PITCH, 1e-4);
  // Ties the constant to the built board: one pitch is the distance between neighbouring squares.
  EXPECT_NEAR(Square::CELL_PITCH, At(1, 1).transform().position().x - At(1, 0).transform().position().x, 1e-4);
  stone.PlayAnimation(AnimationName::MOVE_TO_SQUARE);
  Wait(0.1f);
  EXPECT_NEAR(stone.transform().position().x, home.x - Square::CELL_PITCH, 1e-4) << "waits 0.15 s";
  // Brings the total to 0.7 s, just past the 0.65 s the animation needs with its wait.
  Wait(0.6f);
  EXPECT_NEAR(stone.transform().position().x, home.x, 1e-4);
  stone.MoveToSquare(At(1, 2));
  Wait(0.22f);
  EXPECT_NEAR(stone.transform().position().x, At(1, 2).transform().position().x, 1e-4) << "a 0.2 s bounce";
}

TEST_F(Animations, ShowGrowsFromNothingWithAFullTurn) {
  Build(Sketch{.middle = {"3"}});
  MiddleItem& stone = *Middle(0, 0);
  stone.PlayAnimation(AnimationName::SHOW);
  EXPECT_EQ(stone.transform().localScale().x, 0.0f);
  // Still inside the 0.2 s delay, so the scale must be exactly zero. The next wait brings the
  // total to 0.65 s, past the 0.6 s end.
  Wait(0.15f);
  EXPECT_EQ(stone.transform().localScale().x, 0.0f) << "waits 0.2 s";
  Wait(0.5f);
  EXPECT_NEAR(stone.transform().localScale().x, stone.originalScale.x, 1e-4);
  // A full turn may end at 0, 360 or -360 degrees; adding 360 and taking the remainder turns all
  // three into 0.
  EXPECT_NEAR(std::fmod(stone.transform().localRotation() + 360.0f, 360.0f), 0.0f, 1e-2);
}

TEST_F(Animations, BoomAwayPushesAndComesBack) {
  Build(Sketch{.middle = {"3"}});
  MiddleItem& stone = *Middle(0, 0);
  const rt::Vec3 start = stone.transform().position();
  // Strength 8 along x gives a peak offset of 8 * 0.0625 = 0.5 at about 0.16 s. The data is passed
  // by pointer and lives as long as the test, so it outlasts the animation.
  const DoMoveData push{.dir = {1, 0, 0}, .strength = 8};
  int completions = 0;
  stone.PlayAnimation(AnimationName::BE_BOOM_AWAY, [&completions] { ++completions; }, &push);
  Wait(0.16f);
  EXPECT_NEAR(stone.transform().position().x, start.x + 8 * 0.0625f, 1e-3);
  // About 0.51 s in total, by which time the stone is back and the action has run exactly once.
  Wait(0.35f);
  EXPECT_NEAR(stone.transform().position().x, start.x, 1e-4);
  EXPECT_EQ(completions, 1);
}

TEST_F(Animations, UnknownNamesAndMissingDataPlayNothing) {
  Build(Sketch{.middle = {"3"}});
  MiddleItem& stone = *Middle(0, 0);
  bool ran = false;
  stone.PlayAnimation("Dance", [&ran] { ran = true; });
  // The push animation needs its move data. Without it nothing starts and the action is dropped,
  // just as for the unknown name above.
  stone.PlayAnimation(AnimationName::BE_BOOM_AWAY, [&ran] { ran = true; });
  stone.PlayAnimation(AnimationName::SHOW_TIPS, [&ran] { ran = true; });
  EXPECT_FALSE(stone.tweening);
  // Waits so that an action which was merely delayed would be caught as well.
  Wait(1.0f);
  EXPECT_FALSE(ran);
}

TEST_F(Animations, HintsPulseUntilStopped) {
  Build(Sketch{.middle = {"0/1"}});
  MiddleItem& piece = *Middle(0, 0);
  Wait(0.7f);  // the piece's own "Show" has ended
  piece.ShowTips();
  Wait(1.9f);
  EXPECT_NEAR(piece.transform().localScale().x, piece.originalScale.x, 1e-5) << "the pulse waits 2 s";
  // At 2.5 s the pulse is under way. The absolute difference accepts a scale above or below the
  // original.
  Wait(0.6f);
  EXPECT_GT(std::abs(piece.transform().localScale().x - piece.originalScale.x), 1e-4);
  // The scale is restored at once, not eased back, hence the exact comparison. The 3 s after it
  // are longer than the pulse's own pause, so a pulse that was still scheduled would show.
  piece.StopTips();
  EXPECT_EQ(piece.transform().localScale(), piece.originalScale);
  Wait(3.0f);
  EXPECT_EQ(piece.transform().localScale(), piece.originalScale);
}

}  // namespace
}  // namespace board_test
