/*
 * Checks the polygon clipping behind sprite masks mainly by area: a sprite is cut by a mask, the
 * areas of the resulting parts are added up, and the sum is compared with one worked out by hand.
 * Most cases share kRing, a board of area 8 around a hole of area 1, and build their sprites with
 * MakeQuad. Texture coordinates and the splitting of plain rectangles are tested separately.
 */
#include "runtime/backend/sdl/clip_geometry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace rt::sdl {
namespace {

// Takes absolute areas, so mirrored parts count as positive. Parts that overlap are counted twice,
// which makes a point shown more than once visible in the sum.
float Area(const std::vector<TexturedPolygon>& parts) {
  float sum = 0;
  for (const TexturedPolygon& part : parts) sum += std::abs(SignedArea(part));
  return sum;
}

// A 3 × 3 board with its middle cell missing, in the mask's own space.
const std::vector<Rect> kRing = {{-1.5f, -1.5f, 3, 1}, {-1.5f, -0.5f, 1, 1}, {0.5f, -0.5f, 1, 1}, {-1.5f, 0.5f, 3, 1}};

// The quad is 4 wide and 2 high, so its area is 8. Reversing the corners flips only the sign, and
// a polygon without corners has area 0.
TEST(ClipGeometry, TheSignedAreaFollowsTheWindingOfTheCorners) {
  TexturedPolygon quad = MakeQuad({-1, -1, 4, 2}, {0, 0}, {1, 1});
  EXPECT_FLOAT_EQ(SignedArea(quad), 8.0f);
  std::reverse(quad.begin(), quad.end());
  EXPECT_FLOAT_EQ(SignedArea(quad), -8.0f);
  EXPECT_FLOAT_EQ(SignedArea({}), 0.0f);
}

TEST(ClipGeometry, InsideAndOutsideSplitASpriteWhateverTheMaskTransform) {
  struct Case {
    const char* what;
    Matrix2D toWorld;
  };
  // Each transform stresses the clipping differently; the mirrored one also reverses the winding
  // of the mask's corners.
  const Case cases[] = {
      {"in place", Matrix2D{}},
      {"moved and turned", Matrix2D::TRS({0.3f, -0.2f}, 30, {1, 1})},
      {"scaled unevenly", Matrix2D::TRS({0, 0}, 0, {0.5f, 2})},
      {"mirrored", Matrix2D::TRS({0.1f, 0}, 10, {-1, 1})},
  };
  // A sprite of 4 × 2 units, turned a little, overlapping the ring and its hole.
  const TexturedPolygon sprite = Transformed(MakeQuad({-2, -1, 4, 2}, {0, 0}, {1, 1}), Matrix2D::TRS({0, 0}, 15, {1, 1}));
  for (const Case& c : cases) {
    const MaskShape ring{c.toWorld, kRing};
    const float inside = Area(PartsInside(sprite, ring));
    const float outside = Area(PartsOutside(sprite, ring));
    EXPECT_GT(inside, 0.5f) << c.what;
    EXPECT_GT(outside, 0.1f) << c.what;
    // Turning keeps the sprite's area at 4 × 2 = 8, so any gap or overlap between the inside and
    // outside parts would move the sum away from 8.
    EXPECT_NEAR(inside + outside, 8.0f, 1e-3f) << c.what << ": the parts add up to the sprite";
  }
}

TEST(ClipGeometry, PartsInsideCoverExactlyTheRingUnderTheSprite) {
  const TexturedPolygon sprite = MakeQuad({-2, -2, 4, 4}, {0, 0}, {1, 1});  // covers the whole board
  // The ring's rectangles have areas 3 + 1 + 1 + 3 = 8. The sprite covers 16, so 8 remain outside:
  // 7 around the board and 1 in the hole.
  EXPECT_NEAR(Area(PartsInside(sprite, {Matrix2D{}, kRing})), 8.0f, 1e-4f);
  EXPECT_NEAR(Area(PartsOutside(sprite, {Matrix2D{}, kRing})), 8.0f, 1e-4f) << "16 minus the ring";
  // This sprite spans -0.4 to 0.4 and so fits inside the hole, which spans -0.5 to 0.5.
  const TexturedPolygon inHole = MakeQuad({-0.4f, -0.4f, 0.8f, 0.8f}, {0, 0}, {1, 1});
  EXPECT_TRUE(PartsInside(inHole, {Matrix2D{}, kRing}).empty());
  // A horizontal scale of 0 leaves the mask without area, and its transform cannot be inverted.
  EXPECT_TRUE(PartsInside(sprite, {Matrix2D::TRS({}, 0, {0, 1}), kRing}).empty()) << "a mask squashed flat";
}

TEST(ClipGeometry, OverlappingMasksShowEachPointOnce) {
  const TexturedPolygon sprite = MakeQuad({0, 0, 4, 4}, {0, 0}, {1, 1});
  const MaskShape left{Matrix2D{}, {{0, 0, 3, 4}}};
  const MaskShape right{Matrix2D{}, {{1, 0, 3, 2}}};
  const std::vector<const MaskShape*> both = {&left, &right};
  // The masks cover 12 and 6 and share the 2 × 2 square from x 1 to 3 and y 0 to 2, so the union
  // is 12 + 6 - 4 = 14. The remaining 2 of the sprite's 16 lie at x 3 to 4, y 2 to 4.
  EXPECT_NEAR(Area(VisibleParts(sprite, both, true)), 14.0f, 1e-4f) << "the union, not the sum";
  EXPECT_NEAR(Area(VisibleParts(sprite, both, false)), 2.0f, 1e-4f) << "outside both";
  EXPECT_TRUE(VisibleParts(sprite, {}, true).empty()) << "inside no mask at all";
  EXPECT_NEAR(Area(VisibleParts(sprite, {}, false)), 16.0f, 1e-4f);
}

TEST(ClipGeometry, ClippedCornersKeepTheirTextureCoordinates) {
  const TexturedPolygon quad = MakeQuad({0, 0, 4, 2}, {0, 0}, {1, 1});  // v runs down: top 0, bottom 1
  const TexturedPolygon part = ClipToRect(quad, {1, 0, 1, 1});
  ASSERT_EQ(part.size(), 4u);
  // New corners must be interpolated along the cut edges. The corner at (2, 1), for example, needs
  // u = 2/4 = 0.5 and v = 1 - 1/2 = 0.5.
  for (const TexturedPoint& point : part) {
    EXPECT_NEAR(point.uv.x, point.position.x / 4, 1e-5f);
    EXPECT_NEAR(point.uv.y, 1 - point.position.y / 2, 1e-5f);
  }
  EXPECT_TRUE(ClipToRect(quad, {4, 0, 1, 1}).empty()) << "touching an edge leaves nothing";
}

TEST(ClipGeometry, UncoveredPartsAvoidTheRectangles) {
  const Rect area{-2, -2, 4, 4};
  const std::vector<Rect> parts = UncoveredParts(area, kRing);
  float sum = 0;
  for (const Rect& part : parts) {
    sum += part.width * part.height;
    for (const Rect& r : kRing) {
      // The comparisons are strict, so a part may share an edge with a rectangle without counting
      // as overlapping it.
      const bool overlap = part.x < r.xMax() && r.x < part.xMax() && part.y < r.yMax() && r.y < part.yMax();
      EXPECT_FALSE(overlap);
    }
  }
  EXPECT_NEAR(sum, 16 - 8, 1e-5f);
}

}  // namespace
}  // namespace rt::sdl
