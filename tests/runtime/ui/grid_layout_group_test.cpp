/*
 * Checks where a grid layout puts its children, by comparing their local positions with centres
 * worked out by hand. Three of the tests build a grid of numbered cells, set the public layout
 * fields and then call ApplyLayout themselves, so no frame is needed. The last test puts a grid on
 * a canvas and steps frames instead, to show that the layout also runs by itself. Positions are
 * measured from the middle of the grid with y pointing up, so later rows have smaller y values.
 */
#include "runtime/ui/grid_layout_group.h"

#include "runtime/core/app.h"
#include "runtime/core/game_object.h"
#include "runtime/ui/rect_transform.h"
#include "runtime/ui/ui_scene.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace rt {
namespace {

// A grid with a given number of children, ready for its fields to be set. The members initialise
// in the order they are declared, and each reference is taken from the one before it, so app has
// to stay first and grid after root.
struct Grid {
  App app;
  GameObject& root = app.scene().CreateObject("targets");
  GridLayoutGroup& grid = root.AddComponent<GridLayoutGroup>();
  std::vector<RectTransform*> cells;

  explicit Grid(int count, Vec2 size = {300, 300}) {
    // No RectTransform is added by hand: adding the layout group must have brought one, as the
    // result is used without a null check.
    root.GetComponent<RectTransform>()->SetSizeDelta(size);
    for (int i = 0; i < count; ++i) {
      cells.push_back(&root.AddChild("target" + std::to_string(i + 1)).AddComponent<RectTransform>());
    }
  }
  // Gives the place of the cell's pivot relative to the grid, which is the cell's centre as long
  // as the pivot is in the middle.
  Vec2 Centre(int i) const { return cells[static_cast<size_t>(i)]->transform().localPosition().xy(); }
};

TEST(GridLayoutGroup, CellsFillFromTheStartCornerAlongTheStartAxis) {
  using Cell = std::pair<int, int>;  // column, row, counted from the top-left
  struct Case {
    const char* name;
    GridCorner corner;
    GridAxis axis;
    GridConstraint constraint;
    int constraintCount;
    // Indexed by child order: entry i is where the i-th child must land.
    std::vector<Cell> expected;
  };
  // Five cells in three columns need two rows. From the bottom-left the filling begins in the
  // lower row, so cell 0 is at (0, 1) and cells 3 and 4 end up on top. With columns first there
  // are still three columns: 5 / 3 rounds up to two rows, and the fifth cell is alone in column 2.
  // The flexible case gets its three columns from 300 / 100.
  const Case cases[] = {
      {"rows of three from the top-left",
       GridCorner::UpperLeft,
       GridAxis::Horizontal,
       GridConstraint::FixedColumnCount,
       3,
       {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}}},
      {"from the top-right",
       GridCorner::UpperRight,
       GridAxis::Horizontal,
       GridConstraint::FixedColumnCount,
       3,
       {{2, 0}, {1, 0}, {0, 0}, {2, 1}, {1, 1}}},
      {"from the bottom-left",
       GridCorner::LowerLeft,
       GridAxis::Horizontal,
       GridConstraint::FixedColumnCount,
       3,
       {{0, 1}, {1, 1}, {2, 1}, {0, 0}, {1, 0}}},
      {"columns first",
       GridCorner::UpperLeft,
       GridAxis::Vertical,
       GridConstraint::FixedColumnCount,
       3,
       {{0, 0}, {0, 1}, {1, 0}, {1, 1}, {2, 0}}},
      {"two rows fixed",
       GridCorner::UpperLeft,
       GridAxis::Horizontal,
       GridConstraint::FixedRowCount,
       2,
       {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}}},
      {"flexible: as many as fit the width",
       GridCorner::UpperLeft,
       GridAxis::Horizontal,
       GridConstraint::Flexible,
       0,
       {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}}},
      {"a count below one counts as one",
       GridCorner::UpperLeft,
       GridAxis::Horizontal,
       GridConstraint::FixedColumnCount,
       -4,
       {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new grid for each case keeps settings and positions from leaking into the next one.
    Grid g(5);
    g.grid.startCorner = c.corner;
    g.grid.startAxis = c.axis;
    g.grid.constraint = c.constraint;
    g.grid.constraintCount = c.constraintCount;
    g.grid.ApplyLayout();
    for (size_t i = 0; i < c.expected.size(); ++i) {
      const auto [column, row] = c.expected[i];
      // 100-unit cells from the top-left corner (-150, 150) of the 300 × 300 grid.
      const Vec2 expected{-100.0f + 100.0f * static_cast<float>(column),
                          100.0f - 100.0f * static_cast<float>(row)};
      // Column 1, row 1 gives (0, 0), the middle of the grid. In the one-column case row 4 gives y
      // -300, far below the lower edge at -150: cells that do not fit run over the edge and are
      // not squeezed.
      EXPECT_EQ(g.Centre(static_cast<int>(i)), expected) << "cell " << i;
      // No case sets a cell size, so this also pins the default.
      EXPECT_EQ(g.cells[i]->size(), (Vec2{100, 100}));
    }
  }
}

TEST(GridLayoutGroup, AlignmentPaddingAndSpacingPlaceTheBlockOfCells) {
  Grid g(3);
  g.grid.cellSize = {60, 40};
  g.grid.spacing = {10, 20};
  g.grid.padding = {.left = 20, .right = 0, .top = 10, .bottom = 0};
  g.grid.constraint = GridConstraint::FixedColumnCount;
  g.grid.constraintCount = 2;
  // Three cells in two columns make two rows, so the block is 60 + 10 + 60 wide and 40 + 20 + 40
  // tall.
  g.grid.childAlignment = TextAnchor::MiddleCenter;
  g.grid.ApplyLayout();
  // Block 130 × 100 inside the padded 280 × 290 area: left edge 20 + 75, top edge 10 + 95 below the top.
  EXPECT_EQ(g.Centre(0), (Vec2{-150 + 95 + 30, 150 - 105 - 20}));
  // One column further is a cell plus its gap, 60 + 10 = 70.
  EXPECT_EQ(g.Centre(1), (Vec2{-150 + 95 + 70 + 30, 150 - 105 - 20}));
  // The next row is 40 + 20 = 60 lower. The lone cell stays under the first one: alignment moves
  // the block as a whole and does not centre a short row.
  EXPECT_EQ(g.Centre(2), (Vec2{-150 + 95 + 30, 150 - 105 - 60 - 20}));
}

TEST(GridLayoutGroup, InactiveChildrenLeaveNoGap) {
  Grid g(4);
  g.grid.constraint = GridConstraint::FixedColumnCount;
  // Four columns are allowed, but only the three in use may count for the width. With an empty
  // fourth column the block would be 200 wide and the first centre would be at -75 instead of -50.
  g.grid.constraintCount = 4;
  g.grid.childAlignment = TextAnchor::UpperCenter;
  g.grid.cellSize = {50, 50};
  g.cells[1]->gameObject().SetActive(false);
  g.grid.ApplyLayout();
  // Three active cells, 150 wide, centred: starting 75 left of the centre.
  EXPECT_EQ(g.Centre(0), (Vec2{-50, 125}));
  EXPECT_EQ(g.Centre(2), (Vec2{0, 125}));
  EXPECT_EQ(g.Centre(3), (Vec2{50, 125}));
}

TEST(GridLayoutGroup, AGridOnACanvasFollowsItsChildrenEveryFrame) {
  testing::UiScene ui;
  GameObject& targets = ui.root.AddChild("targets");
  GridLayoutGroup& grid = targets.AddComponent<GridLayoutGroup>();
  grid.childAlignment = TextAnchor::MiddleCenter;
  grid.constraint = GridConstraint::FixedRowCount;
  grid.constraintCount = 1;
  targets.GetComponent<RectTransform>()->SetSizeDelta({400, 100});
  RectTransform& first = RectTransform::Require(targets.AddChild("target1"));
  RectTransform& second = RectTransform::Require(targets.AddChild("target2"));
  second.gameObject().SetActive(false);
  // ApplyLayout is not called here; the frame has to do it. The inactive second child takes no
  // room, so the first stands alone in the middle.
  ui.app.StepFrames(1);
  EXPECT_EQ(first.transform().localPosition().xy(), (Vec2{0, 0}));
  second.gameObject().SetActive(true);  // a second goal shows up
  ui.app.StepFrames(1);
  // Two cells of 100 make a block 200 wide around the centre, with their own centres 50 to either
  // side.
  EXPECT_EQ(first.transform().localPosition().xy(), (Vec2{-50, 0}));
  EXPECT_EQ(second.transform().localPosition().xy(), (Vec2{50, 0}));
}

}  // namespace
}  // namespace rt
