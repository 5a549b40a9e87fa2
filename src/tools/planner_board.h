// The planner bot's own copy of the board: colours, specials and what clearing each cell is worth, so
// that it can try a swap and the swap after it without touching the game. Falls are straight down;
// pieces still to fall are of unknown colour.
#pragma once

#include <cstdint>
#include <vector>

#include "tools/autoplay_moves.h"

namespace Tessera {
class LevelManager;
}

namespace Tessera::Tools {

enum class PlannedSpecial : uint8_t { None, RowStripe, ColStripe, Bomb, Colorful };

struct PlannedCell {
  bool square = false;  // a cell of the board
  bool piece = false;   // holds a piece that swaps and falls
  bool holds = false;   // keeps what it has (a stone, a lock, a frozen piece): falls stop above it
  int32_t colour = -1;  // the piece's colour; -1 for the colourful piece or a piece not yet known
  PlannedSpecial special = PlannedSpecial::None;
  int32_t pieceWorth = 0;   // what clearing the piece brings (a goal piece); goes with the piece
  int32_t cellWorth = 0;    // what clearing the cell brings (a floor, a cover); stays with the cell
  int32_t besideWorth = 0;  // what a clear next to the cell brings (a stone, a virus)
  bool goal = false;        // clearing this cell counts for an open goal

  bool Matchable() const { return piece && colour >= 0 && special != PlannedSpecial::Colorful; }
};

class PlannerBoard {
 public:
  // The board of the game as it stands, valued by the level's open goals.
  static PlannerBoard Of(const LevelManager& level);
  PlannerBoard(int32_t rows, int32_t cols);

  int32_t rows() const { return rows_; }
  int32_t cols() const { return cols_; }
  bool OnBoard(int32_t row, int32_t col) const { return row >= 0 && col >= 0 && row < rows_ && col < cols_; }
  PlannedCell& At(int32_t row, int32_t col) { return cells_[Index(row, col)]; }
  const PlannedCell& At(int32_t row, int32_t col) const { return cells_[Index(row, col)]; }
  PlannedCell& At(BoardCell cell) { return At(cell.row, cell.col); }
  const PlannedCell& At(BoardCell cell) const { return At(cell.row, cell.col); }

  // Whether the pieces of two neighbouring cells may change places (no fence, no lock between).
  bool CanSwap(BoardCell a, BoardCell b) const;
  void SetSwapBlocked(BoardCell a, BoardCell b);

  // Exchanges the pieces of two cells; the cells' own floors and covers stay.
  void SwapPieces(BoardCell a, BoardCell b);
  // Lets every piece fall straight down into the empty cells below it, up to a cell that holds; the
  // cells left empty at the top of each stretch get pieces of unknown colour.
  void Settle();

 private:
  size_t Index(int32_t row, int32_t col) const {
    return static_cast<size_t>(row) * static_cast<size_t>(cols_) + static_cast<size_t>(col);
  }
  size_t BorderIndex(BoardCell a, BoardCell b) const;

  int32_t rows_ = 0;
  int32_t cols_ = 0;
  std::vector<PlannedCell> cells_;
  std::vector<bool> blocked_;  // per cell: [0] the border to the right, [1] the border below
};

}  // namespace Tessera::Tools
