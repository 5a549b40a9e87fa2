/*
 * Copies the running game's board into plain values: SnapshotBoard walks the squares row by row,
 * and ViewOf turns each layer's item, if there is one, into a view that keeps no pointer into the
 * game.
 */
#include "tools/run_board.h"

#include "board/bottom_item.h"
#include "board/cover_item.h"
#include "board/middle_item.h"
#include "board/out_item.h"
#include "board/remain_item.h"
#include "board/square.h"
#include "engine/level_manager.h"

namespace Tessera::Tools {
namespace {

std::optional<BoardItemView> ViewOf(const Item* item) {
  if (item == nullptr) return std::nullopt;
  BoardItemView view;
  view.id = item->id();
  view.color = item->color;
  view.hp = item->life;
  // Only a RemainItem that has its remainData gives a count; for other items remain stays empty.
  if (const auto* countdown = dynamic_cast<const RemainItem*>(item); countdown && countdown->remainData) {
    view.remain = countdown->remainData->remain;
  }
  return view;
}

}  // namespace

BoardView SnapshotBoard(const LevelManager& level) {
  BoardView board;
  board.rows = level.maxRows();
  board.cols = level.maxCols();
  if (board.rows <= 0 || board.cols <= 0) return BoardView{};
  board.cells.reserve(static_cast<size_t>(board.rows) * static_cast<size_t>(board.cols));
  for (int32_t row = 0; row < board.rows; ++row) {
    for (int32_t col = 0; col < board.cols; ++col) {
      const Square* square = level.GetSquare(row, col);
      if (square == nullptr) {
        // A missing square still takes an entry, so that a cell is found at row * cols + col: with
        // 9 columns, row 2, column 3 is entry 21.
        board.cells.emplace_back();
        continue;
      }
      CellView cell;
      cell.bottom = ViewOf(square->BottomItem());
      cell.middle = ViewOf(square->MiddleItem());
      cell.cover = ViewOf(square->CoverItem());
      for (Border border : kBorders) {
        if (const OutItem* item = square->OutItems(border)) cell.out.push_back({border, item->id()});
      }
      board.cells.push_back(std::move(cell));
    }
  }
  return board;
}

}  // namespace Tessera::Tools
