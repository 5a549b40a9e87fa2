// The shapes of a group, the board-wide collection of groups, and the destruction of a group with
// the hits its neighbours take.
#include <string>
#include <utility>
#include <vector>

#include "board/board_requests.h"
#include "engine/match_fixture.h"
#include "levels/item_id.h"

namespace board_test {
namespace {

using Cells = std::vector<std::pair<int32_t, int32_t>>;

// Checks the stages of a match one at a time: naming the shape of a group, collecting groups from
// the board, and destroying a group together with the hits it deals to its neighbours. Squares and
// CellsOf convert between coordinates and square pointers, so that groups can be written and
// compared as plain pairs. Both keep their order, which matters because the expected groups fix
// which square comes first.
class Detection : public MatchTest {
 protected:
  std::vector<Square*> Squares(const Cells& cells) {
    std::vector<Square*> squares;
    for (const auto& [row, col] : cells) squares.push_back(&At(row, col));
    return squares;
  }
  static Cells CellsOf(const std::vector<Square*>& squares) {
    Cells cells;
    for (const Square* square : squares) cells.emplace_back(square->row(), square->col());
    return cells;
  }
};

// The board has no pieces at all, since the type follows from the positions alone. Straight groups
// give LINE at three, a stripe at four and COLORFUL from five up. Bent groups of five or six give
// BOMB, even when one arm is four long, and the bent seven gives COLORFUL.
TEST_F(Detection, TheShapeOfAGroupGivesItsMatchType) {
  Build(Sketch{.middle = std::vector<std::string>(7, "_ _ _ _ _ _ _")});
  struct Case {
    const char* shape;
    Cells cells;
    MatchType type;
  };
  const std::vector<Case> cases = {
      {"nothing", {}, MatchType::NONE},
      {"two", {{0, 0}, {0, 1}}, MatchType::NONE},
      {"three", {{0, 0}, {0, 1}, {0, 2}}, MatchType::LINE},
      {"vertical four", {{0, 0}, {1, 0}, {2, 0}, {3, 0}}, MatchType::ROW_STRIPE},
      {"horizontal four", {{2, 0}, {2, 1}, {2, 2}, {2, 3}}, MatchType::COL_STRIPE},
      {"five in a row", {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}}, MatchType::COLORFUL},
      {"six in a column", {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}}, MatchType::COLORFUL},
      {"T of five", {{0, 1}, {1, 1}, {2, 1}, {0, 0}, {0, 2}}, MatchType::BOMB},
      {"L of six", {{2, 0}, {1, 0}, {0, 0}, {2, 1}, {2, 2}, {2, 3}}, MatchType::BOMB},
      {"group of seven", {{2, 2}, {1, 2}, {0, 2}, {2, 0}, {2, 1}, {2, 3}, {2, 4}}, MatchType::COLORFUL},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LevelManager::CheckMatchType(Squares(c.cells)), c.type) << c.shape;
  }
  // An empty group is in no row and no column, whereas a single square is in both.
  EXPECT_FALSE(LevelManager::InTheSameRow({}));
  EXPECT_FALSE(LevelManager::InTheSameCol({}));
  EXPECT_TRUE(LevelManager::InTheSameRow(Squares({{3, 4}})));
  EXPECT_TRUE(LevelManager::InTheSameCol(Squares({{3, 4}})));
  EXPECT_FALSE(LevelManager::InTheSameCol(Squares({{0, 0}, {1, 0}, {1, 1}})));
}

// The scan goes row by row and a square already taken by a group does not start another. The
// corner (2, 0) joins the group begun at (0, 0), so the row's group begins at (2, 1) and lists its
// start first, then the left and right squares. The L thus comes out as two groups of three
// sharing a corner.
TEST_F(Detection, GroupsAreTheRunsThroughTheirFirstVisitedSquare) {
  // An L whose corner is visited after its top, and a separate vertical three.
  Build(Sketch{.middle = {"0/1 0/2 0/3 0/4 0/5",
                          "0/1 0/3 0/4 0/5 0/5",
                          "0/1 0/1 0/1 0/2 0/5",
                          "0/2 0/3 0/4 0/3 0/2"}});
  const std::vector<std::vector<Square*>> groups = level().GetMatch(FindSeparating::NONE, 3);
  ASSERT_EQ(groups.size(), 3u);
  EXPECT_EQ(CellsOf(groups[0]), (Cells{{0, 0}, {1, 0}, {2, 0}}));
  EXPECT_EQ(CellsOf(groups[1]), (Cells{{0, 4}, {1, 4}, {2, 4}}));
  EXPECT_EQ(CellsOf(groups[2]), (Cells{{2, 1}, {2, 0}, {2, 2}})) << "the corner is shared";

  // With columns ignored, nothing has claimed the corner, so the row's group begins there.
  const std::vector<std::vector<Square*>> rows = level().GetMatch(FindSeparating::HORIZONTAL, 3);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(CellsOf(rows[0]), (Cells{{2, 0}, {2, 1}, {2, 2}})) << "leftmost first";
  // The longest vertical runs have three squares, below the minimum of four.
  EXPECT_EQ(level().GetMatch(FindSeparating::VERTICAL, 4).size(), 0u);
}

TEST_F(Detection, AGroupHitsItsNeighboursOnceForEveryMemberTheyTouch) {
  // A stone inside the corner of an L, another beside its foot; a stone in the list is passed over.
  Build(Sketch{.middle = {"0/1 0/2 3/0/5",
                          "0/1 3/0/5 0/2",
                          "0/1 0/1 0/1",
                          "0/3 3/0/5 0/4"}});
  ScoreLog hits;
  // In 3/0/5 the last number is the stone's life. The stone at (1, 1) loses 2 of its 5 because two
  // members touch it, and the one at (3, 1) loses 1 to (2, 1) alone.
  level().DestroyByMatchItems(Squares({{2, 0}, {1, 0}, {0, 0}, {2, 1}, {2, 2}, {0, 2}}));
  EXPECT_EQ(Middle(1, 1)->life, 3) << "touches (1, 0) and (2, 1)";
  EXPECT_EQ(Middle(3, 1)->life, 4);
  EXPECT_EQ(Middle(0, 2)->life, 5) << "in the list, not a piece: skipped";
  for (const auto& [row, col] : Cells{{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}}) {
    EXPECT_TRUE(Middle(row, col)->destroying) << row << "," << col;
  }
  EXPECT_FALSE(Middle(0, 1)->destroying) << "a plain neighbour takes no outside hit";
  EXPECT_FALSE(Middle(3, 0)->destroying);
  int32_t inside = 0;
  for (const ScoreLog::Entry& entry : hits.entries) {
    EXPECT_EQ(entry.type, CrashType::MATCH);
    inside += entry.internal;
  }
  // One inside hit for each of the five pieces. The sixth entry of the list, the stone, gets none.
  EXPECT_EQ(inside, 5);
  EXPECT_EQ(counters().totalScore, hits.Total());
  EXPECT_EQ(scores.bare, static_cast<int32_t>(hits.entries.size()) + 1) << "one for every hit, and one for the group";
}

// The order is up, down, left, right. With true the missing squares are left out; with false they
// stay as null, so the index tells the direction and callers must check for null. Square (1, 1)
// has nothing below it, which makes entry 1 null.
TEST_F(Detection, NeighboursAreUpDownLeftRight) {
  Build(Sketch{.middle = {"0/1 0/2 .", "0/3 0/4 0/5"}});
  EXPECT_EQ(CellsOf(level().GetNeighbors(&At(1, 1), true)), (Cells{{0, 1}, {1, 0}, {1, 2}}));
  const std::vector<Square*> all = level().GetNeighbors(&At(1, 1), false);
  ASSERT_EQ(all.size(), 4u);
  EXPECT_EQ(all[0], &At(0, 1));
  EXPECT_EQ(all[1], nullptr);
  EXPECT_EQ(all[2], &At(1, 0));
  EXPECT_EQ(all[3], &At(1, 2));
  // Index 3 is the right-hand side, where the board has a hole.
  EXPECT_EQ(level().GetNeighbors(&At(0, 1), false)[3], nullptr) << "no cell";
}

}  // namespace
}  // namespace board_test
