// Falling along a computed path and swapping, on the fixed clock.
#include <gtest/gtest.h>

#include "board/board_fixture.h"
#include "board/fall_info.h"
#include "runtime/render/animator.h"
#include "runtime/time/time.h"

namespace board_test {
namespace {

// These tests separate two stages: FallTo moves a piece between layers at once and records the
// step, and FallAtPath then plays the recorded steps over time.
class Motion : public BoardTest {
 protected:
  // Hands the piece on (0, col) down `steps` cells, one per step from `firstStep`, as the fall
  // calculation does (it clears `busy` before every step).
  MiddleItem& PlanFall(int32_t col, int32_t steps, int32_t firstStep = 0) {
    MiddleItem& piece = *Middle(0, col);
    for (int32_t s = 0; s < steps; ++s) {
      piece.busy = false;
      // FallInfo takes the step number, the target and whether a gate is passed. Each call moves
      // the piece to the next square's layer, which is why the next pass finds it on row s + 1.
      EXPECT_TRUE(At(s, col).FallTo(&At(s + 1, col), FallInfo(firstStep + s, &At(s + 1, col), false)));
    }
    return piece;
  }
  float Y(int32_t row, int32_t col) { return At(row, col).transform().position().y; }
};

TEST_F(Motion, AThreeStepFallTakesThreeStepTimes) {
  Build(Sketch{.middle = {"3/0/1", "_", "_", "_"}});
  MiddleItem& stone = *Middle(0, 0);
  stone.canFall = true;
  PlanFall(0, 3);
  EXPECT_EQ(Middle(3, 0), &stone) << "the layers move at once";
  EXPECT_EQ(Middle(0, 0), nullptr);
  EXPECT_EQ(stone.square(), &At(3, 0));
  // The path keeps all three steps, although the layers already show the final cell.
  EXPECT_EQ(stone.fallPath().size(), 3u);

  int begun = 0;
  int ended = 0;
  const EventListening onBegin = MiddleItem::OnBeginFall().Listen([&begun](MiddleItem&) { ++begun; });
  const EventListening onEnd = MiddleItem::OnEndFall().Listen([&ended](MiddleItem&) { ++ended; });
  // The begin event and the falling state come inside this call, before any frame has run. The
  // listeners therefore have to be in place first.
  stone.FallAtPath();
  EXPECT_TRUE(stone.isFalling);
  EXPECT_TRUE(stone.animator()->GetBool("onfalling"));
  EXPECT_EQ(begun, 1);
  EXPECT_FALSE(level().IsAllItemsFallFinish());

  // 3 x 0.115 s is 20.7 frames of 1/60 s.
  app.StepFrames(7);
  // Seven frames are 0.117 s, just past the first step of 0.115 s, so the piece has barely left
  // row 1.
  EXPECT_NEAR(stone.transform().position().y, Y(1, 0), 0.02f);
  // Twenty frames in all are 0.333 s, short of the 0.345 s for three steps. The 21st reaches 0.35
  // s and ends the fall.
  app.StepFrames(13);
  EXPECT_TRUE(stone.isFalling);
  app.StepFrames(1);
  EXPECT_FALSE(stone.isFalling);
  EXPECT_FALSE(stone.animator()->GetBool("onfalling"));
  EXPECT_EQ(ended, 1);
  EXPECT_TRUE(stone.fallPath().empty());
  EXPECT_NEAR(stone.transform().position().y, Y(3, 0), 1e-4);
  EXPECT_TRUE(level().IsAllItemsFallFinish());
}

TEST_F(Motion, NewPiecesAreHeldBackByTheirFirstStep) {
  // A first step of 2 stands for a piece that enters the column later than the first one, so it
  // has to wait longer.
  for (int32_t firstStep : {0, 2}) {
    app.scene().Clear();
    Build(Sketch{.middle = {"0/1", "_", "_", "_"}});
    MiddleItem& piece = PlanFall(0, 3, firstStep);
    piece.newGen = true;
    piece.FallAtPath();
    const float started = rt::Time::time();
    // The mark is cleared when the fall starts, so a later fall of the same piece is not held back
    // again.
    EXPECT_FALSE(piece.newGen);
    // Two waits add up: a delay for new pieces that grows with the first step, and the step times
    // before its turn. For first step 2 that is three delays plus 2 x 0.115 = 0.23 s before it
    // moves, and its last step ends 5 x 0.115 = 0.575 s after the delays.
    const float delay = static_cast<float>(firstStep + 1) * MiddleItem::NEW_PIECE_DELAY;
    const float end = delay + static_cast<float>(firstStep + 3) * MiddleItem::FALL_STEP_TIME;
    Wait(delay + static_cast<float>(firstStep) * MiddleItem::FALL_STEP_TIME - 0.02f);
    EXPECT_NEAR(piece.transform().position().y, Y(0, 0), 1e-4) << "not moving yet, first step " << firstStep;
    // The elapsed time is read from the clock, so frame rounding in the first wait does not shift
    // this check.
    Wait(end - (rt::Time::time() - started) - 0.03f);
    EXPECT_TRUE(piece.isFalling) << firstStep;
    Wait(0.05f);
    EXPECT_FALSE(piece.isFalling) << firstStep;
  }
}

TEST_F(Motion, APieceThroughAGateEntersItsTargetFromAbove) {
  Build(Sketch{.middle = {"0/1 _", "_ _", "_ _"}});
  MiddleItem& piece = *Middle(0, 0);
  const size_t rootsBefore = level().itemsRoot()->childCount();
  // The gate leads from column 0 to column 1, so this step has no straight line to move along.
  EXPECT_TRUE(At(0, 0).FallTo(&At(1, 1), FallInfo(0, &At(1, 1), true)));
  // The first step left the piece busy, and the next FallTo would be refused without this.
  piece.busy = false;
  EXPECT_TRUE(At(1, 1).FallTo(&At(2, 1), FallInfo(1, &At(2, 1), false)));
  piece.FallAtPath();
  // The first step is a gate, so the piece is placed above its target as soon as play begins and
  // drops in from there. A copy stays behind to show it sinking into the entrance.
  EXPECT_NEAR(piece.transform().position().y, At(1, 1).GetUpPos().y, 1e-4);
  EXPECT_NEAR(piece.transform().position().x, At(1, 1).GetUpPos().x, 1e-4);
  EXPECT_EQ(level().itemsRoot()->childCount(), rootsBefore + 1) << "a copy sinks into the gate";
  Wait(2 * MiddleItem::FALL_STEP_TIME + 0.02f);
  EXPECT_NEAR(piece.transform().position().y, Y(2, 1), 1e-4);
  // The copy is removed by the end of the fall. Left behind, it would add a child to the items
  // root for each gate passed.
  EXPECT_EQ(level().itemsRoot()->childCount(), rootsBefore) << "the copy is gone";
  EXPECT_FALSE(piece.isFalling);
}

TEST_F(Motion, AGateLaterInThePathHopsAtTheEndOfThePreviousStep) {
  Build(Sketch{.middle = {"0/1 _", "_ _", "_ _"}});
  MiddleItem& piece = *Middle(0, 0);
  EXPECT_TRUE(At(0, 0).FallTo(&At(1, 0), FallInfo(0, &At(1, 0), false)));
  piece.busy = false;
  // The gate is now the second step, so the piece first has to finish an ordinary step in column
  // 0.
  EXPECT_TRUE(At(1, 0).FallTo(&At(2, 1), FallInfo(1, &At(2, 1), true)));
  piece.FallAtPath();
  // This is just after the first step ends. Only x is checked, since the piece is already dropping
  // in column 1.
  Wait(MiddleItem::FALL_STEP_TIME + 0.005f);
  EXPECT_NEAR(piece.transform().position().x, At(2, 1).transform().position().x, 1e-4) << "jumped";
  Wait(MiddleItem::FALL_STEP_TIME + 0.02f);
  EXPECT_NEAR(piece.transform().position().y, Y(2, 1), 1e-4);
  EXPECT_FALSE(piece.isFalling);
}

TEST_F(Motion, NothingToPlayWithoutAPath) {
  Build(Sketch{.middle = {"0/1"}});
  int begun = 0;
  const EventListening onBegin = MiddleItem::OnBeginFall().Listen([&begun](MiddleItem&) { ++begun; });
  // No begin event means that listeners counting falls do not wait for an end that would not come.
  Middle(0, 0)->FallAtPath();
  EXPECT_FALSE(Middle(0, 0)->isFalling);
  EXPECT_EQ(begun, 0);
}

TEST_F(Motion, APieceFallsOncePerStep) {
  Build(Sketch{.middle = {"0/1", "_", "_"}});
  MiddleItem& piece = *Middle(0, 0);
  EXPECT_TRUE(At(0, 0).FallTo(&At(1, 0), FallInfo(0, &At(1, 0), false)));
  // The first call leaves the piece busy and this one has the same step number, so it is refused
  // and the piece stays on row 1.
  EXPECT_FALSE(At(1, 0).FallTo(&At(2, 0), FallInfo(0, &At(2, 0), false))) << "busy";
  EXPECT_EQ(Middle(1, 0), &piece);
  // A null target and an empty starting square are both refused by returning false, with the
  // layers left as they were.
  EXPECT_FALSE(At(1, 0).FallTo(nullptr, FallInfo(0, nullptr, false)));
  EXPECT_FALSE(At(2, 0).FallTo(&At(1, 0), FallInfo(0, &At(1, 0), false))) << "nothing to fall";
}

TEST_F(Motion, ASwapExchangesThePiecesOnceAndAsksForItsEvaluation) {
  Build(Sketch{.middle = {"0/1 0/2"}});
  MiddleItem& first = *Middle(0, 0);
  MiddleItem& second = *Middle(0, 1);
  // Positions are taken before the swap so that the end points can be checked against them.
  const rt::Vec3 left = At(0, 0).transform().position();
  const rt::Vec3 right = At(0, 1).transform().position();
  ASSERT_TRUE(At(0, 0).SwitchWith(&At(0, 1)));
  EXPECT_EQ(level().GameState(), GameState::SWITCHING);
  EXPECT_FALSE(level().IsSwitchingDone());
  Wait(MiddleItem::SWITCH_TIME - 0.03f);
  // Unlike a fall, a swap keeps the layers unchanged while the pieces move. Both the exchange and
  // the request for evaluation wait for the end.
  EXPECT_EQ(Middle(0, 0), &first) << "exchanged only when the moves end";
  EXPECT_TRUE(engine->swaps.empty());
  Wait(0.05f);
  EXPECT_EQ(Middle(0, 0), &second);
  EXPECT_EQ(Middle(0, 1), &first);
  EXPECT_EQ(first.square(), &At(0, 1));
  EXPECT_EQ(second.square(), &At(0, 0));
  EXPECT_NEAR(first.transform().position().x, right.x, 1e-4);
  EXPECT_NEAR(second.transform().position().x, left.x, 1e-4);
  EXPECT_TRUE(level().IsSwitchingDone());
  // Two pieces finish moving but one request is made. A second would evaluate the same swap twice.
  ASSERT_EQ(engine->swaps.size(), 1u);
  EXPECT_EQ(engine->swaps[0].beSelect.Get(), &At(0, 1)) << "where the first-selected piece is now";
  EXPECT_EQ(engine->swaps[0].beSwitch.Get(), &At(0, 0));
}

TEST_F(Motion, AnUndoneSwapMovesBackWithoutEvaluation) {
  Build(Sketch{.middle = {"0/1", "0/2"}});
  MiddleItem& top = *Middle(0, 0);
  // The undo exchanges the layers in the same time but makes no request to the engine, because a
  // second evaluation could refuse the swap and undo it again.
  At(0, 0).ReSwitchWith(&At(1, 0));
  EXPECT_EQ(level().GameState(), GameState::RESWITCHING);
  Wait(MiddleItem::SWITCH_TIME + 0.02f);
  EXPECT_EQ(Middle(1, 0), &top);
  EXPECT_TRUE(engine->swaps.empty());
}

TEST_F(Motion, RefusedSwapsMoveNothing) {
  Build(Sketch{.middle = {"0/1 3 0/2"}});
  // The neighbour with id 3 cannot be swapped, and the next target is two cells away. Both are
  // refused before the state changes.
  EXPECT_FALSE(At(0, 0).SwitchWith(&At(0, 1)));
  EXPECT_FALSE(At(0, 0).SwitchWith(&At(0, 2)));
  EXPECT_EQ(level().GameState(), GameState::NONE);
  EXPECT_FALSE(Middle(0, 0)->isSwitching);
}

TEST_F(Motion, TheReshuffleExchangesAtOnce) {
  Build(Sketch{.middle = {"0/1 0/2"}});
  MiddleItem& first = *Middle(0, 0);
  // No time passes between the call and the checks: layers, squares and colours have changed when
  // it returns.
  first.SwitchWithSquare(&At(0, 1));
  EXPECT_EQ(Middle(0, 1), &first);
  EXPECT_EQ(Middle(0, 0)->color, 2);
  EXPECT_EQ(first.square(), &At(0, 1));
}

}  // namespace
}  // namespace board_test
