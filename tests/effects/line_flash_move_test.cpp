/*
 * Drives a line that grows from a start point to an end point. StartMove fixes the two ends and
 * computes way points between them; after the delay one more point is drawn each frame, and one
 * frame after the last the line stops, shows its effect at the end and calls onFinished. The ends
 * can be set only while the line is not running, so setting them comes before StartMove.
 */
#include "effects/line_flash_move.h"

#include <gtest/gtest.h>

#include <vector>

#include "effects/line_renderer.h"
#include "runtime/backend/headless/headless_app.h"
#include "runtime/core/game_object.h"

namespace {

using Tessera::LineFlashMove;

class LineFlashMoveTest : public ::testing::Test {
 protected:
  LineFlashMoveTest() : mover(run.scene().CreateObject("line").AddComponent<LineFlashMove>()) {}

  const std::vector<rt::Vec3>& drawn() { return mover.line().positions; }

  // Must stay above mover: members are built in the order of declaration, and mover's object is
  // created in this scene.
  rt::HeadlessApp run;
  LineFlashMove& mover;
};

TEST_F(LineFlashMoveTest, WayPointsLieFourTenthsApartFromTheStartAndEndOnTheEndPoint) {
  mover.SetStarPos({1, 1});
  mover.SetEndPos({1, 3});
  mover.StartMove(0);
  const std::vector<rt::Vec2>& points = mover.wayPoints();
  ASSERT_GE(points.size(), 6u);
  // Two units at 0.4 apart are five steps and so six points. If the summed fraction stops just
  // under 1, a seventh point is added at the end.
  ASSERT_LE(points.size(), 7u);  // the accumulated fraction may fall just short of 1
  EXPECT_EQ(points.front(), (rt::Vec2{1, 1}));
  EXPECT_EQ(points.back(), (rt::Vec2{1, 3}));
  // The last gap is left out, since it may be almost zero when there are seven points.
  for (size_t i = 1; i + 1 < points.size(); ++i)
    EXPECT_NEAR((points[i] - points[i - 1]).Length(), 0.4f, 1e-5) << i;
  EXPECT_EQ(mover.line().sortingOrder, 50);
}

TEST_F(LineFlashMoveTest, AfterItsDelayItDrawsOnePointPerFrameThenShowsItsEffectAtTheEnd) {
  rt::GameObject& spark = run.scene().CreateObject("spark");
  spark.SetActive(false);
  int starts = 0;
  int finishes = 0;
  mover.onStart = [&] { ++starts; };
  mover.onFinished = [&] { ++finishes; };
  mover.effect = &spark;
  mover.SetStarPos({0, 0});
  mover.SetEndPos({2, 0});
  // At 1/60 s a frame, 0.09 s is 5.4 frames, so the delay ends within the sixth and drawing begins
  // with the seventh.
  mover.StartMove(0.09f);

  run.StepFrames(6);  // the delay runs out during the sixth frame
  EXPECT_EQ(starts, 0);
  EXPECT_TRUE(drawn().empty());

  const size_t count = mover.wayPoints().size();
  // Frame n must show exactly n points, the newest being way point n - 1.
  for (size_t frame = 1; frame <= count; ++frame) {
    run.StepFrames(1);
    ASSERT_EQ(drawn().size(), frame);
    EXPECT_EQ(drawn().back(), rt::Vec3(mover.wayPoints()[frame - 1]));
  }
  EXPECT_EQ(starts, 1);
  EXPECT_TRUE(mover.Running());
  EXPECT_FALSE(spark.activeSelf());

  run.StepFrames(1);
  EXPECT_FALSE(mover.Running());
  EXPECT_EQ(finishes, 1);
  EXPECT_TRUE(spark.activeSelf());
  EXPECT_EQ(spark.transform().position(), (rt::Vec3{2, 0, 0}));
  // Extra frames after the end show that neither callback is repeated.
  run.StepFrames(5);
  EXPECT_EQ(starts, 1);
  EXPECT_EQ(finishes, 1);
}

TEST_F(LineFlashMoveTest, ItsEndsAreFixedWhileItRunsAndAPutAwayLineStops) {
  mover.SetStarPos({0, 0});
  mover.SetEndPos({4, 0});
  mover.StartMove(0);
  // Both calls are ignored while the line runs, so its ends keep matching the way points already
  // computed.
  mover.SetStarPos({9, 9});
  mover.SetEndPos({9, 9});
  EXPECT_EQ(mover.StarPos(), (rt::Vec2{0, 0}));
  EXPECT_EQ(mover.EndPos(), (rt::Vec2{4, 0}));

  // Deactivating the object ends the run at once, which lets a pooled line be given new ends on
  // its next use.
  mover.gameObject().SetActive(false);
  EXPECT_FALSE(mover.Running());
  mover.SetEndPos({1, 0});
  EXPECT_EQ(mover.EndPos(), (rt::Vec2{1, 0}));
}

TEST_F(LineFlashMoveTest, ALineWithoutLengthOrSpeedIsJustItsEnds) {
  mover.SetStarPos({1, 1});
  mover.SetEndPos({1, 1});
  mover.StartMove(0);
  // Start and end coincide, yet both are kept, so the line still has a first and a last point.
  EXPECT_EQ(mover.wayPoints().size(), 2u);

  // The line is still running from the call above and would refuse the new end point.
  mover.gameObject().SetActive(false);
  mover.SetEndPos({3, 1});
  mover.Speed = 0;
  mover.StartMove(0);
  EXPECT_EQ(mover.wayPoints(), (std::vector<rt::Vec2>{{1, 1}, {3, 1}}));
}

}  // namespace
