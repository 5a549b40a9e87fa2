// The line search through a square: which squares, in which order, and what it records as visited.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "board/board_fixture.h"

namespace board_test {
namespace {

using Cell = std::pair<int32_t, int32_t>;

// Reduces squares to (row, col) pairs in the order given, so a comparison checks the order of the
// search as well as its members.
std::vector<Cell> CellsOf(const std::vector<Square*>& squares) {
  std::vector<Cell> cells;
  for (const Square* square : squares) cells.emplace_back(square->row(), square->col());
  return cells;
}

// Walks the map in its own iteration order; comparing the result with a returned list therefore
// also checks the numbering of the keys.
std::vector<Cell> CellsOf(const SquareMap& map) {
  std::vector<Cell> cells;
  for (const auto& [key, square] : map) cells.emplace_back(square->row(), square->col());
  return cells;
}

class LineSearch : public BoardTest {};

TEST_F(LineSearch, RunsListTheSquareThenUpwardsThenDownwardsThenTheNewSquaresOfTheRow) {
  Build(Sketch{.middle = {"0/0 0/2 0/0 0/0",
                          "0/1 0/2 0/1 0/1",
                          "0/2 0/2 0/2 0/2",
                          "0/3 0/2 0/3 0/3",
                          "0/4 0/0 0/4 0/4"}});
  SquareMap visited;
  // From (2, 1) the column run covers rows 0 to 3 and the row run all four columns, so both reach
  // the minimum of 3. The start belongs to both runs but is listed once, which gives 4 + 3 = 7
  // squares.
  const std::vector<Square*> found = At(2, 1).FindMatchAround(FindSeparating::NONE, 3, &visited);
  EXPECT_EQ(CellsOf(found), (std::vector<Cell>{{2, 1}, {1, 1}, {0, 1}, {3, 1}, {2, 0}, {2, 2}, {2, 3}}));
  EXPECT_EQ(CellsOf(visited), CellsOf(found)) << "keys 0, 1, 2 … in the order of first visit";
}

TEST_F(LineSearch, SeparationLimitsTheDirections) {
  // Column 0 holds one colour over four rows, while row 1 is 0/2 next to 0/3. Seen from (1, 0),
  // the vertical run has length 4 and the horizontal one length 1, so only the vertical one can
  // reach 3.
  Build(Sketch{.middle = {"0/2 0/1", "0/2 0/3", "0/2 0/1", "0/2 0/3"}});
  EXPECT_EQ(CellsOf(At(1, 0).FindMatchAround(FindSeparating::NONE, 3)),
            (std::vector<Cell>{{1, 0}, {0, 0}, {2, 0}, {3, 0}}));
  EXPECT_EQ(CellsOf(At(1, 0).FindMatchAround(FindSeparating::VERTICAL, 3)),
            (std::vector<Cell>{{1, 0}, {0, 0}, {2, 0}, {3, 0}}));

  SquareMap visited;
  EXPECT_TRUE(At(1, 0).FindMatchAround(FindSeparating::HORIZONTAL, 3, &visited).empty());
  EXPECT_EQ(CellsOf(visited), (std::vector<Cell>{{1, 0}})) << "only the one-square row is recorded";
}

TEST_F(LineSearch, ShortRunsAreRecordedButNotReturned) {
  Build(Sketch{.middle = {"0/1 0/1 0/2"}});
  SquareMap visited;
  // The run from (0, 1) takes in (0, 0) and stops at the other colour on the right, so its length
  // is 2. A minimum of 3 drops it from the result but not from the map; the same search with a
  // minimum of 2 returns it.
  EXPECT_TRUE(At(0, 1).FindMatchAround(FindSeparating::NONE, 3, &visited).empty());
  EXPECT_EQ(CellsOf(visited), (std::vector<Cell>{{0, 1}, {0, 0}}));
  EXPECT_EQ(CellsOf(At(0, 1).FindMatchAround(FindSeparating::NONE, 2)), (std::vector<Cell>{{0, 1}, {0, 0}}));
}

TEST_F(LineSearch, WhatBreaksARunAndWhatDoesNot) {
  // Specials match by colour; a colourful piece (8), a stone (3) or a gap in the board breaks a run.
  struct Case {
    const char* row;
    size_t length;
  };
  const Case cases[] = {
      {"0/2 1/2 7/2 2/2", 4}, {"0/2 8 0/2 0/2", 2}, {"0/2 3 0/2 0/2", 2},
      {"0/2 . 0/2 0/2", 2},   {"0/2 _ 0/2 0/2", 2}, {"0/2 15/2 16/2 17/2", 4},
  };
  for (const Case& c : cases) {
    app.scene().Clear();
    Build(Sketch{.middle = {c.row}});
    // The search starts at column 2 with a minimum of 1, so the size is the plain length of the
    // run. In "0/2 8 0/2 0/2" it stops at column 1 on the left and takes column 3 on the right,
    // which makes 2.
    EXPECT_EQ(At(0, 2).FindMatchAround(FindSeparating::HORIZONTAL, 1).size(), c.length) << c.row;
  }
}

TEST_F(LineSearch, CoversFencesAndDestroyingPiecesDoNotBreakARun) {
  Build(Sketch{.middle = {"0/2 0/2 0/2"},
               .cover = {"_ 5 _"},
               .extra = {{"outItems", {{{"id", 12}, {"row", 0}, {"col", 0}, {"direction", 3}}}}}});
  // No frame runs between this call and the search, so the piece is still in its square, only
  // marked as going.
  Middle(0, 2)->Destroy();
  EXPECT_EQ(At(0, 0).FindMatchAround(FindSeparating::NONE, 3).size(), 3u);
}

TEST_F(LineSearch, ASquareWithoutAPieceFindsAndRecordsNothing) {
  Build(Sketch{.middle = {"3 0/1 0/1", "8 0/1 0/1", "_ 0/1 0/1"}});
  for (const Cell& cell : {Cell{0, 0}, Cell{1, 0}, Cell{2, 0}}) {
    SquareMap visited;
    // With a minimum of 1 a lone square would already be long enough, so an empty result can only
    // come from the starting square, not from the length of the run.
    EXPECT_TRUE(At(cell.first, cell.second).FindMatchAround(FindSeparating::NONE, 1, &visited).empty());
    EXPECT_TRUE(visited.empty());
  }
}

TEST_F(LineSearch, AGlobalMapCarriesVisitsAcrossSearches) {
  Build(Sketch{.middle = {"0/1 0/1 0/1"}});
  SquareMap visited;
  At(0, 0).FindMatchAround(FindSeparating::NONE, 3, &visited);
  // This search starts on a square the first one has already entered in the map; the three squares
  // keep their single entries.
  At(0, 1).FindMatchAround(FindSeparating::NONE, 3, &visited);
  EXPECT_EQ(visited.size(), 3u) << "a square is recorded once";
}

}  // namespace
}  // namespace board_test
