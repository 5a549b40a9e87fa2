/*
 * Turns a level's records into squares with items on them, and afterwards finds the square at a
 * given row and column. Begin fixes the size, parent and origin that the later steps rely on, the
 * rows then fill the row-major array cell by cell, and the border items are attached to squares
 * that already exist. Records pass through ItemFactory, and Square::AddItem puts the result on its
 * layer. The array holds references that can be empty, so lookups allow for cells without a
 * square.
 */
#include "board/square_grid.h"

#include <algorithm>

#include "board/animation_name.h"
#include "board/board_components.h"
#include "board/item.h"
#include "board/item_factory.h"
#include "board/middle_item.h"
#include "board/square.h"
#include "levels/item_id.h"
#include "runtime/core/app.h"
#include "runtime/core/game_object.h"
#include "runtime/core/scene.h"
#include "runtime/prefabs/prefabs.h"

namespace Tessera {

namespace {

// The record of one layer of a cell, or null (an empty layer, or an array too short for the board).
std::shared_ptr<BaseItemData> RecordAt(const std::vector<ItemRecord>& layer, size_t index) {
  return index < layer.size() ? layer[index] : nullptr;
}

void Place(Square& square, const std::shared_ptr<BaseItemData>& record) {
  // An empty record, or one the factory makes nothing from, leaves the layer as it was. Otherwise
  // the new item replaces the one there, which the colour loop in PlaceMiddleItem relies on.
  if (!record) return;
  if (Item* item = ItemFactory::Instance().CreateItem(record)) square.AddItem(item);
}

}  // namespace

void SquareGrid::Build(const LevelData& level, rt::GameObject* parent, rt::Vec3 anchor) {
  Begin(level, parent, anchor);
  for (int32_t row = 0; row < rows_; ++row) BuildRow(level, row);
  BuildBorderItems(level);
}

void SquareGrid::Begin(const LevelData& level, rt::GameObject* parent, rt::Vec3 anchor) {
  rows_ = std::max(level.maxRows, 0);
  cols_ = std::max(level.maxCols, 0);
  squares_.assign(static_cast<size_t>(rows_) * static_cast<size_t>(cols_), nullptr);
  parent_ = parent;
  // Cell (0, 0) goes to this origin and the others step right and down from it. For 8 columns and
  // 10 rows around anchor (0, 0) it is (-2.048, 2.56).
  origin_ = {anchor.x - static_cast<float>(cols_) * 0.5f * Square::CELL_PITCH,
             anchor.y + static_cast<float>(rows_) * 0.5f * Square::CELL_PITCH, anchor.z};
  EnsureBoardComponentsRegistered();
}

void SquareGrid::BuildRow(const LevelData& level, int32_t row) {
  if (row < 0 || row >= rows_) return;
  for (int32_t col = 0; col < cols_; ++col) {
    if (level.HasSquare(row, col)) BuildCell(level, row, col);
  }
}

void SquareGrid::BuildBorderItems(const LevelData& level) {
  for (const std::shared_ptr<OutItemData>& border : level.outItems) {
    if (!border) continue;
    // A border item whose cell has no square is dropped, which is why the rows have to be built
    // first.
    if (Square* square = GetSquare(border->row, border->col)) Place(*square, border);
  }
}

void SquareGrid::Clear() {
  squares_.clear();
  parent_.Reset();
  rows_ = cols_ = 0;
}

Square* SquareGrid::GetSquare(int32_t row, int32_t col) const {
  // The column needs its own check: with 9 columns, (0, 9) would otherwise give index 9, which is
  // cell (1, 0).
  if (row < 0 || col < 0 || row >= rows_ || col >= cols_) return nullptr;
  const size_t index = static_cast<size_t>(row) * static_cast<size_t>(cols_) + static_cast<size_t>(col);
  return index < squares_.size() ? squares_[index].Get() : nullptr;
}

std::vector<Square*> SquareGrid::GetAllSquares() const {
  std::vector<Square*> squares;
  for (const rt::Ref<Square>& cell : squares_) {
    if (Square* square = cell.Get()) squares.push_back(square);
  }
  return squares;
}

void SquareGrid::BuildCell(const LevelData& level, int32_t row, int32_t col) {
  rt::GameObject* parent = parent_.Get();
  const rt::GameObject* squareTemplate = rt::Prefabs::Load(SQUARE_TEMPLATE);
  rt::GameObject& object = squareTemplate != nullptr ? rt::Instantiate(*squareTemplate, parent)
                           : parent != nullptr       ? parent->AddChild("Square")
                                                     : rt::App::Current().scene().CreateObject("Square");
  Square* square = object.GetComponent<Square>();
  if (square == nullptr) square = &object.AddComponent<Square>();
  square->SetPosition(row, col, origin_);
  // The same index picks the cell's records and its slot, so CellIndex has to agree with the row *
  // cols + col that GetSquare computes.
  const size_t index = level.CellIndex(row, col);
  squares_[index] = square;
  Place(*square, RecordAt(level.bottomItems, index));
  PlaceMiddleItem(*square, RecordAt(level.middleItems, index), level.colorLimit);
  Place(*square, RecordAt(level.coverItems, index));
}

void SquareGrid::PlaceMiddleItem(Square& square, const std::shared_ptr<BaseItemData>& record, int32_t colorLimit) {
  if (!record) return;
  // The colour is read before the record goes to the factory, so the test below sees what the
  // level asked for even if the record changes while the item is made.
  const int32_t asked = record->color;
  Place(square, record);
  // Colours are tried from 0 upwards until no run of three goes through the square; a first piece
  // that makes no line is kept. Each try replaces the piece and writes its colour into the level's
  // record, so the record matches the board.
  if (asked == -1 && record->id == ITEM_ID::MATCH_ITEM) {
    // Only cells built earlier hold pieces, so this avoids lines with the pieces above and to
    // the left. When every colour makes a line the piece keeps the last colour tried.
    for (int32_t colour = 0; square.FindMatchAround(FindSeparating::NONE, 3).size() >= 3 && colour < colorLimit;
         ++colour) {
      record->color = colour;
      Place(square, std::make_shared<BaseItemData>(ITEM_ID::MATCH_ITEM, colour, 1));
    }
  }
  // The piece is fetched anew because the loop may have replaced the one placed first.
  MiddleItem* placed = square.MiddleItem();
  if (placed != nullptr && placed->id() == ITEM_ID::MATCH_ITEM) placed->PlayAnimation(AnimationName::SHOW);
}

}  // namespace Tessera
