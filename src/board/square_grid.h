// The board's cells: the squares of one level, row-major, each holding the items of its layers. A
// world (board_world.h) keeps one and answers its square queries from it.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "levels/base_item_data.h"
#include "levels/level_data.h"
#include "runtime/core/math.h"
#include "runtime/core/object.h"

namespace rt {
class GameObject;
}

namespace Tessera {

class Square;

class SquareGrid {
 public:
  static constexpr std::string_view SQUARE_TEMPLATE = "Prefabs/Square";

  // Makes the squares of `level` from SQUARE_TEMPLATE under `parent` (the scene's root without one),
  // the board centred on `anchor`: row by row, each row from the left, each cell's bottom, middle and
  // cover items, then the border items. Plain pieces of random colour get a colour that completes no
  // line with the pieces built before them where one exists. The world must already answer from this
  // grid, as the colour choice looks at the neighbours. The previous board must have been removed.
  void Build(const LevelData& level, rt::GameObject* parent, rt::Vec3 anchor);
  // The same build in steps, so that a level start can spread it over frames: Begin sizes the grid
  // (no cells yet), BuildRow makes one row's squares with their items, BuildBorderItems the border
  // items once every row is there. Rows go in order from 0; the level stays the same throughout.
  void Begin(const LevelData& level, rt::GameObject* parent, rt::Vec3 anchor);
  void BuildRow(const LevelData& level, int32_t row);
  void BuildBorderItems(const LevelData& level);
  // Forgets the squares (their objects are destroyed with the board).
  void Clear();

  // Null outside the grid or for a missing cell.
  Square* GetSquare(int32_t row, int32_t col) const;
  // Row-major, row 0 first.
  std::vector<Square*> GetAllSquares() const;
  int32_t rows() const { return rows_; }
  int32_t cols() const { return cols_; }

 private:
  void BuildCell(const LevelData& level, int32_t row, int32_t col);
  static void PlaceMiddleItem(Square& square, const std::shared_ptr<BaseItemData>& record, int32_t colorLimit);

  std::vector<rt::Ref<Square>> squares_;
  int32_t rows_ = 0;
  int32_t cols_ = 0;
  // Where Begin put the board, for the rows built after it.
  rt::Ref<rt::GameObject> parent_;
  rt::Vec3 origin_{};
};

}  // namespace Tessera
