// Conveyor roads: one step per update carries every road cell's contents one cell along, the last
// cell's to the first, across the board when the two ends are apart.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine_board_fixture.h"
#include "board/bottom_item.h"
#include "board/cover_item.h"
#include "board/out_item.h"

namespace board_test {
namespace {

using nlohmann::json;

// Checks that UpdateRoad carries the contents of a road one cell along its list and the last
// cell's back to the first. The cells hold their new contents as soon as the call returns, while
// the pieces on screen glide there over time. The tests therefore compare colours and pointers at
// once, and final positions only after a wait. RoadCell() writes one entry of a road, and the
// entries stand in the order of travel.
json RoadCell(int32_t row, int32_t col, int32_t direction) {
  return {{"row", row}, {"col", col}, {"direction", direction}};
}

class Roads : public EngineBoardTest {
 protected:
  // The colours of the middle pieces of a row, "_" for an empty cell.
  std::string RowColours(int32_t row) {
    std::string colours;
    for (int32_t col = 0; col < level().maxCols(); ++col) {
      if (!colours.empty()) colours += ' ';
      // A missing cell reads as "_" just like an empty one, so the tests can compare whole rows
      // with holes in them.
      const MiddleItem* piece = level().GetSquare(row, col) != nullptr ? Middle(row, col) : nullptr;
      colours += piece != nullptr ? std::to_string(piece->color) : "_";
    }
    return colours;
  }
  // Children of the items root that are no item: the look-alikes of a road's wrap.
  size_t LookAlikes() {
    size_t count = 0;
    for (const auto& child : level().itemsRoot()->children()) {
      // A look-alike already marked for removal may still hang under the root, so it is not
      // counted.
      if (child->GetComponent<Item>() == nullptr && !child->IsDestroying()) ++count;
    }
    return count;
  }
};

TEST_F(Roads, EveryCellMovesOneStepAndTheLastWrapsAcrossTheBoard) {
  // The road runs along row 0; its last cell leaves upwards and its first is entered downwards.
  Build(Sketch{.middle = {"0/1 _ 0/2 0/3", "0/4 0/0 0/4 0/0"},
               .bottom = {"9 _ _ _"},
               .cover = {"_ _ 6 _"},
               .extra = {{"roadList", {{RoadCell(0, 0, 1), RoadCell(0, 1, 3), RoadCell(0, 2, 3), RoadCell(0, 3, 0)}}},
                         {"outItems", {{{"id", 12}, {"row", 0}, {"col", 0}, {"direction", 0}}}}}});
  level().SetSquareAsRoad();
  // Kept from before the step, these pointers show that the same objects move, not new ones of the
  // same kind.
  BottomItem* ice = At(0, 0).BottomItem();
  CoverItem* oil = At(0, 2).CoverItem();
  OutItem* fence = At(0, 0).OutItems(Border::TOP);
  MiddleItem* wrapped = Middle(0, 3);
  const rt::Vec3 lastCell = At(0, 3).transform().position();

  level().UpdateRoad();
  EXPECT_EQ(RowColours(0), "3 1 _ 2") << "the empty slot moves on too";
  EXPECT_EQ(RowColours(1), "4 0 4 0");
  EXPECT_EQ(At(0, 1).BottomItem(), ice);
  EXPECT_EQ(At(0, 0).BottomItem(), nullptr);
  EXPECT_EQ(At(0, 3).CoverItem(), oil);
  EXPECT_EQ(At(0, 0).OutItems(Border::TOP), fence) << "border items stay";
  // Slot and piece point at each other, and both sides must change in the step. The null check
  // skips column 2, where the empty slot has arrived.
  for (int32_t col = 0; col < 4; ++col) {
    if (MiddleItem* piece = Middle(0, col)) {
      EXPECT_EQ(piece->square(), &At(0, col));
    }
  }
  EXPECT_EQ(ice->square(), &At(0, 1));
  EXPECT_EQ(oil->square(), &At(0, 3));

  EXPECT_EQ(LookAlikes(), 1u) << "the wrapped piece leaves the last cell as a look-alike";
  EXPECT_NEAR(wrapped->transform().position().y, At(0, 0).GetUpPos().y, 1e-4) << "and comes in from above";
  // Halfway through the glide the look-alike must be on its way up and out of the last cell; after
  // the second wait it must be gone.
  Wait(0.4f);
  for (const auto& child : level().itemsRoot()->children()) {
    if (child->GetComponent<Item>() == nullptr) {
      EXPECT_GT(child->transform().position().y, lastCell.y + 0.1f);
    }
  }
  Wait(0.4f);
  EXPECT_EQ(LookAlikes(), 0u);
  // Column 2 is left out because it is empty after the step.
  for (int32_t col : {0, 1, 3}) {
    EXPECT_NEAR(Middle(0, col)->transform().position().x, At(0, col).transform().position().x, 1e-4) << col;
    EXPECT_NEAR(Middle(0, col)->transform().position().y, At(0, col).transform().position().y, 1e-4) << col;
  }
  EXPECT_TRUE(level().IsTweeningDone());
}

// The road is a ring: (0, 0), (0, 1), (1, 1), (1, 0) and back. Colours 1 2 3 4 in that order
// become 4 1 2 3 after one step, which reads "4 1" over "3 2". The ends are neighbours, so no
// look-alike is needed.
TEST_F(Roads, NeighbouringEndsPassTheLastCellOnWithTheShortGlide) {
  Build(Sketch{.middle = {"0/1 0/2", "0/4 0/3"},
               .extra = {{"roadList", {{RoadCell(0, 0, 3), RoadCell(0, 1, 9), RoadCell(1, 1, 2), RoadCell(1, 0, 0)}}}}});
  MiddleItem* last = Middle(1, 0);
  const rt::Vec3 from = last->transform().position();
  level().UpdateRoad();
  EXPECT_EQ(RowColours(0), "4 1");
  EXPECT_EQ(RowColours(1), "3 2");
  EXPECT_EQ(LookAlikes(), 0u);
  EXPECT_EQ(last->transform().position(), from) << "it glides from where it stood";
  Wait(0.7f);
  EXPECT_NEAR(last->transform().position().y, At(0, 0).transform().position().y, 1e-4);
  // With the first step these make four, one for each cell of the ring. They follow each other
  // without a wait, as the contents do not depend on a finished glide.
  level().UpdateRoad();
  level().UpdateRoad();
  level().UpdateRoad();
  EXPECT_EQ(RowColours(0), "1 2") << "four steps go round once";
  EXPECT_EQ(RowColours(1), "4 3");
}

TEST_F(Roads, RoadsThatCannotMoveStayStill) {
  struct Case {
    const char* name;
    json road;
    bool warned;
  };
  // A single cell has nowhere to pass its piece and is left alone without a word. A road through
  // the hole at (0, 1), or one that lists (0, 0) twice, is warned about.
  const std::vector<Case> cases{
      {"one cell", {RoadCell(0, 0, 3)}, false},
      {"through a missing cell", {RoadCell(0, 0, 3), RoadCell(0, 1, 3), RoadCell(0, 2, 3)}, true},
      {"a cell twice", {RoadCell(0, 0, 3), RoadCell(1, 0, 0), RoadCell(0, 0, 3)}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartOver();
    // A warning left over from the case before would otherwise pass for one of this case.
    log.Clear();
    Build(Sketch{.middle = {"0/1 . 0/2", "0/3 0/4 0/0"}, .extra = {{"roadList", {c.road}}}});
    level().SetSquareAsRoad();
    // The warning belongs to the set-up, so it is checked before the first step.
    EXPECT_EQ(log.Contains("stays still"), c.warned);
    level().UpdateRoad();
    EXPECT_EQ(RowColours(0), "1 _ 2");
    EXPECT_EQ(RowColours(1), "3 4 0");
    EXPECT_EQ(level().GameState(), GameState::NONE) << "nothing glides";
  }
}

}  // namespace
}  // namespace board_test
