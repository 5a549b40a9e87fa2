/*
 * Covers the pixels above an alpha threshold with non-overlapping rectangles in one pass over the
 * rows. Each row is split into runs, and a run with the same ends as an open rectangle from the
 * row above makes it taller. Coordinates are pixels, with y counting rows in stored order.
 */
#include "runtime/backend/sdl/mask_rectangles.h"

#include <utility>

namespace rt::sdl {

namespace {

// Half-open: `end` is the first pixel after the run, so end - begin is its width.
struct Run {
  int begin;
  int end;
  bool operator==(const Run&) const = default;
};

struct Open {
  Run run;
  int firstRow;
};

}  // namespace

std::vector<Rect> OpaqueRectangles(std::span<const uint8_t> alpha, int width, int height, uint8_t threshold) {
  std::vector<Rect> done;
  // The product is taken in size_t because it could overflow an int.
  if (width <= 0 || height <= 0 || alpha.size() != static_cast<size_t>(width) * static_cast<size_t>(height)) {
    return done;
  }
  const auto close = [&done](const Open& open, int endRow) {
    done.push_back({static_cast<float>(open.run.begin), static_cast<float>(open.firstRow),
                    static_cast<float>(open.run.end - open.run.begin), static_cast<float>(endRow - open.firstRow)});
  };
  std::vector<Open> open;
  std::vector<Run> runs;
  for (int y = 0; y < height; ++y) {
    runs.clear();
    const uint8_t* row = alpha.data() + static_cast<size_t>(y) * static_cast<size_t>(width);
    for (int x = 0; x < width;) {
      if (row[x] <= threshold) {
        ++x;
        continue;
      }
      const int begin = x;
      while (x < width && row[x] > threshold) ++x;
      runs.push_back({begin, x});
    }
    // A run that continues an open rectangle exactly extends it; every other open rectangle ends here.
    std::vector<Open> next;
    // For the rows ##.., ##.. and #### the first run stays open for two rows and closes as 2×2;
    // the wider third row starts a 4×1 rectangle.
    for (const Run& run : runs) {
      bool extended = false;
      for (Open& candidate : open) {
        if (candidate.run == run && candidate.firstRow >= 0) {
          next.push_back(candidate);
          candidate.firstRow = -1;  // taken
          extended = true;
          break;
        }
      }
      if (!extended) next.push_back({run, y});
    }
    for (const Open& candidate : open) {
      if (candidate.firstRow >= 0) close(candidate, y);
    }
    open = std::move(next);
  }
  // Rectangles that reach the last row have no later row to close them.
  for (const Open& candidate : open) close(candidate, height);
  return done;
}

}  // namespace rt::sdl
