/*
 * Independent helpers without shared state: a fixed score weight per crash type, a black and
 * transparent picture of a cell grid, and a date as text.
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
    case CrashType::STRIPE_AND_STRIPE: return 3.0f;
    case CrashType::STRIPE_AND_SUDOKU: return 3.5f;
    case CrashType::SUDOKU_AND_SUDOKU: return 4.0f;
    case CrashType::COLOR_AND_COLOR: return 5.0f;
    default: return 1.0f;
  }
}

std::shared_ptr<rt::Texture> CreateMaskTexture(const CellPresence& hasCell, int32_t maxRows, int32_t maxCols) {
  // Checked before the sizes are multiplied: the largest side let through is 64 * 51 = 3264
  // pixels, far from overflowing.
  if (maxRows > MASK_MAX_CELLS || maxCols > MASK_MAX_CELLS) {
    rt::Debug::LogErrorf("Util.CreateMaskTexture: a {} x {} board is larger than {} cells a side", maxRows,
                         maxCols, MASK_MAX_CELLS);
    return rt::Texture::Create(0, 0);
  }
  // Calling an empty std::function throws, so an empty `hasCell` ends here.
  if (maxRows <= 0 || maxCols <= 0 || !hasCell) return rt::Texture::Create(0, 0);

  const int32_t width = maxCols * MASK_CELL_PIXELS;
  const int32_t height = maxRows * MASK_CELL_PIXELS;
  // A new texture is clear: only the cells there are need their block.
  auto texture = rt::Texture::Create(width, height);
  // With 9 rows, row 0 fills pixel rows 408 to 458 (8 * 51 and up) and row 8 fills 0 to 50.
  for (int32_t row = 0; row < maxRows; ++row) {
    for (int32_t col = 0; col < maxCols; ++col) {
      if (!hasCell(row, col)) continue;
      // Pixel rows count from the bottom, so board row 0 fills the top block.
      texture->FillRect(col * MASK_CELL_PIXELS, (maxRows - 1 - row) * MASK_CELL_PIXELS, MASK_CELL_PIXELS,
                        MASK_CELL_PIXELS, rt::Color32{0, 0, 0, 255});
    }
  }
  texture->Apply();
  return texture;
}

std::string DateToString(const rt::LocalDateTime& dateTime) {
  // Month 3 becomes "03", so the texts sort in calendar order.
  return fmt::format("{:04}-{:02}-{:02}", dateTime.year, dateTime.month, dateTime.day);
}

}  // namespace Util
