// A picture made from pixels at run time (the board mask). Pixels are RGBA8, stored row by row from
// the bottom row up: (0, 0) is the bottom-left pixel, as the mask's "row 0 at the top" rule expects.
// Headless runs keep the pixels as data; a drawing backend uploads them when the version changes.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace rt {

// One pixel, 8 bits per channel.
struct Color32 {
  uint8_t r = 0;
  uint8_t g = 0;
  uint8_t b = 0;
  uint8_t a = 0;

  constexpr bool operator==(const Color32&) const = default;
  static constexpr Color32 OpaqueWhite() { return {255, 255, 255, 255}; }
  static constexpr Color32 Clear() { return {0, 0, 0, 0}; }
};

class Texture {
 public:
  // A width × height texture, fully transparent. Negative sizes count as 0.
  Texture(int width, int height);

  static std::shared_ptr<Texture> Create(int width, int height) {
    return std::make_shared<Texture>(width, height);
  }

  int width() const { return width_; }
  int height() const { return height_; }

  // The pixel at (x, y), y counted from the bottom; transparent outside the texture.
  Color32 GetPixel(int x, int y) const;
  // Sets one pixel; a point outside the texture is ignored.
  void SetPixel(int x, int y, Color32 color);
  // Sets every pixel of the block of `w` × `h` whose bottom-left pixel is (x, y); the part outside
  // the texture is ignored.
  void FillRect(int x, int y, int w, int h, Color32 color);
  // Replaces every pixel at once (bottom row first). False, and nothing changes, when the count
  // is not width × height.
  bool SetPixels(std::span<const Color32> pixels);
  std::span<const Color32> GetPixels() const { return pixels_; }

  // Publishes the pixels set so far: the version a backend compares against its uploaded copy.
  void Apply() { ++version_; }
  uint32_t version() const { return version_; }

 private:
  int width_;
  int height_;
  std::vector<Color32> pixels_;
  uint32_t version_ = 0;
};

}  // namespace rt
