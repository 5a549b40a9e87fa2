// Passages between squares through their border items, and the swap, select and fall questions.
#include <gtest/gtest.h>

#include "board/board_fixture.h"
#include "board/cover_item.h"
#include "board/out_item.h"

namespace board_test {
namespace {

using nlohmann::json;

// Border numbers are 0 for the top, 1 for the bottom, 2 for the left and 3 for the right side of
// the square at row and col.
json Fence(int32_t row, int32_t col, int32_t border) {
  return {{"id", 12}, {"row", row}, {"col", col}, {"direction", border}};
}

class Passages : public BoardTest {};

// A lock site of the worked LEFT_UP example: the cell (relative to S at the centre) and its border.
struct Site {
  int32_t row;
  int32_t col;
  int32_t border;
};

// The two sites that each close one step of LEFT_UP, S being (1, 1) of a 3 x 3 board.
struct StepSites {
  Site first;
  Site second;
};
// The A steps go up and then left, the B steps left and then up; together they are the two ways
// around the corner from S to its upper-left neighbour.
constexpr StepSites kA1{{1, 1, 0}, {0, 1, 1}};  // S locks 0, or the up neighbour locks 1
constexpr StepSites kA2{{0, 1, 2}, {0, 0, 3}};  // the up neighbour locks 2, or the up-left one locks 3
constexpr StepSites kB1{{1, 1, 2}, {1, 0, 3}};  // S locks 2, or the left neighbour locks 3
constexpr StepSites kB2{{1, 0, 0}, {0, 0, 1}};  // the left neighbour locks 0, or the up-left one locks 1

// The same site on a board mirrored left-right and/or top-bottom.
Site Mirror(Site site, bool leftRight, bool topBottom) {
  if (leftRight) {
    site.col = 2 - site.col;
    if (site.border >= 2) site.border = site.border == 2 ? 3 : 2;
  }
  if (topBottom) {
    site.row = 2 - site.row;
    if (site.border <= 1) site.border = site.border == 0 ? 1 : 0;
  }
  return site;
}

// Runs every combination of closed steps on every diagonal, with the fences on the first sites and
// then on the second: 4 x 16 x 2 = 128 boards. The LEFT_UP sites are written once and mirrored for
// the other diagonals.
TEST_F(Passages, DiagonalRuleOnAllFourDiagonals) {
  struct Diagonal {
    Direction dir;
    bool leftRight;
    bool topBottom;
  };
  const Diagonal diagonals[] = {{Direction::LEFT_UP, false, false},
                                {Direction::RIGHT_UP, true, false},
                                {Direction::LEFT_DOWN, false, true},
                                {Direction::RIGHT_DOWN, true, true}};
  for (const Diagonal& diagonal : diagonals) {
    for (int closedSteps = 0; closedSteps < 16; ++closedSteps) {
      for (bool secondSite : {false, true}) {
        // Each bit of closedSteps closes one step, so 6 (binary 0110) closes A2 and B1.
        const bool a1 = closedSteps & 1, a2 = closedSteps & 2, b1 = closedSteps & 4, b2 = closedSteps & 8;
        json fences = json::array();
        for (auto [closed, step] : {std::pair{a1, kA1}, std::pair{a2, kA2}, std::pair{b1, kB1}, std::pair{b2, kB2}}) {
          if (!closed) continue;
          const Site site = Mirror(secondSite ? step.second : step.first, diagonal.leftRight, diagonal.topBottom);
          fences.push_back(Fence(site.row, site.col, site.border));
        }
        app.scene().Clear();
        Build(Sketch{.middle = {"_ _ _", "_ _ _", "_ _ _"}, .extra = {{"outItems", fences}}});
        // This is narrower than "both ways are blocked". With A1 closed, either B step closes the
        // diagonal; with A1 open, it takes B1 and A2 together. Second steps alone do not count:
        // closedSteps 10 (A2 and B2) leaves the diagonal open, while 6 (A2 and B1) and 9 (A1 and
        // B2) close it.
        const bool expectClosed = (a1 && (b1 || b2)) || (!a1 && b1 && a2);
        EXPECT_EQ(At(1, 1).CanBeCross(diagonal.dir), !expectClosed)
            << ToString(diagonal.dir) << " A1=" << a1 << " A2=" << a2 << " B1=" << b1 << " B2=" << b2
            << (secondSite ? " (second sites)" : " (first sites)");
      }
    }
  }
}

// These boards mix first and second sites within one case, which the exhaustive loop does not do,
// since it takes all its fences from the same side of the steps.
TEST_F(Passages, WorkedLeftUpCases) {
  struct Case {
    const char* what;
    std::vector<Site> fences;
    bool open;
  };
  const Case cases[] = {
      {"nothing", {}, true},
      {"only the vertical start", {kA1.first}, true},
      {"only the horizontal start", {kB1.first}, true},
      {"both second steps while both starts are open", {kA2.first, kB2.second}, true},
      {"vertical start and horizontal second step", {kA1.second, kB2.first}, false},
      {"both starts", {kA1.first, kB1.second}, false},
      {"horizontal start and vertical way's second step", {kB1.first, kA2.second}, false},
  };
  for (const Case& c : cases) {
    json fences = json::array();
    for (const Site& site : c.fences) fences.push_back(Fence(site.row, site.col, site.border));
    app.scene().Clear();
    Build(Sketch{.middle = {"_ _ _", "_ _ _", "_ _ _"}, .extra = {{"outItems", fences}}});
    EXPECT_EQ(At(1, 1).CanBeCross(Direction::LEFT_UP), c.open) << c.what;
  }
}

TEST_F(Passages, AFenceClosesItsBorderFromBothSides) {
  // The single fence is on the right border of (2, 3), the edge it shares with (2, 4).
  Build(Sketch{.middle = {"_ _ _ _ _", "_ _ _ _ _", "_ _ _ _ _"}, .extra = {{"outItems", {Fence(2, 3, 3)}}}});
  EXPECT_FALSE(At(2, 3).CanBeCross(Direction::RIGHT));
  EXPECT_FALSE(At(2, 4).CanBeCross(Direction::LEFT));
  EXPECT_TRUE(At(2, 3).CanBeCross(Direction::LEFT));
  EXPECT_TRUE(At(2, 3).CanBeCross(Direction::UP));
  EXPECT_TRUE(At(2, 4).CanBeCross(Direction::RIGHT));
  EXPECT_FALSE(At(2, 3).CanBeCross(&At(2, 4)));
  EXPECT_TRUE(At(2, 3).CanBeCross(&At(1, 3)));

  // The flag is consulted on each question, so clearing it opens the passage from both sides while
  // the fence stays in place.
  At(2, 3).OutItems(Border::RIGHT)->canLock = false;
  EXPECT_TRUE(At(2, 3).CanBeCross(Direction::RIGHT));
  EXPECT_TRUE(At(2, 4).CanBeCross(Direction::LEFT));
}

// The overload taking a square answers for direct neighbours; a diagonal square, the square itself
// and null all count as not crossable. The overload taking a direction looks at borders, so NONE
// has nothing to close it.
TEST_F(Passages, OnlyOrthogonalNeighboursCanBeCrossedAsTargets) {
  Build(Sketch{.middle = {"_ _ _", "_ _ _", "_ _ _"}});
  EXPECT_FALSE(At(1, 1).CanBeCross(&At(0, 0)));
  EXPECT_FALSE(At(1, 1).CanBeCross(&At(1, 1)));
  EXPECT_FALSE(At(0, 0).CanBeCross(nullptr));
  EXPECT_TRUE(At(1, 1).CanBeCross(Direction::NONE));
  EXPECT_TRUE(At(0, 0).CanBeCross(Direction::UP)) << "only border items count, not the board's edge";
}

TEST_F(Passages, BordersOutsideTheFourAreRejected) {
  Build(Sketch{.middle = {"_ _"}});
  // The data is built by hand with direction 4, one past the last border. Adding the item must
  // fail with a logged error, and lookups just outside 0 to 3 must answer false instead of reading
  // past the borders.
  auto fence = std::make_shared<OutItemData>();
  fence->id = ITEM_ID::FENCE;
  fence->direction = 4;
  Item& item = *ItemFactory::Instance().CreateItem(fence);
  EXPECT_FALSE(At(0, 0).AddItem(&item));
  EXPECT_TRUE(log.Contains("names no border", rt::LogLevel::Error));
  EXPECT_FALSE(At(0, 0).OutItemCanLock(Border{4}));
  EXPECT_FALSE(At(0, 0).OutItemCanLock(Border{-1}));
}

TEST_F(Passages, AnyCoverStopsSwappingButOnlyALockingCoverPinsThePiece) {
  // 6 is oil: a cover that does not lock. 5 is the lock.
  Build(Sketch{.middle = {"0/1 0/2 0/3"}, .cover = {"6 _ 5"}});
  ASSERT_NE(At(0, 0).CoverItem(), nullptr);
  EXPECT_FALSE(At(0, 0).CoverItem()->CanLock);
  // Swapping is asked from both sides because a cover on either square has to forbid it.
  EXPECT_FALSE(At(0, 0).CanSwitchWith(&At(0, 1)));
  EXPECT_FALSE(At(0, 1).CanSwitchWith(&At(0, 0)));
  EXPECT_FALSE(At(0, 0).CanSelected());
  // Falling depends on CanLock and not on the presence of a cover: the piece under oil may still
  // fall, though it can be neither swapped nor selected.
  EXPECT_TRUE(At(0, 0).HaveFallableItem());
  EXPECT_FALSE(At(0, 0).HaveFixedItem());

  EXPECT_TRUE(At(0, 2).CoverItem()->CanLock);
  EXPECT_FALSE(At(0, 2).HaveFallableItem());
  EXPECT_TRUE(At(0, 2).HaveFixedItem());
  EXPECT_TRUE(At(0, 1).CanSelected());
}

TEST_F(Passages, SwappingNeedsTwoSwitchableNeighboursAndAnOpenBorder) {
  // The fence closes the edge between (1, 0) and (1, 1), whose pieces could otherwise switch; the
  // stone stands at (0, 2).
  Build(Sketch{.middle = {"0/1 0/2 3", "0/1 0/2 0/3"}, .extra = {{"outItems", {Fence(1, 0, 3)}}}});
  EXPECT_TRUE(At(0, 0).CanSwitchWith(&At(0, 1)));
  EXPECT_FALSE(At(0, 0).CanSwitchWith(&At(1, 1))) << "diagonal";
  EXPECT_FALSE(At(0, 1).CanSwitchWith(&At(0, 2))) << "a stone cannot switch";
  EXPECT_FALSE(At(1, 0).CanSwitchWith(&At(1, 1))) << "fenced";
  EXPECT_FALSE(At(0, 0).CanSwitchWith(nullptr));
  // Selection also needs an interactable square, whatever piece stands on it.
  At(0, 0).SetInteractable(false);
  EXPECT_FALSE(At(0, 0).CanSelected());
}

TEST_F(Passages, FallingQuestions) {
  Build(Sketch{.middle = {"0/1 3 _", "_ _ _", "11 . _"}, .extra = {{"outItems", {Fence(1, 2, 0)}}}});
  EXPECT_TRUE(At(0, 1).HaveFixedItem()) << "a stone cannot fall";
  EXPECT_FALSE(At(0, 1).HaveFallableItem());
  EXPECT_FALSE(At(0, 0).CanBeFalled()) << "occupied";
  EXPECT_TRUE(At(1, 0).CanBeFalled());
  // The fence closes the top of (1, 2), but going left and then up crosses two open edges, so the
  // diagonal stays open. The stone at the upper left does not matter: the question is about
  // borders, not about whether something up there can fall.
  EXPECT_TRUE(At(1, 2).CanBeFalled()) << "closed from above, open diagonally";
  EXPECT_TRUE(At(1, 1).HasUnDestoryItem()) << "empty";
  EXPECT_TRUE(At(2, 0).HasUnDestoryItem()) << "exit piece";
  EXPECT_FALSE(At(0, 1).HasUnDestoryItem());
}

TEST_F(Passages, ClosedFromAboveAndBothUpperDiagonals) {
  Build(Sketch{.middle = {"_ _ _", "_ _ _"},
               .extra = {{"outItems", {Fence(1, 1, 0), Fence(1, 1, 2), Fence(1, 1, 3)}}}});
  EXPECT_FALSE(At(1, 1).CanBeFalled());
}

}  // namespace
}  // namespace board_test
