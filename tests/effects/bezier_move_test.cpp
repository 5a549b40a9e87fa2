/*
 * Flies a BezierMove through scripted frames and checks its curve, its timing and its arrival
 * callback. Set lays down the end points, handles, delay and callback, Play starts the flight, and
 * the frames stepped by the headless app carry it along. An integer slot selects a goal flight,
 * which waits a random delay first, while a MoveType selects a point-to-point or a collect move.
 * Arrival is counted rather than flagged, so a callback that fires twice would show.
 */
#include "effects/bezier_move.h"

#include <gtest/gtest.h>

#include <vector>

#include "runtime/backend/headless/headless_app.h"
#include "runtime/core/game_object.h"
#include "runtime/ui/rect_transform.h"

namespace {

using Tessera::BezierMove;
using Tessera::MoveType;

class BezierMoveTest : public ::testing::Test {
 protected:
  BezierMove& Mover(const char* name = "piece") {
    // The object belongs to the scene in run, so the reference stays good for the length of the
    // test.
    return run.scene().CreateObject(name).AddComponent<BezierMove>();
  }

  rt::HeadlessApp run;
};

TEST_F(BezierMoveTest, AGoalSlotBendsTheArcByItsOwnOffsets) {
  struct Case {
    int slot;
    rt::Vec2 offset;
  };
  // Slots 4 and -1 get the same offset, which is the one for any slot without an entry of its own
  // among these cases.
  const std::vector<Case> cases = {{0, {-200, 50}}, {1, {0, -50}},  {2, {0, -50}},
                                   {3, {-300, 50}}, {4, {500, 50}}, {-1, {500, 50}}};
  BezierMove& mover = Mover();
  const rt::Vec3 start{10, 20, 0}, end{100, 300, 0};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.slot);
    mover.Set(start, end, 0.75f, c.slot, nullptr);
    // Both handles get the same value, for slot 0 (100 - 200, 300 + 50) = (-100, 350). Bezier adds
    // each handle to its own end, so the control points in effect are (-90, 370) and (0, 650).
    const rt::Vec3 handle{end.x + c.offset.x, end.y + c.offset.y, 0};
    EXPECT_EQ(mover.bezier.p0, start);
    EXPECT_EQ(mover.bezier.p1, handle);
    EXPECT_EQ(mover.bezier.p2, handle);
    EXPECT_EQ(mover.bezier.p3, end);
    EXPECT_GE(mover.delay, 0.0f);
    EXPECT_LE(mover.delay, 0.3f);
  }
}

TEST_F(BezierMoveTest, AGoalPieceWaitsItsRandomDelayThenFliesByItsAnchoredPosition) {
  rt::GameObject& icon = run.scene().CreateObject("icon");
  rt::RectTransform& rect = rt::RectTransform::Require(icon);
  rect.SetAnchoredPosition({10, 20});
  BezierMove& mover = icon.AddComponent<BezierMove>();
  int arrived = 0;
  mover.Set({10, 20, 0}, {100, 300, 0}, 0.75f, 0, [&] { ++arrived; });
  // Guards the next step, which advances by the delay less one frame and needs that to be
  // positive.
  ASSERT_GT(mover.delay, 1.0f / 60.0f);  // the seed draws a delay of a few frames at least
  const float delay = mover.delay;
  mover.Play();

  // Stops one frame before the delay runs out. currentTime is still 0, so waiting does not count
  // as flight time.
  run.Advance(delay - 1.0f / 60.0f);
  EXPECT_EQ(rect.anchoredPosition(), (rt::Vec2{10, 20}));
  EXPECT_FLOAT_EQ(mover.currentTime, 0);

  EXPECT_TRUE(run.AdvanceUntil([&] { return arrived > 0; }, 1.5f));
  EXPECT_FALSE(mover.beStart);
  EXPECT_NEAR(rect.anchoredPosition().x, 100, 2.0f);  // the last step lands just short of t = 1
  EXPECT_NEAR(rect.anchoredPosition().y, 300, 2.0f);
  run.StepFrames(10);
  EXPECT_EQ(arrived, 1);
}

TEST_F(BezierMoveTest, APointToPointFlightLeavesDownwardsAndArrivesAfterItsDuration) {
  BezierMove& mover = Mover();
  int arrived = 0;
  int steps = 0;
  // The first handle is (0, -1, 0) relative to the start, which is why the piece dips below 0
  // before rising towards y = 2.
  mover.Set({0, 0, 0}, {2, 2, 0}, 1.1f, MoveType::Point2Point, [&] { ++arrived; });
  mover.SetUpdate([&] { ++steps; });
  EXPECT_EQ(mover.bezier.p1, (rt::Vec3{0, -1, 0}));
  EXPECT_EQ(mover.delay, 0.0f);
  mover.Play();

  run.StepFrames(3);
  EXPECT_LT(mover.transform().position().y, 0.0f);  // the handle pulls it down first
  // Three frames and 1.0 s make 1.05 s, just short of the 1.1 s duration; the 0.2 s allowed below
  // carry it past the end.
  run.Advance(1.0f);
  EXPECT_EQ(arrived, 0);
  EXPECT_TRUE(run.AdvanceUntil([&] { return arrived > 0; }, 0.2f));
  // 1.1 s of 1/60 s frames, perhaps one more to pass the end.
  EXPECT_GE(steps, 66);
  EXPECT_LE(steps, 67);

  // ReStart needs no new Set: the same curve runs again from its start, so x is back near 0
  // instead of 2.
  mover.ReStart();
  run.StepFrames(1);
  EXPECT_TRUE(mover.beStart);
  EXPECT_NEAR(mover.transform().position().x, 0, 1e-5);
}

TEST_F(BezierMoveTest, ACollectMoverHasNoCurveAndIsNotPlayed) {
  BezierMove& mover = Mover();
  // Parked away from both end points, so an unchanged position proves that neither Set nor Play
  // moved it.
  mover.transform().SetPosition({5, 5, 0});
  mover.Set({0, 0, 0}, {2, 2, 0}, 1.0f, MoveType::Collect, nullptr);
  mover.Play();
  run.StepFrames(5);
  EXPECT_FALSE(mover.beStart);
  EXPECT_EQ(mover.transform().position(), (rt::Vec3{5, 5, 0}));
  EXPECT_TRUE(run.Log()->Contains("no curve", rt::LogLevel::Warning));
}

}  // namespace
