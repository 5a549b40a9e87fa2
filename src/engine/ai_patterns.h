// The move finder's patterns, shared by the hint search and the rearrangement. Offsets are
// (row, col) relative to the scanned cell, which is moveHere of a line pattern.
#pragma once

#include <array>
#include <cstdint>

namespace Tessera {

class AI;
class MatchItem;
class Square;

struct Offset {
  int32_t row = 0;
  int32_t col = 0;
};

// Swapping moveHere with moveThis puts moveThis's piece in a line with match1 and match2.
struct LinePattern {
  Offset moveThis;
  Offset match1;
  Offset match2;
};

// Two neighbours whose swap may be a combination of specials.
struct SpecialPattern {
  Offset first;
  Offset second;
};

// The sixteen line patterns in the order they are tried at a cell.
const std::array<LinePattern, 16>& LinePatterns();
// The special swaps, tried at a cell after the line patterns.
const std::array<SpecialPattern, 4>& SpecialPatterns();
// The matchable piece on the square, or null (also for a null square).
const MatchItem* PieceOn(const Square* square);
// moveHere, moveThis, match1, match2 of the pattern at (row, col); null where no cell is.
std::array<Square*, 4> PatternSquares(const AI& ai, int32_t row, int32_t col, const LinePattern& pattern);

}  // namespace Tessera
