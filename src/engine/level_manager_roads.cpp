// Conveyor roads: their look at the start of a game, and the step that carries every road cell's
// contents one cell along the road after each move.
#include <algorithm>
#include <optional>
#include <vector>

#include "board/bottom_item.h"
#include "board/cover_item.h"
#include "board/middle_item.h"
#include "board/square.h"
#include "engine/level_manager.h"
#include "runtime/log/debug.h"

namespace Tessera {

namespace {

// What a road step carries from one cell to the next; the border items stay.
struct Contents {
  BottomItem* bottom = nullptr;
  MiddleItem* middle = nullptr;
  CoverItem* cover = nullptr;
};

Contents TakeContents(const Square& square) {
  return {square.BottomItem(), square.MiddleItem(), square.CoverItem()};
}

void PutContents(Square& square, const Contents& contents) {
  square.SetBottomItem(contents.bottom);
  square.SetMiddleItem(contents.middle);
  square.SetCoverItem(contents.cover);
  for (Item* item : {static_cast<Item*>(contents.bottom), static_cast<Item*>(contents.middle),
                     static_cast<Item*>(contents.cover)}) {
    if (item != nullptr) item->SetSquare(&square);
  }
}

// The squares of a road in its order, or none when the road cannot move: fewer than two cells, or
// a cell without a square, or a cell listed twice (which would put one item on two squares).
std::optional<std::vector<Square*>> RoadSquares(const LevelManager& level, const std::vector<OutItemData>& road) {
  if (road.size() < 2) return std::nullopt;
  std::vector<Square*> squares;
  for (const OutItemData& cell : road) {
    Square* square = level.GetSquare(cell.row, cell.col);
    if (square == nullptr || std::find(squares.begin(), squares.end(), square) != squares.end()) return std::nullopt;
    squares.push_back(square);
  }
  return squares;
}

}  // namespace

void LevelManager::SetSquareAsRoad() {
  if (!data) return;
  for (size_t index = 0; index < data->roadList.size(); ++index) {
    const std::vector<OutItemData>& road = data->roadList[index];
    for (const OutItemData& cell : road) {
      if (Square* square = GetSquare(cell.row, cell.col)) square->SetAsRoad(cell.direction);
    }
    if (road.size() >= 2 && !RoadSquares(*this, road)) {
      rt::Debug::LogWarningf("Level: road {} of level {} passes a missing cell or one cell twice; it stays still",
                             index, data->level);
    }
  }
}

void LevelManager::UpdateRoad() {
  if (!data) return;
  for (const std::vector<OutItemData>& road : data->roadList) {
    const std::optional<std::vector<Square*>> squares = RoadSquares(*this, road);
    if (!squares) continue;
    const std::vector<Square*>& cells = *squares;
    const size_t last = cells.size() - 1;
    const Contents carried = TakeContents(*cells[last]);
    for (size_t i = last; i-- > 0;) {
      PutContents(*cells[i + 1], TakeContents(*cells[i]));
      cells[i + 1]->TransferTo(cells[i], -1, -1);
    }
    PutContents(*cells[0], carried);
    if (IsNeighbor(cells[0], cells[last])) {
      cells[0]->TransferTo(cells[last], -1, -1);
    } else {
      cells[0]->TransferTo(cells[last], road[last].direction, road[0].direction);
    }
  }
}

}  // namespace Tessera
