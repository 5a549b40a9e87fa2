// The opaque part of a mask picture as a few rectangles: rows of equal runs merge into one rectangle, so
// the board mask (a block per cell) becomes about one rectangle per run of cells.
#pragma once

#include "runtime/core/math.h"

#include <cstdint>
#include <span>
#include <vector>

namespace rt::sdl {

// `alpha` holds width × height values, the bottom row first. A pixel counts when its alpha is above
// `threshold`. Rectangles are in pixels, origin bottom-left, and do not overlap. Empty when the sizes do
// not match the data.
std::vector<Rect> OpaqueRectangles(std::span<const uint8_t> alpha, int width, int height, uint8_t threshold);

}  // namespace rt::sdl
