/*
 * Checks the outlines that radial fills are drawn from. RadialFillOutline turns a rect, a fill
 * method, an origin, a direction and an amount into a polygon, and Covers tests sample points
 * against that polygon read as a triangle fan, so the tests pin down which area is filled and not
 * the exact vertices.
 */
#include "runtime/backend/sdl/radial_fill.h"

#include <gtest/gtest.h>

#include <vector>

namespace rt::sdl {
namespace {

// Whether a point lies in the fan of triangles around the outline's first point.
bool Covers(const std::vector<Vec2>& outline, Vec2 p) {
  // The cross product of the edge a to b with a to q: its sign tells on which side of the edge q
  // lies, and 0 means on the line.
  const auto side = [](Vec2 a, Vec2 b, Vec2 q) { return (b.x - a.x) * (q.y - a.y) - (b.y - a.y) * (q.x - a.x); };
  // Written as i + 1 < size so that an empty outline ends the loop at once instead of wrapping the
  // unsigned size; fewer than three points cover nothing.
  for (size_t i = 1; i + 1 < outline.size(); ++i) {
    const float s0 = side(outline[0], outline[i], p);
    const float s1 = side(outline[i], outline[i + 1], p);
    const float s2 = side(outline[i + 1], outline[0], p);
    // Accepts triangles of either winding, since a sweep may run clockwise or the other way, and
    // counts points on an edge as covered.
    if ((s0 >= 0 && s1 >= 0 && s2 >= 0) || (s0 <= 0 && s1 <= 0 && s2 <= 0)) return true;
  }
  return false;
}

TEST(RadialFill, SweepsFromEachOriginInEachDirection) {
  const Rect square{0, 0, 10, 10};
  struct Case {
    const char* what;
    FillMethod method;
    int origin;
    bool clockwise;
    float amount;
    Vec2 covered;
    Vec2 uncovered;
  };
  const Case cases[] = {
      {"360 from the bottom, clockwise: the left first", FillMethod::Radial360, 0, true, 0.5f, {2, 5}, {8, 5}},
      {"360 from the bottom, counter-clockwise: the right", FillMethod::Radial360, 0, false, 0.5f, {8, 5}, {2, 5}},
      {"360 from the top, a quarter clockwise", FillMethod::Radial360, 2, true, 0.25f, {8, 8}, {2, 8}},
      {"360 from the right, a quarter counter-clockwise", FillMethod::Radial360, 1, false, 0.25f, {8, 8}, {8, 2}},
      {"180 from the bottom, clockwise: the left side", FillMethod::Radial180, 0, true, 0.5f, {2, 3}, {8, 3}},
      {"180 from the left, clockwise: the top side", FillMethod::Radial180, 1, true, 0.5f, {5, 8}, {5, 2}},
      {"90 from the bottom-left, clockwise: the top", FillMethod::Radial90, 0, true, 0.5f, {2, 9}, {9, 2}},
      {"90 from the top-right, counter-clockwise: the top", FillMethod::Radial90, 2, false, 0.5f, {2, 9}, {9, 2}},
  };
  for (const Case& c : cases) {
    // For example, half of a clockwise Radial360 from origin 0 starts at the bottom and passes the
    // left side to the top, so 2, 5 is covered and 8, 5 is not. Half of Radial90 from the
    // bottom-left corner sweeps 45 degrees from the upright edge, so 2, 9 above the diagonal is
    // covered and 9, 2 below it is not.
    const std::vector<Vec2> outline = RadialFillOutline(square, c.method, c.origin, c.clockwise, c.amount);
    EXPECT_TRUE(Covers(outline, c.covered)) << c.what;
    EXPECT_FALSE(Covers(outline, c.uncovered)) << c.what;
  }
}

TEST(RadialFill, FullAndEmpty) {
  const Rect wide{-4, -1, 8, 2};
  for (const FillMethod method : {FillMethod::Radial90, FillMethod::Radial180, FillMethod::Radial360}) {
    const std::vector<Vec2> full = RadialFillOutline(wide, method, 0, true, 1);
    // Points 0.1 inside each corner of a rect four times as wide as it is high: a full sweep must
    // reach the corners, not just an inscribed ellipse.
    for (const Vec2 corner : {Vec2{-3.9f, -0.9f}, Vec2{3.9f, -0.9f}, Vec2{3.9f, 0.9f}, Vec2{-3.9f, 0.9f}}) {
      EXPECT_TRUE(Covers(full, corner)) << static_cast<int>(method);
    }
    // Nothing filled means no outline at all, not a polygon without area.
    EXPECT_TRUE(RadialFillOutline(wide, method, 0, true, 0).empty());
  }
  EXPECT_TRUE(RadialFillOutline(wide, FillMethod::Horizontal, 0, true, 1).empty()) << "not a radial fill";
  EXPECT_TRUE(RadialFillOutline({0, 0, 0, 5}, FillMethod::Radial360, 0, true, 1).empty()) << "an empty rect";
}

}  // namespace
}  // namespace rt::sdl
