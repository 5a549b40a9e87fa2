// Board queries and the progress guards. Boards are small: every call walks the grid afresh, so
// no answer can go stale.
#include <algorithm>

#include "board/bottom_item.h"
#include "board/cover_item.h"
#include "board/match_item.h"
#include "board/out_item.h"
#include "board/square.h"
#include "engine/level_manager.h"

namespace Tessera {

namespace {

// The layers a square's items lie on, bottom to top, then the borders; empty slots skipped.
template <typename Visit>
void ForEachItem(const Square& square, Visit visit) {
  for (Item* item : {static_cast<Item*>(square.BottomItem()), static_cast<Item*>(square.MiddleItem()),
                     static_cast<Item*>(square.CoverItem())}) {
    if (item != nullptr) visit(*item);
  }
  // Counts through the border constants, so they must stay consecutive, with TOP the lowest and
  // RIGHT the highest.
  for (int32_t border = Square::TOP; border <= Square::RIGHT; ++border) {
    if (OutItem* item = square.OutItems(border)) visit(*item);
  }
}

}  // namespace

Square* LevelManager::GetSquare(int32_t row, int32_t col) const {
  // Both coordinates are checked before the index is formed. With 9 columns, row 1 and column -1
  // would otherwise give index 8, the last cell of row 0.
  if (row < 0 || col < 0 || row >= rows_ || col >= cols_) return nullptr;
  // Cells are stored row by row: with 9 columns, row 2 and column 3 give 2 * 9 + 3 = 21.
  const size_t index = static_cast<size_t>(row) * static_cast<size_t>(cols_) + static_cast<size_t>(col);
  // Null also comes back for a cell without a square, or when the array is shorter than the grid
  // size says.
  return index < _squareArray.size() ? _squareArray[index].Get() : nullptr;
}

// Row 0 is the top, so up means one row less. A null target gives null, which lets neighbour calls
// be nested without checks between them.
Square* LevelManager::GetUpNeighbor(const Square* target) const {
  return target != nullptr ? GetSquare(target->row() - 1, target->col()) : nullptr;
}
Square* LevelManager::GetBottomNeighbor(const Square* target) const {
  return target != nullptr ? GetSquare(target->row() + 1, target->col()) : nullptr;
}
Square* LevelManager::GetLeftNeighbor(const Square* target) const {
  return target != nullptr ? GetSquare(target->row(), target->col() - 1) : nullptr;
}
Square* LevelManager::GetRightNeighbor(const Square* target) const {
  return target != nullptr ? GetSquare(target->row(), target->col() + 1) : nullptr;
}
// The diagonal getters move one row and one column at once: from (2,3) this gives (1,2).
// GetNeighbors does not include diagonals.
Square* LevelManager::GetLUNeighbor(const Square* target) const {
  return target != nullptr ? GetSquare(target->row() - 1, target->col() - 1) : nullptr;
}
Square* LevelManager::GetLBNeighbor(const Square* target) const {
  return target != nullptr ? GetSquare(target->row() + 1, target->col() - 1) : nullptr;
}
Square* LevelManager::GetRUNeighbor(const Square* target) const {
  return target != nullptr ? GetSquare(target->row() - 1, target->col() + 1) : nullptr;
}
Square* LevelManager::GetRBNeighbor(const Square* target) const {
  return target != nullptr ? GetSquare(target->row() + 1, target->col() + 1) : nullptr;
}

// The list is a snapshot in row order of plain pointers. Callers that hit squares while walking it
// should hold handles, as HitAll does.
std::vector<Square*> LevelManager::GetAllSquares() const {
  std::vector<Square*> squares;
  for (const rt::Ref<Square>& cell : _squareArray) {
    if (Square* square = cell.Get()) squares.push_back(square);
  }
  return squares;
}

std::vector<Item*> LevelManager::GetAllItems() const {
  std::vector<Item*> items;
  for (const Square* square : GetAllSquares()) ForEachItem(*square, [&items](Item& item) { items.push_back(&item); });
  return items;
}

std::vector<MiddleItem*> LevelManager::GetAllMiddleItems(bool sort) const {
  std::vector<Square*> squares = GetAllSquares();
  if (sort) {
    // Ties keep their grid order because the sort is stable. The a != b test answers false for a
    // square compared with itself without calling CompareTo.
    std::stable_sort(squares.begin(), squares.end(),
                     [](const Square* a, const Square* b) { return a != b && a->CompareTo(*b) < 0; });
  }
  std::vector<MiddleItem*> items;
  for (const Square* square : squares) {
    if (MiddleItem* middle = square->MiddleItem()) items.push_back(middle);
  }
  return items;
}

// Searches the three layers only; items on the borders are not looked at, whatever their id.
std::vector<Item*> LevelManager::GetAllItemByID(int32_t id, bool includeDestroying) const {
  std::vector<Item*> items;
  for (const Square* square : GetAllSquares()) {
    for (Item* item : {static_cast<Item*>(square->BottomItem()), static_cast<Item*>(square->MiddleItem()),
                       static_cast<Item*>(square->CoverItem())}) {
      if (item != nullptr && item->id() == id && (includeDestroying || !item->destroying)) items.push_back(item);
    }
  }
  return items;
}

std::vector<MatchItem*> LevelManager::GetAllMatchItem(bool includeDestroying) const {
  std::vector<MatchItem*> items;
  for (MiddleItem* middle : GetAllMiddleItems(false)) {
    auto* piece = dynamic_cast<MatchItem*>(middle);
    // Falling pieces are left out even when includeDestroying is true; that flag admits only
    // pieces being destroyed.
    if (piece != nullptr && !piece->isFalling && (includeDestroying || !piece->destroying)) items.push_back(piece);
  }
  return items;
}

std::vector<MiddleItem*> LevelManager::GetAllNormalMatchItem(bool includeDestroying) const {
  std::vector<MiddleItem*> items;
  for (MiddleItem* middle : GetAllMiddleItems(false)) {
    // No cast to MatchItem is made here: IsSpecial() alone decides which kinds of middle item
    // qualify.
    if (!middle->isFalling && middle->IsSpecial() && (includeDestroying || !middle->destroying)) items.push_back(middle);
  }
  return items;
}

// Falling pieces and pieces being destroyed are included, unlike in GetAllMatchItem. Middle items
// that are not MatchItem are skipped even if their colour is equal.
std::vector<Square*> LevelManager::GetSquareByColor(int32_t color) const {
  std::vector<Square*> squares;
  for (Square* square : GetAllSquares()) {
    const auto* piece = dynamic_cast<const MatchItem*>(square->MiddleItem());
    if (piece != nullptr && piece->color == color) squares.push_back(square);
  }
  return squares;
}

bool LevelManager::IsAllItemsFallFinish() const {
  const std::vector<MiddleItem*> items = GetAllMiddleItems(false);
  // A board without middle items counts as finished, since none_of is true for an empty list.
  return std::none_of(items.begin(), items.end(), [](const MiddleItem* item) { return item->isFalling; });
}

bool LevelManager::IsSwitchingDone() const {
  const std::vector<MiddleItem*> items = GetAllMiddleItems(false);
  return std::none_of(items.begin(), items.end(), [](const MiddleItem* item) { return item->isSwitching; });
}

bool LevelManager::IsDestroyingDone() const {
  // Looks at every layer and the borders, not just the middle items as the falling and switching
  // guards do.
  const std::vector<Item*> items = GetAllItems();
  return std::none_of(items.begin(), items.end(), [](const Item* item) { return item->destroying; });
}

bool LevelManager::IsTweeningDone() const {
  // The flag covers waits in which no item need be tweening, such as the pause between the two
  // waves of a stripe and bomb swap. Without it the board could move on before the second wave.
  if (m_TweenFlag) return false;
  const std::vector<Item*> items = GetAllItems();
  return std::none_of(items.begin(), items.end(), [](const Item* item) { return item->tweening; });
}

}  // namespace Tessera
