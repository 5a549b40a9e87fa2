// Building a board from a level (the squares come from the board's grid), then the warp gates and
// the generator cells.
#include <algorithm>
#include <memory>

#include "board/animation_name.h"
#include "board/board_components.h"
#include "board/item.h"
#include "board/item_factory.h"
#include "board/middle_item.h"
#include "board/square.h"
#include "engine/level_manager.h"
#include "levels/item_id.h"
#include "runtime/core/app.h"
#include "runtime/core/scene.h"
#include "runtime/log/debug.h"
#include "runtime/prefabs/prefabs.h"
#include "runtime/core/game_object.h"

namespace Tessera {

// Stores a level, fills the grid from it and keeps two tables that tell whether a warp gate begins
// or ends at a square. The level must be stored before BuildGrid, which reads it, and AdjustDoor
// needs the squares to exist already. The fall code then follows gates downwards through
// GetDoorByEntry and upwards through GetDoorByExit.
void LevelManager::BuildBoard(std::shared_ptr<LevelData> level) {
  data = std::move(level);
  InitGameData();
  BuildGrid();
  ItemFactory::Instance().SetLevelData(data);
}

void LevelManager::BuildGrid() {
  grid_.Clear();
  // Clearing comes before this check, so a null level does not keep the previous squares.
  if (!data) return;
  const rt::Vec3 anchor = startPos_.IsValid() ? startPos_->transform().localPosition() : rt::Vec3{};
  grid_.Build(*data, cellsRoot(), anchor);
}

void LevelManager::AdjustDoor() {
  const size_t cells = static_cast<size_t>(maxRows()) * static_cast<size_t>(maxCols());
  doorMap.assign(cells, std::nullopt);
  doorMap2.assign(cells, std::nullopt);
  if (!data) return;
  for (const RelationData& gate : data->doorList) {
    Square* entry = GetSquare(gate.beginRow, gate.beginCol);
    Square* exit = GetSquare(gate.endRow, gate.endCol);
    // A gate missing either end is skipped whole, so neither table holds half a pair.
    if (entry == nullptr || exit == nullptr) continue;
    SetAsDoor(entry, 0);
    SetAsDoor(exit, 1);
    // Both tables store the full record, keyed by opposite ends; a later gate on the same cell
    // replaces the earlier one.
    doorMap[data->CellIndex(gate.beginRow, gate.beginCol)] = gate;
    doorMap2[data->CellIndex(gate.endRow, gate.endCol)] = gate;
  }
}

void LevelManager::SetAsDoor(Square* target, int32_t sign) {
  if (target == nullptr) return;
  const rt::GameObject* marker = rt::Prefabs::Load(WARP_GATE_EFFECT);
  // Without the prefab only the marker is lost: AdjustDoor still records the gate.
  if (marker == nullptr) return;
  rt::GameObject& gate = rt::Instantiate(*marker, objsRoot_.Get());
  const float edge = sign == 0 ? -Square::CELL_PITCH * 0.5f : Square::CELL_PITCH * 0.5f;
  gate.transform().SetPosition(target->transform().position() + rt::Vec3{0, edge, 0});
  cellMaskList_.emplace_back(gate);
}

void LevelManager::AdjustLevelData() {
  if (data) data->NormalizeGenSquareList();
}

const RelationData* LevelManager::DoorAt(const std::vector<std::optional<RelationData>>& map,
                                         const Square* target) const {
  if (target == nullptr || target != GetSquare(target->row(), target->col())) return nullptr;
  // Row-major index: with 9 columns, row 2, column 3 gives 21.
  const size_t index = static_cast<size_t>(target->row()) * static_cast<size_t>(maxCols()) + static_cast<size_t>(target->col());
  // The pointer leads into the table itself, so it must not be kept across another AdjustDoor.
  return index < map.size() && map[index] ? &*map[index] : nullptr;
}

const RelationData* LevelManager::GetDoorByEntry(const Square* target) const { return DoorAt(doorMap, target); }
const RelationData* LevelManager::GetDoorByExit(const Square* target) const { return DoorAt(doorMap2, target); }

}  // namespace Tessera
