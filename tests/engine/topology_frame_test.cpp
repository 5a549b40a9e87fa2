// The board outline: outer corner pieces around the squares, inner corners in the missing cells
// between them.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/engine_board_fixture.h"

namespace board_test {
namespace {

using Cell = std::pair<int32_t, int32_t>;

// Checks which outline pieces are shown around the squares and in the holes between them. Each
// test builds a board, has the level adjust the frame, and compares what Drawn() reads back from
// the objects under BarRoot. Drawn() works out each object's cell from its position alone, so a
// piece in the wrong place fails as surely as a wrong piece. It needs a board with at least one
// square to measure from.
class Outline : public EngineBoardTest {
 protected:
  // Per cell: the outline object there and its shown pieces in template order, e.g.
  // "outer_bar: upLeftFrame upFrame_2". Every piece must sit on a cell centre.
  std::map<Cell, std::string> Drawn() {
    const rt::GameObject* barRoot = level().gameObject().Find("ObjsRoot/BarRoot");
    // Which square comes first does not matter, as its own row and col are added back below. On
    // the board with a single square it is (1, 1).
    const Square* reference = level().GetAllSquares().front();
    const rt::Vec3 origin = reference->transform().position();
    std::map<Cell, std::string> drawn;
    for (const auto& bar : barRoot->children()) {
      const rt::Vec3 at = bar->transform().position();
      const float col = (at.x - origin.x) / Square::CELL_PITCH + static_cast<float>(reference->col());
      // Rows count downwards while y grows upwards, hence the reversed difference: an object one
      // pitch below a reference in row 1 gives 1 + 1 = 2.
      const float row = (origin.y - at.y) / Square::CELL_PITCH + static_cast<float>(reference->row());
      EXPECT_NEAR(col, std::round(col), 1e-3) << bar->name() << " is not on a cell centre";
      EXPECT_NEAR(row, std::round(row), 1e-3) << bar->name() << " is not on a cell centre";
      std::string text = bar->name() + ":";
      for (const auto& piece : bar->children()) {
        if (piece->activeSelf()) text += " " + piece->name();
      }
      // Rounded, not cut off: a column of 0.9999 passes the check above and must become 1, not 0.
      const Cell cell{static_cast<int32_t>(std::lround(row)), static_cast<int32_t>(std::lround(col))};
      // Checked before the text is stored, as the assignment would silently replace the first
      // object.
      EXPECT_EQ(drawn.count(cell), 0u) << "two outline objects on one cell";
      drawn[cell] = text;
    }
    return drawn;
  }
};

TEST_F(Outline, ASingleSquareShowsItsFourOuterCorners) {
  Build(Sketch{.middle = {". . .", ". 0/1 .", ". . ."}});
  level().AdjustSquaresFrame();
  const std::map<Cell, std::string> expected{
      {{1, 1}, "outer_bar: upLeftFrame upRightFrame bottomLeftFrame bottomRightFrame"}};
  EXPECT_EQ(Drawn(), expected) << "a missing cell with a single square beside it has no inner corner";
}

TEST_F(Outline, ARingAroundAMissingCellShowsEdgesAndTheFourInnerCorners) {
  // A straight side comes in two halves: _1 is the left or upper one, _2 the right or lower one.
  // The square at (0, 0) has a neighbour on its right, so its top edge runs on as upFrame_2, while
  // its upper left end is the corner piece.
  Build(Sketch{.middle = {"0/1 0/2 0/1", "0/2 . 0/2", "0/1 0/2 0/1"}});
  level().AdjustSquaresFrame();
  const std::map<Cell, std::string> expected{
      {{0, 0}, "outer_bar: upLeftFrame upFrame_2 leftFrame_2"},
      {{0, 1}, "outer_bar: upFrame_1 upFrame_2"},
      {{0, 2}, "outer_bar: upRightFrame upFrame_1 rightFrame_2"},
      {{1, 0}, "outer_bar: leftFrame_1 leftFrame_2"},
      {{1, 1}, "inter_bar: upLeftFrame upRightFrame bottomLeftFrame bottomRightFrame"},
      {{1, 2}, "outer_bar: rightFrame_1 rightFrame_2"},
      {{2, 0}, "outer_bar: bottomLeftFrame bottomFrame_2 leftFrame_1"},
      {{2, 1}, "outer_bar: bottomFrame_1 bottomFrame_2"},
      {{2, 2}, "outer_bar: bottomRightFrame bottomFrame_1 rightFrame_1"},
  };
  EXPECT_EQ(Drawn(), expected);
  for (const auto& bar : level().gameObject().Find("ObjsRoot/BarRoot")->children()) {
    EXPECT_EQ(bar->transform().localScale(), rt::Vec3(0.4f, 0.4f, 1)) << "drawn at the cells' scale";
  }
}

// The cases are all eight combinations of the three neighbours. A piece appears only if the
// upper-left cell is missing and at most one of the other two is present.
TEST_F(Outline, AnUpperLeftCornerFollowsItsThreeNeighbours) {
  // The square at (1, 1) with its left, upper and upper-left neighbours present or not.
  struct Case {
    const char* top;
    const char* bottom;
    const char* piece;  // "" for none
  };
  const std::vector<Case> cases{
      {". .", ". 0/1", "upLeftFrame"},   {". .", "0/2 0/1", "upFrame_1"}, {". 0/2", ". 0/1", "leftFrame_1"},
      {"0/2 .", ". 0/1", ""},            {"0/2 .", "0/3 0/1", ""},       {"0/2 0/3", ". 0/1", ""},
      {". 0/2", "0/3 0/1", ""},          {"0/2 0/3", "0/3 0/1", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.top) + " / " + c.bottom);
    StartOver();
    Build(Sketch{.middle = {c.top, c.bottom}});
    level().AdjustSquareFrame(1, 1);
    const std::map<Cell, std::string> drawn = Drawn();
    std::string upperLeft;
    // No outline object on the cell means no piece, which leaves the text empty and matches the
    // cases that expect none.
    if (auto it = drawn.find({1, 1}); it != drawn.end()) {
      // The other three corners of the square are listed in the same text, so it is searched, not
      // compared whole. Names found are joined, so two pieces on this corner would match no case.
      for (const char* piece : {"upLeftFrame", "upFrame_1", "leftFrame_1"}) {
        if (it->second.find(std::string(" ") + piece) != std::string::npos) upperLeft += piece;
      }
    }
    EXPECT_EQ(upperLeft, c.piece);
  }
}

}  // namespace
}  // namespace board_test
