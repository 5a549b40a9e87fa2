/*
 * Copies the live board into plain PlannedCells and offers the few operations a trial move needs
 * on that copy. PlannerBoard::Of fills the cells through CellOf and records which borders refuse a
 * swap; the other methods work on the copy alone. SwapPieces and Settle move only what belongs to
 * a piece (its presence, colour, special and worth), while floors, covers, blockers and goal flags
 * stay with their cell.
 */
#include "tools/planner_board.h"

#include <utility>

#include "board/bottom_item.h"
#include "board/colorful_item.h"
#include "board/cover_item.h"
#include "board/match_item.h"
#include "board/middle_item.h"
#include "board/square.h"
#include "engine/ai_patterns.h"
#include "engine/level_manager.h"
#include "tools/autoplay_worth.h"

namespace Tessera::Tools {
namespace {

// Covers only what a MatchItem can be; CellOf recognises the colourful piece by its class instead.
PlannedSpecial SpecialOf(const MatchItem& piece) {
  switch (piece.kinds) {
    case MatchItem::ROW_STRIPE: return PlannedSpecial::RowStripe;
    case MatchItem::COL_STRIPE: return PlannedSpecial::ColStripe;
    case MatchItem::BOMB: return PlannedSpecial::Bomb;
    default: return PlannedSpecial::None;
  }
}

bool Counts(const LevelManager& level, const Item* item) {
  return item != nullptr && AdvancesGoal(level, item->baseData.get());
}

PlannedCell CellOf(const LevelManager& level, const Square& square) {
  PlannedCell cell;
  cell.square = true;
  const MiddleItem* middle = square.MiddleItem();
  const CoverItem* cover = square.CoverItem();
  cell.cellWorth = WorthOfItem(level, square.BottomItem(), kWorthBlocker) + WorthOfItem(level, cover, kWorthBlocker);
  cell.goal = Counts(level, square.BottomItem()) || Counts(level, cover) || Counts(level, middle);
  cell.holds = cover != nullptr;
  // The branches go from the most specific to the least: a matching piece, the colourful piece,
  // any other item that falls, and last an item that stays put. That last kind is no piece; it
  // holds its cell, and its worth is earned by clears beside it.
  if (const MatchItem* piece = PieceOn(&square)) {
    cell.piece = true;
    cell.colour = piece->color;
    cell.special = SpecialOf(*piece);
    cell.pieceWorth = WorthOfItem(level, piece, cell.special != PlannedSpecial::None ? kWorthSpecialCleared : 0);
    // Either a cover or the piece's own inability to fall is enough to keep it in place.
    cell.holds = cell.holds || !piece->canFall;
  } else if (dynamic_cast<const ColorfulItem*>(middle) != nullptr) {
    cell.piece = true;
    cell.special = PlannedSpecial::Colorful;
    cell.pieceWorth = kWorthSpecialCleared;
  } else if (middle != nullptr && middle->canFall) {
    cell.piece = true;  // falls and swaps, but matches nothing (an exit piece)
    cell.pieceWorth = WorthOfItem(level, middle, 0);
  } else if (middle != nullptr) {
    cell.holds = true;
    cell.besideWorth = WorthOfItem(level, middle, kWorthBlocker);
  }
  return cell;
}

}  // namespace

// `blocked_` takes its size from `cells_`, which works because `cells_` is declared before it. A 9
// by 9 board has 81 cells and 162 border flags.
PlannerBoard::PlannerBoard(int32_t rows, int32_t cols)
    : rows_(rows),
      cols_(cols),
      cells_(static_cast<size_t>(rows) * static_cast<size_t>(cols)),
      blocked_(cells_.size() * 2, false) {}

PlannerBoard PlannerBoard::Of(const LevelManager& level) {
  PlannerBoard board(level.maxRows(), level.maxCols());
  for (int32_t row = 0; row < board.rows_; ++row) {
    for (int32_t col = 0; col < board.cols_; ++col) {
      const Square* square = level.GetSquare(row, col);
      PlannedCell& cell = board.At(row, col);
      if (square == nullptr) {
        // A gap in the board holds, so nothing falls through it, and with `piece` false nothing
        // can be swapped into it.
        cell.holds = true;
        continue;
      }
      cell = CellOf(level, *square);
      // Pieces that are there now tell whether their border lets them change places.
      for (const BoardCell next : {BoardCell{row, col + 1}, BoardCell{row + 1, col}}) {
        const Square* other = level.GetSquare(next.row, next.col);
        // The game can be asked only where both squares have a middle item; every other border
        // stays open in the copy.
        if (other != nullptr && square->MiddleItem() != nullptr && other->MiddleItem() != nullptr &&
            !square->CanSwitchWith(other)) {
          board.SetSwapBlocked({row, col}, next);
        }
      }
    }
  }
  return board;
}

// Gives one slot per border whichever cell comes first. With 9 columns, (2,3) and (2,4) give
// (2*9+3)*2 = 42 in either order, and (2,3) with (3,3) gives 43. The cells must be neighbours on
// the board.
size_t PlannerBoard::BorderIndex(BoardCell a, BoardCell b) const {
  if (b.row < a.row || b.col < a.col) std::swap(a, b);
  return Index(a.row, a.col) * 2 + (b.row > a.row ? 1 : 0);
}

bool PlannerBoard::CanSwap(BoardCell a, BoardCell b) const {
  if (!OnBoard(a.row, a.col) || !OnBoard(b.row, b.col)) return false;
  // Also rules out a cell paired with itself or a diagonal, for which BorderIndex would name some
  // unrelated border.
  if (std::abs(a.row - b.row) + std::abs(a.col - b.col) != 1) return false;
  const PlannedCell& first = At(a);
  const PlannedCell& second = At(b);
  return first.piece && second.piece && !blocked_[BorderIndex(a, b)];
}

void PlannerBoard::SetSwapBlocked(BoardCell a, BoardCell b) { blocked_[BorderIndex(a, b)] = true; }

// `holds` is not exchanged, so a piece takes on the hold of the cell it arrives in.
void PlannerBoard::SwapPieces(BoardCell a, BoardCell b) {
  PlannedCell& first = At(a);
  PlannedCell& second = At(b);
  std::swap(first.piece, second.piece);
  std::swap(first.colour, second.colour);
  std::swap(first.special, second.special);
  std::swap(first.pieceWorth, second.pieceWorth);
}

void PlannerBoard::Settle() {
  for (int32_t col = 0; col < cols_; ++col) {
    // Each stretch between cells that hold fills from its bottom.
    int32_t land = rows_ - 1;  // the lowest cell still to fill in this stretch
    // Row -1 acts as a ceiling that holds, so the top stretch is closed like the others. Say row 1
    // holds, rows 2 and 4 have pieces and row 3 is empty: row 4 stays, row 2 drops to row 3, and
    // at row 1 the empty row 2 gets an unknown piece.
    for (int32_t row = rows_ - 1; row >= -1; --row) {
      const bool stops = row < 0 || At(row, col).holds;
      if (!stops) {
        PlannedCell& cell = At(row, col);
        if (!cell.piece) continue;
        if (row != land) {
          PlannedCell& below = At(land, col);
          below.piece = true;
          below.colour = cell.colour;
          below.special = cell.special;
          below.pieceWorth = cell.pieceWorth;
          // Clearing the flag is enough, because this cell is filled again by a later fall or by
          // the loop below.
          cell.piece = false;
        }
        --land;
        continue;
      }
      // When the stretch is full, `land` already equals `row` and nothing is added.
      for (int32_t empty = land; empty > row; --empty) {
        PlannedCell& top = At(empty, col);
        top.piece = true;  // still to fall: its colour is not known yet
        // Without a colour the piece is not Matchable, so no forecast line can count on it.
        top.colour = -1;
        top.special = PlannedSpecial::None;
        top.pieceWorth = 0;
      }
      land = row - 1;
    }
  }
}

}  // namespace Tessera::Tools
