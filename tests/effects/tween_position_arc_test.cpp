/*
 * Checks a component that carries its object along an arc between two others. The first frame
 * picks a random bend and sets isYes, mFloat then runs up to about 1, and isYes is cleared on
 * arrival. The object destroys itself shortly after.
 */
#include "effects/tween_position_arc.h"

#include <gtest/gtest.h>

#include <cmath>

#include "runtime/backend/headless/headless_app.h"
#include "runtime/core/game_object.h"

namespace {

using Tessera::TweenPositionArc;

class TweenPositionArcTest : public ::testing::Test {
 protected:
  TweenPositionArcTest() {
    from.transform().SetPosition({-2, 0, 0});
    to.transform().SetPosition({2, 1, 0});
    arc.from = &from;
    arc.to = &to;
  }

  rt::HeadlessApp run;
  rt::GameObject& from = run.scene().CreateObject("from");
  rt::GameObject& to = run.scene().CreateObject("to");
  TweenPositionArc& arc = run.scene().CreateObject("star").AddComponent<TweenPositionArc>();
};

TEST_F(TweenPositionArcTest, ItArcsToItsTargetInAboutASecondAndGoesAFifthOfASecondLater) {
  const rt::Ref<rt::GameObject> star = &arc.gameObject();
  run.StepFrames(1);
  EXPECT_TRUE(arc.isYes);
  EXPECT_GE(arc.mF1, -5.0f);
  EXPECT_LE(arc.mF1, 5.0f);
  EXPECT_GE(arc.mF2, 0.0f);
  EXPECT_LE(arc.mF2, 1.0f);

  run.Advance(0.5f);
  // Halfway it is off the straight line between the two, at the arc's radius from its centre.
  const rt::Vec3 a = from.transform().position(), b = to.transform().position();
  // The bend shifts the centre off the midpoint (0, 0.5). With mF1 = 2 and mF2 = 0.5 it lies at
  // (-0.5, -1.5).
  const rt::Vec3 centre = (a + b) * 0.5f - rt::Vec3{arc.mF2, arc.mF1, 0};
  const rt::Vec3 p = arc.transform().position();
  // The ends are usually not equally far from the centre, so the radius blends from one distance
  // to the other: in that example from about 2.12 to 3.54.
  const float radius = rt::Lerp((a - centre).Length(), (b - centre).Length(), arc.mFloat);
  EXPECT_NEAR((p - centre).Length(), radius, 1e-3f);

  ASSERT_TRUE(run.AdvanceUntil([&] { return !arc.isYes; }, 1.0f));
  EXPECT_NEAR(arc.mFloat, 1.0f, 0.02f);
  EXPECT_NEAR(rt::Vec3::Distance(arc.transform().position(), b), 0.0f, 1e-4f);
  // The checks at 0.15 s and 0.25 s after arrival enclose the 0.2 s wait.
  run.Advance(0.15f);
  EXPECT_TRUE(star.IsValid());
  run.Advance(0.1f);
  EXPECT_FALSE(star.IsValid());
}

TEST_F(TweenPositionArcTest, ItStopsWhenAnEndIsGone) {
  run.StepFrames(1);
  // With its target gone the arc must stop by itself and not go on reading a destroyed object.
  rt::Destroy(&to);
  run.StepFrames(2);
  EXPECT_FALSE(arc.isYes);
}

}  // namespace
