#include "runtime/render/texture.h"

#include <gtest/gtest.h>

#include <vector>

namespace rt {
namespace {

constexpr Color32 kRed{255, 0, 0, 255};

TEST(Texture, StartsTransparentAndCountsRowsFromTheBottom) {
  Texture texture(3, 2);
  EXPECT_EQ(texture.GetPixel(0, 0), Color32::Clear());
  std::vector<Color32> pixels(6, Color32::Clear());
  pixels[3] = kRed;  // the first pixel of the second stored row: the top-left corner
  ASSERT_TRUE(texture.SetPixels(pixels));
  // Index 3 is y * width + x = 1 * 3 + 0, so it must read back as (0, 1).
  EXPECT_EQ(texture.GetPixel(0, 1), kRed);
  EXPECT_EQ(texture.GetPixel(0, 0), Color32::Clear());
  texture.SetPixel(2, 0, kRed);
  EXPECT_EQ(texture.GetPixels()[2], kRed) << "(2, 0) is the end of the bottom row";
}

TEST(Texture, OutOfRangeAccessIsHarmless) {
  Texture texture(2, 2);
  texture.SetPixel(-1, 0, kRed);
  // Row 2 is one past the end of a two-row texture. Had this write or the one before it spilled
  // into another pixel, the loop below would find red.
  texture.SetPixel(0, 2, kRed);
  for (const Color32& pixel : texture.GetPixels()) EXPECT_EQ(pixel, Color32::Clear());
  EXPECT_EQ(texture.GetPixel(5, 5), Color32::Clear());
  EXPECT_EQ(Texture(-3, 4).GetPixels().size(), 0u) << "a negative size is an empty texture";
}

TEST(Texture, FillRectSetsItsBlockAndClipsAtTheEdges) {
  Texture texture(4, 3);
  texture.FillRect(1, 1, 2, 5, kRed);                     // runs off the top
  texture.FillRect(-2, 0, 3, 1, kRed);                    // starts left of the texture
  texture.FillRect(3, 0, 2'000'000'000, 2'000'000'000, kRed);  // a far edge beyond any int
  texture.FillRect(0, 2, -1, 1, kRed);                    // no width: nothing
  const char* expected[] = {"0xx1", "0xx1", "x001"};       // bottom row last; 1 for the huge block
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 4; ++x) {
      const char want = expected[2 - y][x];
      EXPECT_EQ(texture.GetPixel(x, y), want == '0' ? Color32::Clear() : kRed) << x << ", " << y;
    }
  }
}

TEST(Texture, SetPixelsRejectsTheWrongCountAndApplyPublishes) {
  Texture texture(2, 2);
  const std::vector<Color32> tooFew(3, kRed);
  EXPECT_FALSE(texture.SetPixels(tooFew));
  EXPECT_EQ(texture.GetPixel(0, 0), Color32::Clear()) << "a rejected write changes nothing";
  // Read after the rejected write, so the change seen below can come only from Apply.
  const uint32_t before = texture.version();
  texture.Apply();
  EXPECT_NE(texture.version(), before);
}

}  // namespace
}  // namespace rt
