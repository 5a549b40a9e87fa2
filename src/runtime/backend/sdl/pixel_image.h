// A drawn picture in memory: RGBA, 8 bits per channel, the top row first (as PNG files store it).
#pragma once

#include "runtime/render/texture.h"

#include <filesystem>
#include <span>
#include <vector>

namespace rt::sdl {

class PixelImage {
 public:
  PixelImage() = default;
  // `pixels` holds width × height values, the top row first; other counts give an empty image.
  PixelImage(int width, int height, std::vector<Color32> pixels);

  int width() const { return width_; }
  int height() const { return height_; }
  bool empty() const { return pixels_.empty(); }
  std::span<const Color32> pixels() const { return pixels_; }

  // The pixel at a screen point: origin at the bottom-left, as the engine's screen points. Transparent
  // outside the image.
  Color32 AtScreen(int x, int y) const;

  // Writes a PNG file; false, with a log line, when it cannot be written.
  bool SavePng(const std::filesystem::path& file) const;

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<Color32> pixels_;
};

}  // namespace rt::sdl
