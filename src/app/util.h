// Small shared rules: the score weight of a hit's cause, the board mask picture and the date text
// of preference keys.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <iterator>
#include <memory>
#include <string>

#include "levels/game_enums.h"
#include "runtime/render/texture.h"
#include "runtime/time/clock.h"

namespace Util {

// What a hit of this cause multiplies item scores by: 1 for a plain match, more for specials and
// combinations (SUDOKU 2.0 weighs less than COLORFUL 2.5); 1 for every other value.
float GetSocreWeight(Tessera::CrashType type);

// Pixels per board cell side in the mask.
inline constexpr int32_t MASK_CELL_PIXELS = 51;
// More cells a side than any board has; larger sizes are refused rather than allocated.
inline constexpr int32_t MASK_MAX_CELLS = 64;

// Whether the board has a cell at (row, col); row 0 is the top row.
using CellPresence = std::function<bool(int32_t row, int32_t col)>;

// The board mask: maxCols × 51 by maxRows × 51 black pixels, opaque over cells and transparent
// over holes, row 0 at the top (pixel rows count from the bottom). Already applied. A board with
// no rows or columns gives an empty texture; one too large to be a board (over MASK_MAX_CELLS a
// side) gives an empty texture and an error line.
std::shared_ptr<rt::Texture> CreateMaskTexture(const CellPresence& hasCell, int32_t maxRows, int32_t maxCols);

// The same for a grid indexed squares[row][col], where a cell is present when its entry reads as
// true (a non-null square). Places the grid does not reach are holes.
template <typename Grid>
std::shared_ptr<rt::Texture> CreateMaskTexture(const Grid& squares, int32_t maxRows, int32_t maxCols)
  requires requires(const Grid& grid) { static_cast<bool>(grid[size_t{}][size_t{}]); }
{
  return CreateMaskTexture(
      [&squares](int32_t row, int32_t col) {
        const auto r = static_cast<size_t>(row);
        const auto c = static_cast<size_t>(col);
        return r < std::size(squares) && c < std::size(squares[r]) && static_cast<bool>(squares[r][c]);
      },
      maxRows, maxCols);
}

// The date part of preference keys: the local calendar date as "yyyy-MM-dd" (ISO 8601, zero
// padded, the same on every device). A stored format: never change it (docs/stored-formats.md).
std::string DateToString(const rt::LocalDateTime& dateTime);

}  // namespace Util
