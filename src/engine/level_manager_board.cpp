// Building a board from a level: squares row by row, each cell's items layer by layer, then the
// border items. Plain pieces of random colour avoid starting in a line. Then the warp gates and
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

namespace {

// The record of one layer of a cell, or null (an empty layer, or an array too short for the board).
std::shared_ptr<BaseItemData> RecordAt(const std::vector<ItemRecord>& layer, size_t index) {
  // Cells past the end of a short layer array read as empty, and both placing functions skip a
  // null record.
  return index < layer.size() ? layer[index] : nullptr;
}

void Place(Square& square, const std::shared_ptr<BaseItemData>& record) {
  if (!record) return;
  if (Item* item = ItemFactory::Instance().CreateItem(record)) square.AddItem(item);
}

}  // namespace

// The order matters: the later steps read `data`, InitGameData sets the factory's colours before
// any piece is created, and border items need the squares to exist.
void LevelManager::BuildBoard(std::shared_ptr<LevelData> level) {
  data = std::move(level);
  InitGameData();
  BuildSquares();
  PlaceOutItems();
  ItemFactory::Instance().SetLevelData(data);
}

void LevelManager::BuildSquares() {
  // Clamping negative sizes to 0 keeps the size_t product below from becoming huge; a null level
  // gives an empty grid.
  rows_ = data ? std::max(data->maxRows, 0) : 0;
  cols_ = data ? std::max(data->maxCols, 0) : 0;
  _squareArray.assign(static_cast<size_t>(rows_) * static_cast<size_t>(cols_), nullptr);
  if (!data) return;

  const rt::Vec3 anchor = startPos_.IsValid() ? startPos_->transform().localPosition() : rt::Vec3{};
  // Half the board's width to the left of the anchor and half its height above it, which centres
  // the grid there: 8 rows by 9 columns start 4.5 pitches left and 4 pitches up.
  const rt::Vec3 origin{anchor.x - static_cast<float>(cols_) * 0.5f * Square::CELL_PITCH,
                        anchor.y + static_cast<float>(rows_) * 0.5f * Square::CELL_PITCH, anchor.z};
  EnsureBoardComponentsRegistered();
  const rt::GameObject* squareTemplate = rt::Prefabs::Load(SQUARE_TEMPLATE);
  // PlaceMiddleItem relies on this order: the cells above and to the left must already hold their
  // pieces when a colour is chosen.
  for (int32_t row = 0; row < rows_; ++row) {
    for (int32_t col = 0; col < cols_; ++col) {
      if (data->HasSquare(row, col)) BuildCell(row, col, squareTemplate, origin);
    }
  }
}

void LevelManager::PlaceOutItems() {
  if (!data) return;
  for (const std::shared_ptr<OutItemData>& border : data->outItems) {
    if (!border) continue;
    if (Square* square = GetSquare(border->row, border->col)) Place(*square, border);
  }
}

void LevelManager::BuildCell(int32_t row, int32_t col, const rt::GameObject* squareTemplate, rt::Vec3 origin) {
  // Without the template a bare object stands in, under the cells root or, when that is missing
  // too, directly in the scene.
  rt::GameObject& object = squareTemplate != nullptr ? rt::Instantiate(*squareTemplate, cellsRoot())
                           : cellsRoot() != nullptr  ? cellsRoot()->AddChild("Square")
                                                     : rt::App::Current().scene().CreateObject("Square");
  Square* square = object.GetComponent<Square>();
  if (square == nullptr) square = &object.AddComponent<Square>();
  square->SetPosition(row, col, origin);
  const size_t index = data->CellIndex(row, col);
  // The square enters the grid before its items are placed, so GetSquare already finds it while
  // the middle piece's colour is being tested.
  _squareArray[index] = square;
  Place(*square, RecordAt(data->bottomItems, index));
  PlaceMiddleItem(*square, RecordAt(data->middleItems, index));
  Place(*square, RecordAt(data->coverItems, index));
}

void LevelManager::PlaceMiddleItem(Square& square, const std::shared_ptr<BaseItemData>& record) {
  if (!record) return;
  // Read before the piece is made, so that the test below sees the colour the level asked for,
  // where -1 means random.
  const int32_t asked = record->color;
  Place(square, record);
  if (asked == -1 && record->id == ITEM_ID::MATCH_ITEM) {
    // Only cells built earlier hold pieces, so this avoids lines with the pieces above and to
    // the left. When every colour makes a line the piece keeps the last colour tried.
    const int32_t limit = data->colorLimit;
    // The piece already placed is tested first, so a colour that makes no line is kept. Otherwise
    // 0, 1, 2 ... are tried in turn: with a limit of 5, at most five replacements, ending at the
    // first one without a group of three.
    for (int32_t colour = 0; square.FindMatchAround(FindSeparating::NONE, 3).size() >= 3 && colour < limit; ++colour) {
      // The level's own record takes the colour as well, so it no longer reads -1 afterwards.
      record->color = colour;
      Place(square, std::make_shared<BaseItemData>(ITEM_ID::MATCH_ITEM, colour, 1));
    }
  }
  // Fetched from the square again because the loop may have put another piece there; it is null
  // when none was made.
  MiddleItem* placed = square.MiddleItem();
  if (placed != nullptr && placed->id() == ITEM_ID::MATCH_ITEM) placed->PlayAnimation(AnimationName::SHOW);
}

// Needs the built board, since the map sizes and both square lookups come from it. Reassigning the
// maps drops the gates of an earlier game. If two gates share an entry or exit, the later one in
// the list holds that cell.
void LevelManager::AdjustDoor() {
  const size_t cells = static_cast<size_t>(rows_) * static_cast<size_t>(cols_);
  doorMap.assign(cells, std::nullopt);
  doorMap2.assign(cells, std::nullopt);
  if (!data) return;
  for (const RelationData& gate : data->doorList) {
    Square* entry = GetSquare(gate.beginRow, gate.beginCol);
    Square* exit = GetSquare(gate.endRow, gate.endCol);
    if (entry == nullptr || exit == nullptr) continue;
    SetAsDoor(entry, 0);
    SetAsDoor(exit, 1);
    doorMap[data->CellIndex(gate.beginRow, gate.beginCol)] = gate;
    doorMap2[data->CellIndex(gate.endRow, gate.endCol)] = gate;
  }
}

void LevelManager::SetAsDoor(Square* target, int32_t sign) {
  if (target == nullptr) return;
  const rt::GameObject* marker = rt::Prefabs::Load(WARP_GATE_EFFECT);
  // Only the marker is lost here; AdjustDoor still records the gate in its maps.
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
  // Comparing with the grid rejects a square that is no longer the one at its coordinates, and it
  // guarantees that row and column are in range before they are cast to unsigned.
  if (target == nullptr || target != GetSquare(target->row(), target->col())) return nullptr;
  // Row-major, and it must agree with the CellIndex that AdjustDoor fills the maps by: with 9
  // columns, row 2, column 3 is entry 21.
  const size_t index = static_cast<size_t>(target->row()) * static_cast<size_t>(cols_) + static_cast<size_t>(target->col());
  // The size check covers maps not yet filled by AdjustDoor. The result points into the map, so it
  // must not be kept across another AdjustDoor call.
  return index < map.size() && map[index] ? &*map[index] : nullptr;
}

const RelationData* LevelManager::GetDoorByEntry(const Square* target) const { return DoorAt(doorMap, target); }
const RelationData* LevelManager::GetDoorByExit(const Square* target) const { return DoorAt(doorMap2, target); }

}  // namespace Tessera
