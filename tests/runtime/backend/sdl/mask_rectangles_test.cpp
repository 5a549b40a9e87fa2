/*
 * Checks how an alpha picture is split into rectangles that cover its opaque pixels. Patterns
 * written as text are parsed into alpha bytes, handed to OpaqueRectangles with a threshold, and
 * the result is painted back onto a grid of counters that is compared with the pattern pixel by
 * pixel.
 */
#include "runtime/backend/sdl/mask_rectangles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace rt::sdl {
namespace {

// Rows top to bottom, '#' opaque: as a board is written down.
struct Pattern {
  std::vector<uint8_t> alpha;  // bottom row first
  int width;
  int height;
};

// Walks the rows backwards so that alpha[0] is the bottom left pixel. The width comes from the
// first row, so there must be at least one row and all must be equally long. '+' gives 100, which
// stays below the threshold of 127 used below.
Pattern Parse(const std::vector<std::string>& rows) {
  Pattern p{{}, static_cast<int>(rows[0].size()), static_cast<int>(rows.size())};
  for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
    for (const char c : *row) p.alpha.push_back(c == '#' ? 255 : c == '+' ? 100 : 0);
  }
  return p;
}

TEST(OpaqueRectangles, CoverExactlyTheOpaquePixels) {
  struct Case {
    const char* what;
    std::vector<std::string> rows;
    // An upper bound, so a split into fewer rectangles passes too.
    size_t mostRectangles;
  };
  const Case cases[] = {
      {"a full board", {"####", "####", "####"}, 1},
      {"a missing middle", {"###", "#.#", "###"}, 4},
      {"missing corners", {".##.", "####", "####", ".##."}, 3},
      {"two islands", {"##..", "##..", "..##"}, 2},
      {"faint pixels do not count", {"#+#", "+++"}, 2},
      {"nothing", {"...", "..."}, 0},
  };
  for (const Case& c : cases) {
    const Pattern p = Parse(c.rows);
    const std::vector<Rect> rects = OpaqueRectangles(p.alpha, p.width, p.height, 127);
    EXPECT_LE(rects.size(), c.mostRectangles) << c.what;
    std::vector<int> covered(p.alpha.size(), 0);
    for (const Rect& r : rects) {
      for (int y = static_cast<int>(r.y); y < static_cast<int>(r.yMax()); ++y) {
        for (int x = static_cast<int>(r.x); x < static_cast<int>(r.xMax()); ++x) ++covered[y * p.width + x];
      }
    }
    for (size_t i = 0; i < p.alpha.size(); ++i) {
      // Exactly 1 is demanded on opaque pixels, which catches gaps and overlapping rectangles
      // alike.
      EXPECT_EQ(covered[i], p.alpha[i] > 127 ? 1 : 0) << c.what << ": pixel " << i;
    }
  }
}

TEST(OpaqueRectangles, DataOfTheWrongSizeGivesNothing) {
  const std::vector<uint8_t> alpha(5, 255);
  EXPECT_TRUE(OpaqueRectangles(alpha, 2, 2, 0).empty());
  // -1 times -5 is 5, the number of bytes given, so comparing the product with the data size is
  // not enough to refuse this.
  EXPECT_TRUE(OpaqueRectangles(alpha, -1, -5, 0).empty());
}

}  // namespace
}  // namespace rt::sdl
