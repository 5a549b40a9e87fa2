/*
 * Stores pixels in one row-by-row array with bounds-checked access. Writing does not change the
 * version; Apply does that once the pixels are set.
 */
#include "runtime/render/texture.h"

#include <algorithm>

namespace rt {

// The pixel count uses the clamped members, which are declared, and so initialised, before
// pixels_.
Texture::Texture(int width, int height)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(static_cast<size_t>(width_) * static_cast<size_t>(height_)) {}

Color32 Texture::GetPixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color32::Clear();
  // In a texture 4 wide, (1, 2) is index 2 * 4 + 1 = 9.
  return pixels_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)];
}

void Texture::SetPixel(int x, int y, Color32 color) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  pixels_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)] = color;
}

bool Texture::SetPixels(std::span<const Color32> pixels) {
  if (pixels.size() != pixels_.size()) return false;
  std::copy(pixels.begin(), pixels.end(), pixels_.begin());
  return true;
}

}  // namespace rt
