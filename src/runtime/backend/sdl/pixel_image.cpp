/*
 * Keeps a picture whose size and pixel count agree, reads single pixels by screen point and writes
 * the whole as a PNG through a temporary SDL surface.
 */
#include "runtime/backend/sdl/pixel_image.h"

#include "runtime/log/debug.h"

#include <SDL.h>
#include <SDL_image.h>

namespace rt::sdl {

PixelImage::PixelImage(int width, int height, std::vector<Color32> pixels) {
  // Returning early leaves both sides at 0, so AtScreen finds every point outside.
  if (width <= 0 || height <= 0 || pixels.size() != static_cast<size_t>(width) * static_cast<size_t>(height)) return;
  width_ = width;
  height_ = height;
  pixels_ = std::move(pixels);
}

Color32 PixelImage::AtScreen(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color32::Clear();
  // Rows are stored from the top while y counts from the bottom: with a height of 4, y = 0 reads
  // row 3.
  return pixels_[static_cast<size_t>(height_ - 1 - y) * static_cast<size_t>(width_) + static_cast<size_t>(x)];
}

bool PixelImage::SavePng(const std::filesystem::path& file) const {
  if (empty()) {
    Debug::LogErrorf("SDL: nothing to write to {}: the image is empty", file.string());
    return false;
  }
  // The surface only borrows the pixels for the write.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color32*>(pixels_.data()), width_, height_, 32,
                                                            width_ * 4, SDL_PIXELFORMAT_RGBA32);
  // IMG_SavePNG returns 0 on success.
  const bool written = surface != nullptr && IMG_SavePNG(surface, file.string().c_str()) == 0;
  if (!written) Debug::LogErrorf("SDL: cannot write {}: {}", file.string(), SDL_GetError());
  if (surface != nullptr) SDL_FreeSurface(surface);
  return written;
}

}  // namespace rt::sdl
