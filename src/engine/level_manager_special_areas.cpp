// The areas that special pieces clear: rows, columns and diagonals that end at a moving stone,
// and the bomb's block with its four tips.
#include <algorithm>

#include "board/middle_item.h"
#include "board/square.h"
#include "engine/level_manager.h"
#include "levels/item_id.h"

namespace Tessera {

namespace {

// An empty square or one with another middle piece lets the line pass.
bool StopsLines(const Square& square) {
  const MiddleItem* middle = square.MiddleItem();
  return middle != nullptr && middle->id() == ITEM_ID::MOVE_STONE;
}

// Takes the existing squares from (row, col) on in steps of (dRow, dCol) up to the board's edge;
// the walk ends after a moving stone.
void Walk(const LevelManager& level, int32_t row, int32_t col, int32_t dRow, int32_t dCol,
          std::vector<Square*>& squares) {
  // The bounds are checked before the first step, so a start off the board adds nothing: from the
  // last column, the walk GetRowSquares begins at col + 1 ends at once.
  for (; row >= 0 && row < level.maxRows() && col >= 0 && col < level.maxCols(); row += dRow, col += dCol) {
    Square* square = level.GetSquare(row, col);
    // A hole in the board is skipped, not treated as an end; squares beyond it are still taken.
    if (square == nullptr) continue;
    // Added before the stop test, so the stone itself is among the squares hit.
    squares.push_back(square);
    if (StopsLines(*square)) return;
  }
}

void Without(std::vector<Square*>& squares, const Square* self) {
  if (self != nullptr) squares.erase(std::remove(squares.begin(), squares.end(), self), squares.end());
}

}  // namespace

// The leftward walk starts on the cell itself and the rightward one a cell further, so the own
// square comes up once. On a full row of five without stones, col 2 gives columns 2, 1, 0, 3, 4. A
// moving stone on the own cell ends only the leftward walk.
std::vector<Square*> LevelManager::GetRowSquares(int32_t row, int32_t col, bool includeSelf) const {
  std::vector<Square*> squares;
  Walk(*this, row, col, 0, -1, squares);
  Walk(*this, row, col + 1, 0, 1, squares);
  if (!includeSelf) Without(squares, GetSquare(row, col));
  return squares;
}

std::vector<Square*> LevelManager::GetColSquares(int32_t row, int32_t col, bool includeSelf) const {
  std::vector<Square*> squares;
  Walk(*this, row, col, -1, 0, squares);
  Walk(*this, row + 1, col, 1, 0, squares);
  if (!includeSelf) Without(squares, GetSquare(row, col));
  return squares;
}

// The block is 2d + 1 cells wide, and each tip lies one cell beyond the middle of a side: d = 1
// gives at most 9 + 4 = 13 squares, d = 2 at most 25 + 4 = 29. Moving stones do not shorten it.
std::vector<Square*> LevelManager::GetSudokuSquares(const Square* target, int32_t d) const {
  std::vector<Square*> squares;
  if (target == nullptr || d < 0) return squares;
  const int32_t row = target->row();
  const int32_t col = target->col();
  const auto take = [&](int32_t r, int32_t c) {
    // Near an edge the block reaches past the board; those cells drop out because GetSquare yields
    // null for them.
    if (Square* square = GetSquare(r, c)) squares.push_back(square);
  };
  for (int32_t r = row - d; r <= row + d; ++r) {
    for (int32_t c = col - d; c <= col + d; ++c) take(r, c);
  }
  take(row, col + d + 1);
  take(row, col - d - 1);
  take(row + d + 1, col);
  take(row - d - 1, col);
  return squares;
}

// The own square is added once up front and each arm starts a diagonal step away, so a moving
// stone on it stops no arm. Naming one diagonal leaves out the other's two arms.
std::vector<Square*> LevelManager::GetCrossSquares(int32_t row, int32_t col, Diagonals type) const {
  std::vector<Square*> squares;
  if (Square* self = GetSquare(row, col)) squares.push_back(self);
  if (type != Diagonals::LOWER_LEFT_TO_UPPER_RIGHT) {
    Walk(*this, row + 1, col + 1, 1, 1, squares);
    Walk(*this, row - 1, col - 1, -1, -1, squares);
  }
  if (type != Diagonals::UPPER_LEFT_TO_LOWER_RIGHT) {
    Walk(*this, row + 1, col - 1, 1, -1, squares);
    Walk(*this, row - 1, col + 1, -1, 1, squares);
  }
  return squares;
}

// Both lines are fetched without the own square, which would otherwise be listed, and hit, twice.
std::vector<Square*> LevelManager::GetHorizontalAndVerticalSquares(int32_t row, int32_t col) const {
  std::vector<Square*> squares;
  if (Square* self = GetSquare(row, col)) squares.push_back(self);
  for (Square* square : GetRowSquares(row, col, false)) squares.push_back(square);
  for (Square* square : GetColSquares(row, col, false)) squares.push_back(square);
  return squares;
}

}  // namespace Tessera
