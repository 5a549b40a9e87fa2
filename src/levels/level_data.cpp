/*
 * Answers questions about a loaded level: whether a place or cell exists, where it lies in the
 * per-cell lists, and which goal a destroyed item counts for.
 */
#include "levels/level_data.h"

#include "levels/item_id.h"
#include "runtime/log/debug.h"

namespace Tessera {

bool CollectData::Counts(const BaseItemData& item) const {
  if (item.color != itemData.color) return false;
  if (itemData.id == item.id) return true;
  // A goal of id 0 and colour 2 also counts a bomb (id 7) of colour 2, while a goal of id 7 counts
  // bombs only.
  return itemData.id == ITEM_ID::MATCH_ITEM && IsColouredPiece(item.id);
}

bool LevelData::IsOnBoard(int32_t row, int32_t col) const {
  return row >= 0 && row < maxRows && col >= 0 && col < maxCols;
}

bool LevelData::HasSquare(int32_t row, int32_t col) const {
  if (!IsOnBoard(row, col)) return false;
  const size_t index = CellIndex(row, col);
  // squareFlag may be shorter than the grid; a cell beyond its end counts as absent.
  return index < squareFlag.size() && squareFlag[index];
}

size_t LevelData::CellIndex(int32_t row, int32_t col) const {
  RT_ASSERT(IsOnBoard(row, col), "LevelData::CellIndex: place outside the board");
  return static_cast<size_t>(row) * static_cast<size_t>(maxCols) + static_cast<size_t>(col);
}

void LevelData::NormalizeGenSquareList() {
  if (!genSquareList.empty()) return;
  for (int32_t col = 0; col < maxCols; ++col) genSquareList.emplace_back(0, col);
}

int32_t LevelData::FindCollectTarget(const BaseItemData& item) const {
  for (size_t i = 0; i < targetList.size(); ++i) {
    if (targetList[i].Counts(item)) return static_cast<int32_t>(i);
  }
  return -1;
}

}  // namespace Tessera
