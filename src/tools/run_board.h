// A board snapshot for the `dump` command of `tessera-cli run`: what lies on every cell, layer by layer.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "levels/border.h"
#include "levels/item_id.h"

namespace Tessera {
class LevelManager;
}

namespace Tessera::Tools {

struct BoardItemView {
  ITEM_ID id = ITEM_ID::MATCH_ITEM;
  int32_t color = 0;
  int32_t hp = 0;                 // hit points left
  std::optional<int32_t> remain;  // turns left of a countdown piece
};

struct BorderItemView {
  Border dir = Border::TOP;
  ITEM_ID id = ITEM_ID::FENCE;
};

struct CellView {
  std::optional<BoardItemView> bottom;
  std::optional<BoardItemView> middle;
  std::optional<BoardItemView> cover;
  std::vector<BorderItemView> out;  // by border, top first
};

struct BoardView {
  int32_t rows = 0;
  int32_t cols = 0;
  std::vector<std::optional<CellView>> cells;  // row-major, row 0 first; none for a missing cell
};

// The board of the running game; an empty view (0 x 0) without one.
BoardView SnapshotBoard(const LevelManager& level);

}  // namespace Tessera::Tools
