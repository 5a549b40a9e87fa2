/*
 * Stores a picture as one array, row after row, and limits coordinate-based access to its edges,
 * so callers may pass points and blocks partly or wholly outside.
 */
#include "runtime/render/texture.h"

#include <algorithm>
#include <cstdint>

namespace rt {

// The array is sized from the clamped members, so width_ and height_ must be declared before
// pixels_.
Texture::Texture(int width, int height)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(static_cast<size_t>(width_) * static_cast<size_t>(height_)) {}

Color32 Texture::GetPixel(int x, int y) const {
  // Without the x check, (4, 0) at width 4 would give index 4, which is pixel (0, 1).
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color32::Clear();
  return pixels_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)];
}

void Texture::SetPixel(int x, int y, Color32 color) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  pixels_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)] = color;
}

void Texture::FillRect(int x, int y, int w, int h, Color32 color) {
  // Wide enough that no block's far edge overflows.
  const int64_t left = std::max(x, 0);
  // Measured from the unclipped x: x = -2, w = 5 at width 4 fills columns 0 to 2.
  const int64_t right = std::min<int64_t>(int64_t{x} + std::max(w, 0), width_);
  const int64_t bottom = std::max(y, 0);
  const int64_t top = std::min<int64_t>(int64_t{y} + std::max(h, 0), height_);
  if (left >= right || bottom >= top) return;
  // One row is filled pixel by pixel; the others are copies of it (a block copy, many times faster).
  const auto rowStart = [&](int64_t row) { return pixels_.begin() + static_cast<std::ptrdiff_t>(row * width_ + left); };
  const auto first = rowStart(bottom);
  const auto count = static_cast<std::ptrdiff_t>(right - left);
  std::fill(first, first + count, color);
  for (int64_t row = bottom + 1; row < top; ++row) std::copy(first, first + count, rowStart(row));
}

bool Texture::SetPixels(std::span<const Color32> pixels) {
  // Only the count is compared, not the shape; on a mismatch nothing is written.
  if (pixels.size() != pixels_.size()) return false;
  std::copy(pixels.begin(), pixels.end(), pixels_.begin());
  return true;
}

}  // namespace rt
