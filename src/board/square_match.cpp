// The line search: runs of one colour through a square, in the order the match engine relies on.
#include <algorithm>

#include "board/match_item.h"
#include "board/square.h"
#include "board/board_world.h"

namespace Tessera {

namespace {

const MatchItem* PieceOn(const Square& square) { return dynamic_cast<const MatchItem*>(square.MiddleItem()); }

}  // namespace

std::vector<Square*> Square::FindMatchAround(FindSeparating separating, int32_t matchs, SquareMap* GlobalMap) {
  SquareMap fresh;
  if (GlobalMap == nullptr) GlobalMap = &fresh;
  const MatchItem* piece = PieceOn(*this);
  if (piece == nullptr) return {};
  const int32_t colour = piece->color;

  std::vector<Square*> result;
  auto collect = [&](FindSeparating direction) {
    SquareMap run;
    FindMoreMatch(direction, colour, run, GlobalMap);
    for (const auto& [key, square] : run) {
      if (!GlobalMap->Contains(square)) GlobalMap->Add(square);
    }
    if (static_cast<int64_t>(run.size()) < matchs) return;
    for (const auto& [key, square] : run) {
      if (std::find(result.begin(), result.end(), square) == result.end()) result.push_back(square);
    }
  };
  if (separating != FindSeparating::HORIZONTAL) collect(FindSeparating::VERTICAL);
  if (separating != FindSeparating::VERTICAL) collect(FindSeparating::HORIZONTAL);
  return result;
}

// A vertical run (VERTICAL or NONE) lists this square, then the squares above it going up, then
// those below going down; a horizontal run goes left first, then right.
void Square::FindMoreMatch(FindSeparating separating, int32_t color, SquareMap& map, SquareMap* GlobalMap) {
  const BoardWorld& level = BoardWorld::Get();
  const bool vertical = separating != FindSeparating::HORIZONTAL;
  for (Square* square = this; square != nullptr;) {
    const MatchItem* piece = PieceOn(*square);
    if (piece == nullptr || piece->color != color || map.Contains(square)) return;
    map.Add(square);
    if (Square* back = vertical ? level.GetUpNeighbor(square) : level.GetLeftNeighbor(square)) {
      back->FindMoreMatch(separating, color, map, GlobalMap);
    }
    square = vertical ? level.GetBottomNeighbor(square) : level.GetRightNeighbor(square);
  }
}

}  // namespace Tessera
