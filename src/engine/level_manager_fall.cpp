// Falling and refill. The whole movement is first computed on the grid in numbered steps (each
// piece moves at most once per step: one cell, or once through a warp gate), then every piece
// plays its path as one animation. Straight falls come before slides, slides to the right before
// slides to the left, and a slide never takes a hole that something above can still fill.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

#include "board/fall_info.h"
#include "board/item.h"
#include "board/item_factory.h"
#include "board/middle_item.h"
#include "board/square.h"
#include "engine/level_manager.h"
#include "levels/item_id.h"
#include "runtime/core/game_object.h"
#include "runtime/core/random.h"
#include "runtime/core/scene.h"
#include "runtime/log/debug.h"
#include "runtime/time/routine.h"

namespace Tessera {

namespace {

// Every piece moves at most once per step, so a fall that settles needs about one step per cell
// a piece travels plus one per piece entering a column. A board whose gates form a loop without a
// generator would otherwise keep moving for ever.
int64_t StepLimit(int32_t rows, int32_t cols) { return 4 * static_cast<int64_t>(rows) * cols + 16; }

rt::Routine WaitForFallEnd(rt::Ref<LevelManager> level, std::function<void()> action) {
  while (true) {
    co_await rt::EndOfFrame{};
    LevelManager* manager = level.Get();
    if (manager == nullptr) co_return;
    if (manager->IsAllItemsFallFinish()) break;
  }
  if (action) action();
}

}  // namespace

void LevelManager::BuildFallGrid() {
  const size_t cells = static_cast<size_t>(maxRows()) * static_cast<size_t>(maxCols());
  fallGrid_.squares.assign(cells, nullptr);
  fallGrid_.generator.assign(cells, 0);
  for (int32_t row = 0; row < maxRows(); ++row) {
    for (int32_t col = 0; col < maxCols(); ++col) {
      fallGrid_.squares[static_cast<size_t>(row * maxCols() + col)] = grid_.GetSquare(row, col);
    }
  }
  for (const GenSquareData& generator : data->genSquareList) {
    if (FallSquare(generator.row, generator.col) != nullptr) {
      fallGrid_.generator[static_cast<size_t>(generator.row * maxCols() + generator.col)] = 1;
    }
  }
}

Square* LevelManager::FallSquare(int32_t row, int32_t col) const {
  if (row < 0 || col < 0 || row >= maxRows() || col >= maxCols()) return nullptr;
  return fallGrid_.squares[static_cast<size_t>(row * maxCols() + col)];
}

void LevelManager::CalculateItemFall() {
  if (!data) return;
  BuildFallGrid();
  const int64_t limit = StepLimit(maxRows(), maxCols());
  for (int32_t step = 0;; ++step) {
    for (Square* square : fallGrid_.squares) {
      if (MiddleItem* piece = square != nullptr ? square->MiddleItem() : nullptr) piece->busy = false;
    }
    bool moved = false;
    // A pass that moves nothing leaves the board as it was, so the passes after it would too.
    for (int32_t pass = 0; pass < 3 && FallPass(step); ++pass) moved = true;

    NeedGenExitItem1 = CheckNeedGenExitItem(ITEM_ID::EXIT_ITEM_1);
    NeedGenExitItem2 = CheckNeedGenExitItem(ITEM_ID::EXIT_ITEM_2);
    if (NeedGenExitItem1 && GenExitItemAtRandomGenSquare(ITEM_ID::EXIT_ITEM_1, step)) moved = true;
    if (NeedGenExitItem2 && GenExitItemAtRandomGenSquare(ITEM_ID::EXIT_ITEM_2, step)) moved = true;

    if (GenerateAtGenSquares(step)) moved = true;
    if (!moved) return;
    if (step + 1 >= limit) {
      rt::Debug::LogWarningf("LevelManager: the fall still moves after {} steps; it stops here", limit);
      return;
    }
  }
}

bool LevelManager::FallPass(int32_t step) {
  bool moved = false;
  // A slide restarts the pass from the rightmost column's bottom square.
  for (bool restart = true; restart;) {
    restart = false;
    for (int32_t col = maxCols() - 1; col >= 0 && !restart; --col) {
      for (int32_t row = maxRows() - 1; row >= 0 && !restart; --row) {
        Square* source = FallSquare(row, col);
        if (source == nullptr || !source->HaveFallableItem() || source->MiddleItem()->busy) continue;
        const RelationData* gate = GetDoorByEntry(source);
        Square* below = gate != nullptr ? FallSquare(gate->endRow, gate->endCol) : FallSquare(row + 1, col);
        if (below != nullptr && below->CanBeFalled() && source->CanBeCross(Direction::DOWN)) {
          if (source->FallTo(below, FallInfo(step, below, gate != nullptr))) moved = true;
          continue;
        }
        if (TrySlide(*source, gate, step)) moved = restart = true;
      }
    }
  }
  return moved;
}

bool LevelManager::TrySlide(Square& source, const RelationData* gate, int32_t step) {
  // From a gate entry the slide goes to a neighbour of the gate's exit.
  const int32_t fromRow = gate != nullptr ? gate->endRow : source.row() + 1;
  const int32_t fromCol = gate != nullptr ? gate->endCol : source.col();
  if (gate != nullptr && FallSquare(fromRow, fromCol) == nullptr) return false;
  auto allowed = [this, &source](Square* target, Direction leaving, Direction entering) {
    return target != nullptr && target->CanBeFalled() && !SuppliedFromAbove(target) && source.CanBeCross(leaving) &&
           target->CanBeCross(entering);
  };
  Square* target = FallSquare(fromRow, fromCol + 1);
  if (!allowed(target, Direction::RIGHT_DOWN, Direction::LEFT_UP)) {
    target = FallSquare(fromRow, fromCol - 1);
    if (!allowed(target, Direction::LEFT_DOWN, Direction::RIGHT_UP)) return false;
  }
  return source.FallTo(target, FallInfo(step, target, gate != nullptr));
}

bool LevelManager::GenerateAtGenSquares(int32_t step) {
  bool moved = false;
  ItemFactory& factory = ItemFactory::Instance();
  // After a win the refill no longer follows the level's rules.
  const ItemRandomCreator* creator = m_IsWin ? factory.nativeCreator().get() : nullptr;
  for (const GenSquareData& generator : data->genSquareList) {
    Square* target = GetSquare(generator.row, generator.col);
    if (target == nullptr || !target->CanBeFalled()) continue;
    Item* item = factory.GenRandomItem(generator, creator);
    if (item == nullptr) continue;
    auto* piece = dynamic_cast<MiddleItem*>(item);
    if (piece == nullptr) {
      rt::Debug::LogErrorf("LevelManager: the generator of ({}, {}) drew item {}, which is no piece", generator.row,
                           generator.col, item->id());
      rt::DestroyImmediate(&item->gameObject());
      continue;
    }
    DropNewPiece(*target, *piece, step);
    moved = true;
  }
  return moved;
}

void LevelManager::DropNewPiece(Square& target, MiddleItem& piece, int32_t step) {
  target.AddMiddleItem(&piece);
  piece.transform().SetPosition(target.GetUpPos());
  piece.newGen = true;
  piece.AddPath(&target, step);
}

void LevelManager::StartItemFallAnim() {
  for (int32_t col = maxCols() - 1; col >= 0; --col) {
    for (int32_t row = maxRows() - 1; row >= 0; --row) {
      const Square* square = GetSquare(row, col);
      MiddleItem* piece = square != nullptr ? square->MiddleItem() : nullptr;
      if (piece != nullptr && piece->canFall) piece->FallAtPath();
    }
  }
}

bool LevelManager::IsGenSquare(const Square* target) const {
  if (target == nullptr || !data) return false;
  return std::any_of(data->genSquareList.begin(), data->genSquareList.end(), [this, target](const GenSquareData& g) {
    return GetSquare(g.row, g.col) == target;
  });
}

template <typename IsGenerator>
bool LevelManager::WalkUpForSupply(Square* target, const IsGenerator& isGenerator) const {
  // Gates may chain back onto themselves: no walk is longer than the board.
  int32_t budget = maxRows() * maxCols() + 1;
  for (Square* current = target; current != nullptr && budget-- > 0;) {
    if (current->HaveFixedItem() || !current->CanBeCross(Direction::DOWN) || !current->CanBeCross(Direction::UP)) {
      return false;
    }
    if (isGenerator(*current) || current->HaveFallableItem()) return true;
    const RelationData* gate = GetDoorByExit(current);
    current = gate != nullptr ? GetSquare(gate->beginRow, gate->beginCol) : GetUpNeighbor(current);
  }
  return false;
}

bool LevelManager::CheckVerticalAccess(Square* target) const {
  return WalkUpForSupply(target, [this](const Square& square) { return IsGenSquare(&square); });
}

bool LevelManager::SuppliedFromAbove(Square* target) const {
  return WalkUpForSupply(target, [this](const Square& square) {
    return fallGrid_.generator[static_cast<size_t>(square.row() * maxCols() + square.col())] != 0;
  });
}

bool LevelManager::CheckNeedGenExitItem(ITEM_ID id) const {
  if (!data || data->targetList.empty() || !gameData) return false;
  const int32_t index = CheckTarget(BaseItemData(id, 0, 1));
  if (index < 0 || static_cast<size_t>(index) >= gameData->targetCount.size()) return false;
  if (gameData->targetCount[static_cast<size_t>(index)] <= 0) return false;
  return data->targetList[static_cast<size_t>(index)].count > 0 && GetAllItemByID(id, false).empty();
}

bool LevelManager::GenExitItemAtRandomGenSquare(ITEM_ID id, int32_t step) {
  if (!data) return false;
  std::vector<Square*> candidates;
  for (const GenSquareData& generator : data->genSquareList) {
    if (Square* square = GetSquare(generator.row, generator.col)) candidates.push_back(square);
  }
  auto pickAmong = [&candidates] {
    return candidates.size() == 1 ? size_t{0}
                                  : static_cast<size_t>(rt::Random::Get().Range(0, static_cast<int>(candidates.size())));
  };
  if (candidates.empty()) return false;
  size_t pick = pickAmong();
  while (!candidates[pick]->CanBeFalled()) {
    candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(pick));
    if (candidates.empty()) return false;
    pick = pickAmong();
  }
  Item* item = ItemFactory::Instance().CreateItem(std::make_shared<BaseItemData>(id, 0, 1));
  auto* piece = dynamic_cast<MiddleItem*>(item);
  if (piece == nullptr) {
    if (item != nullptr) rt::DestroyImmediate(&item->gameObject());
    return false;
  }
  DropNewPiece(*candidates[pick], *piece, step);
  return true;
}

void LevelManager::StartCheckAllItemsFallFinish(std::function<void()> action) {
  StartRoutine(WaitForFallEnd(rt::Ref<LevelManager>(this), std::move(action)));
}

}  // namespace Tessera
