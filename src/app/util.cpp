/*
 * Holds the score weight table, the board mask painter and the date text. The painter fills a
 * local pixel buffer one cell block at a time, then hands it to the texture in a single call.
 * Sizes are checked before anything is allocated for the board.
 */
#include "app/util.h"

#include <fmt/format.h>

#include <algorithm>
#include <vector>

#include "runtime/log/debug.h"

namespace Util {

float GetSocreWeight(Tessera::CrashType type) {
  using Tessera::CrashType;
  switch (type) {
    case CrashType::STRIPE: return 1.5f;
    case CrashType::COLORFUL: return 2.5f;
    case CrashType::SUDOKU: return 2.0f;
    // Each combination weighs the sum of its two parts: stripe 1.5 and sudoku 2.0 give 3.5.
    // Changing a single weight means revisiting these.
    case CrashType::STRIPE_AND_STRIPE: return 3.0f;
    case CrashType::STRIPE_AND_SUDOKU: return 3.5f;
    case CrashType::SUDOKU_AND_SUDOKU: return 4.0f;
    case CrashType::COLOR_AND_COLOR: return 5.0f;
    default: return 1.0f;
  }
}

std::shared_ptr<rt::Texture> CreateMaskTexture(const CellPresence& hasCell, int32_t maxRows, int32_t maxCols) {
  // Tested before the multiplications below, so a side is at most 64 * 51 = 3264 pixels and cannot
  // overflow.
  if (maxRows > MASK_MAX_CELLS || maxCols > MASK_MAX_CELLS) {
    rt::Debug::LogErrorf("Util.CreateMaskTexture: a {} x {} board is larger than {} cells a side", maxRows,
                         maxCols, MASK_MAX_CELLS);
    return rt::Texture::Create(0, 0);
  }
  // An empty hasCell would throw when called, so it counts as no board.
  if (maxRows <= 0 || maxCols <= 0 || !hasCell) return rt::Texture::Create(0, 0);

  const int32_t width = maxCols * MASK_CELL_PIXELS;
  const int32_t height = maxRows * MASK_CELL_PIXELS;
  auto texture = rt::Texture::Create(width, height);
  std::vector<rt::Color32> pixels(static_cast<size_t>(width) * static_cast<size_t>(height));
  for (int32_t row = 0; row < maxRows; ++row) {
    for (int32_t col = 0; col < maxCols; ++col) {
      const rt::Color32 colour{0, 0, 0, hasCell(row, col) ? uint8_t{255} : uint8_t{0}};
      // Pixel rows count from the bottom, so board row 0 fills the top block.
      const int32_t blockY = (maxRows - 1 - row) * MASK_CELL_PIXELS;
      for (int32_t y = blockY; y < blockY + MASK_CELL_PIXELS; ++y) {
        // On a board of 3 rows and 2 columns the width is 102. Cell (0, 1) has blockY 102, so its
        // first run starts at 102 * 102 + 51 = 10455.
        const auto start = pixels.begin() + static_cast<ptrdiff_t>(y) * width + col * MASK_CELL_PIXELS;
        std::fill(start, start + MASK_CELL_PIXELS, colour);
      }
    }
  }
  texture->SetPixels(pixels);
  texture->Apply();
  return texture;
}

std::string DateToString(const rt::LocalDateTime& dateTime) {
  return fmt::format("{:04}-{:02}-{:02}", dateTime.year, dateTime.month, dateTime.day);
}

}  // namespace Util
