// Warp gates, exits, default generator cells and the board mask, as a game sets them up.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "app/util.h"
#include "engine/engine_board_fixture.h"
#include "runtime/render/sprite_mask.h"
#include "runtime/render/sprite_renderer.h"

namespace board_test {
namespace {

using nlohmann::json;
using Cell = std::pair<int32_t, int32_t>;

// Checks what the level makes of its gate, exit and generator lists, and the mask that covers its
// cells. The tests build a board and call the single set-up steps themselves, so each list is seen
// on its own. Gates and exits both leave their markers in cellMaskList, which MarkerPositions()
// reads in order; the gate lookups and the exit check are asked with squares. Gate() writes one
// doorList entry, from the entry cell to the exit cell.
json Gate(int32_t beginRow, int32_t beginCol, int32_t endRow, int32_t endCol) {
  return {{"beginRow", beginRow}, {"beginCol", beginCol}, {"endRow", endRow}, {"endCol", endCol}};
}

class Topology : public EngineBoardTest {
 protected:
  // A marker that is gone is reported and left out, so the list comes out shorter and the size
  // checks in the tests stop before an index is used.
  std::vector<rt::Vec3> MarkerPositions() {
    std::vector<rt::Vec3> positions;
    for (const rt::Ref<rt::GameObject>& marker : level().cellMaskList()) {
      EXPECT_NE(marker.Get(), nullptr);
      if (marker.Get() != nullptr) positions.push_back(marker->transform().position());
    }
    return positions;
  }
  // Only x and y count here; the depth of a marker is not compared.
  static void ExpectNear(rt::Vec3 actual, rt::Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4);
    EXPECT_NEAR(actual.y, expected.y, 1e-4);
  }
};

TEST_F(Topology, ALevelWithoutGatesOrExitsGetsEmptyMapsAndNoMarkers) {
  Build(Sketch{.middle = {"0/1 0/2", "0/3 0/4"}});
  level().AdjustDoor();
  level().AdjustExit();
  level().SetSquareAsRoad();
  EXPECT_TRUE(level().cellMaskList().empty());
  // The lookups must answer null for squares without a gate, here for the whole board.
  for (const Square* square : level().GetAllSquares()) {
    EXPECT_EQ(level().GetDoorByEntry(square), nullptr);
    EXPECT_EQ(level().GetDoorByExit(square), nullptr);
  }
}

TEST_F(Topology, AGateNeedsBothOfItsCells) {
  // The cells (0, 2) and (1, 1) are missing. The second and fourth gates therefore lack their exit
  // and the third its entry; only (0, 0) to (2, 1) is whole.
  Build(Sketch{.middle = {"0/1 0/2 .", "0/3 . 0/4", "0/2 0/1 0/3"},
               .extra = {{"doorList", {Gate(0, 0, 2, 1), Gate(0, 1, 1, 1), Gate(1, 1, 2, 2), Gate(1, 2, 0, 2)}}}});
  level().AdjustDoor();
  const std::vector<rt::Vec3> markers = MarkerPositions();
  ASSERT_EQ(markers.size(), 2u) << "only the first gate has both cells";
  // The entry is marked below its centre and the exit above its own, at the edges where a piece
  // leaves and comes in.
  ExpectNear(markers[0], At(0, 0).transform().position() + rt::Vec3{0, -0.256f, 0});
  ExpectNear(markers[1], At(2, 1).transform().position() + rt::Vec3{0, 0.256f, 0});
  // Both ends must lead to the same gate data.
  for (const RelationData* gate : {level().GetDoorByEntry(&At(0, 0)), level().GetDoorByExit(&At(2, 1))}) {
    ASSERT_NE(gate, nullptr);
    EXPECT_EQ(std::vector<int32_t>({gate->beginRow, gate->beginCol, gate->endRow, gate->endCol}),
              std::vector<int32_t>({0, 0, 2, 1}));
  }
  // The lookups go one way: the exit cell of a gate is not an entry.
  EXPECT_EQ(level().GetDoorByEntry(&At(2, 1)), nullptr);
  // The cells that do exist of the three broken gates must not lead anywhere either, or a piece
  // could be sent to a cell that is missing.
  for (const Cell& cell : {Cell{0, 1}, Cell{1, 2}}) {
    EXPECT_EQ(level().GetDoorByEntry(&At(cell.first, cell.second)), nullptr);
  }
  EXPECT_EQ(level().GetDoorByExit(&At(2, 2)), nullptr);
}

TEST_F(Topology, ExitsAreMarkedJustBelowTheirCells) {
  Build(Sketch{.middle = {"0/1 0/2 .", "0/3 0/4 0/1"},
               .extra = {{"exitList", {{{"row", 1}, {"col", 1}}, {{"row", 0}, {"col", 2}}}}}});
  level().AdjustExit();
  const std::vector<rt::Vec3> markers = MarkerPositions();
  ASSERT_EQ(markers.size(), 1u) << "the missing cell gets none";
  ExpectNear(markers[0], At(1, 1).transform().position() + rt::Vec3{0, -0.392f, 0});
  const rt::GameObject& marker = *level().cellMaskList().front().Get();
  EXPECT_EQ(marker.parent(), level().gameObject().Find("ObjsRoot"));
  const auto* render = marker.GetComponentInChildren<rt::SpriteRenderer>(true);
  ASSERT_NE(render, nullptr);
  ASSERT_NE(render->sprite, nullptr);
  EXPECT_EQ(render->sprite->resourcePath(), "Textures/Board/exit");
  // The cell (1, 2) exists but is not listed, and a null square counts as not being on an exit.
  EXPECT_TRUE(level().CheckOnTheExit(&At(1, 1)));
  EXPECT_FALSE(level().CheckOnTheExit(&At(1, 2)));
  EXPECT_FALSE(level().CheckOnTheExit(nullptr));
}

TEST_F(Topology, GeneratorsDefaultToTheTopRowOnlyWhenNoneAreListed) {
  Build(Sketch{.middle = {"_ . _", "_ _ _"}, .extra = {{"genSquareList", {{{"row", 1}, {"col", 1}}}}}});
  // The one listed cell lies in row 1 and must stay alone: the top row is a fallback, not an
  // addition.
  level().AdjustLevelData();
  ASSERT_EQ(level().data->genSquareList.size(), 1u);
  EXPECT_EQ(level().data->genSquareList[0].row, 1);

  // Emptied by hand, the list now looks like that of a level which names no generators.
  level().data->genSquareList.clear();
  level().AdjustLevelData();
  std::vector<Cell> cells;
  for (const GenSquareData& gen : level().data->genSquareList) cells.emplace_back(gen.row, gen.col);
  EXPECT_EQ(cells, (std::vector<Cell>{{0, 0}, {0, 1}, {0, 2}})) << "a missing top cell is listed too";
}

TEST_F(Topology, TheMaskShowsTheCellsAndHidesTheHoles) {
  Build(Sketch{.middle = {"0/1 . 0/2", "0/3 0/4 0/1"}});
  // The lambda decides which cells are open, so the mask follows the squares that exist and not
  // the pieces on them.
  level().SetMaskTexture(Util::CreateMaskTexture(
      [this](int32_t row, int32_t col) { return level().GetSquare(row, col) != nullptr; }, level().maxRows(),
      level().maxCols()));
  const auto* mask = level().gameObject().Find("ObjsRoot/CellMask")->GetComponent<rt::SpriteMask>();
  ASSERT_NE(mask->sprite, nullptr);
  EXPECT_FLOAT_EQ(mask->sprite->pixelsPerUnit(), 99.6f);
  EXPECT_EQ(mask->sprite->pivot(), rt::Vec2(0.5f, 0.5f));
  // With 51 pixels a cell, three columns are 153 pixels wide, and 153 / 99.6 is about 1.536 units,
  // or 0.512 a cell.
  EXPECT_NEAR(mask->sprite->size().x, 3 * Square::CELL_PITCH, 1e-3) << "one block per cell";
  // The hole at (0, 1) has no square to give its centre, so every centre is worked out from (1,
  // 0). For the hole that is one pitch to the right and one up.
  for (int32_t row = 0; row < 2; ++row) {
    for (int32_t col = 0; col < 3; ++col) {
      // Cell centres and points near their corners.
      const rt::Vec3 centre = At(1, 0).transform().position() +
                              rt::Vec3{static_cast<float>(col) * Square::CELL_PITCH,
                                       static_cast<float>(1 - row) * Square::CELL_PITCH, 0};
      const bool exists = level().GetSquare(row, col) != nullptr;
      // An offset of 0.2 stays within half a cell, about 0.256, so each point belongs to the cell
      // being tested. The two opposite corners would show a mask that is shifted or scaled
      // wrongly.
      for (const rt::Vec2 offset : {rt::Vec2{0, 0}, rt::Vec2{0.2f, 0.2f}, rt::Vec2{-0.2f, -0.2f}}) {
        EXPECT_EQ(mask->ContainsPoint({centre.x + offset.x, centre.y + offset.y}), exists) << row << "," << col;
      }
    }
  }
  const rt::SpritePtr shown = mask->sprite;
  level().SetMaskTexture(nullptr);
  EXPECT_EQ(mask->sprite, shown) << "no texture, no change";
}

}  // namespace
}  // namespace board_test
