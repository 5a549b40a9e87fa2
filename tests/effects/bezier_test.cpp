/*
 * Checks points on a cubic curve whose two inner control vectors are offsets from the ends,
 * comparing them with hand-worked values and an independent Bernstein sum.
 */
#include "effects/bezier.h"

#include <gtest/gtest.h>

namespace {

using Tessera::Bezier;

void ExpectNear(rt::Vec3 actual, rt::Vec3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4);
  EXPECT_NEAR(actual.y, expected.y, 1e-4);
  EXPECT_NEAR(actual.z, expected.z, 1e-4);
}

// The same curve from its four control points, term by term.
rt::Vec3 Bernstein(rt::Vec3 a, rt::Vec3 b, rt::Vec3 c, rt::Vec3 d, float t) {
  const float u = 1 - t;
  return a * (u * u * u) + b * (3 * u * u * t) + c * (3 * u * t * t) + d * (t * t * t);
}

TEST(BezierTest, FlatHandlesRunStraightThroughTheMidpoint) {
  const Bezier line({1, 2, 0}, {}, {}, {5, -2, 4});
  ExpectNear(line.GetPointAtTime(0), {1, 2, 0});
  ExpectNear(line.GetPointAtTime(0.5f), {3, 0, 2});
  ExpectNear(line.GetPointAtTime(1), {5, -2, 4});
}

TEST(BezierTest, HandlesAreRelativeToTheirEnds) {
  const rt::Vec3 p0{0, 0, 0}, p1{0, 3, 0}, p2{2, -1, 0}, p3{4, 1, 0};
  const Bezier curve(p0, p1, p2, p3);
  for (float t : {0.0f, 0.25f, 0.6f, 1.0f, 1.5f}) {  // not clamped past the end
    SCOPED_TRACE(t);
    ExpectNear(curve.GetPointAtTime(t), Bernstein(p0, p0 + p1, p3 + p2, p3, t));
  }
}

TEST(BezierTest, AChangedControlVectorIsPickedUp) {
  Bezier curve({0, 0, 0}, {}, {}, {2, 0, 0});
  ExpectNear(curve.GetPointAtTime(0.5f), {1, 0, 0});
  curve.p3 = {0, 4, 0};
  ExpectNear(curve.GetPointAtTime(0.5f), {0, 2, 0});
  curve.p1 = {0, 2, 0};
  ExpectNear(curve.GetPointAtTime(0.5f), Bernstein({0, 0, 0}, {0, 2, 0}, {0, 4, 0}, {0, 4, 0}, 0.5f));
}

}  // namespace
