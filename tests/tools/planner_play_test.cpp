// The planner's copy of the board plays by the game's rules: the shapes a swap makes, what the
// specials and combinations clear, and how the pieces fall after.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/autoplay_worth.h"
#include "tools/planner_play.h"

namespace Tessera::Tools {
namespace {

// A board drawn row by row: a digit is a piece of that colour, '#' a stone, '.' an empty cell,
// 'R'/'C'/'B' stripes and a bomb of colour 0, '*' the colourful piece.
PlannerBoard Drawn(const std::vector<std::string>& rows) {
  PlannerBoard board(static_cast<int32_t>(rows.size()), static_cast<int32_t>(rows.front().size()));
  for (int32_t row = 0; row < board.rows(); ++row) {
    for (int32_t col = 0; col < board.cols(); ++col) {
      PlannedCell& cell = board.At(row, col);
      const char c = rows[static_cast<size_t>(row)][static_cast<size_t>(col)];
      cell.square = true;
      cell.piece = c != '#' && c != '.';
      cell.holds = c == '#';
      cell.besideWorth = c == '#' ? kWorthBlocker : 0;
      if (c >= '0' && c <= '9') cell.colour = c - '0';
      if (c == 'R' || c == 'C' || c == 'B') cell.colour = 0;
      if (c == 'R') cell.special = PlannedSpecial::RowStripe;
      if (c == 'C') cell.special = PlannedSpecial::ColStripe;
      if (c == 'B') cell.special = PlannedSpecial::Bomb;
      if (c == '*') cell.special = PlannedSpecial::Colorful;
    }
  }
  return board;
}

// The board after a move, drawn as Drawn draws it ('?' a piece still to fall).
std::vector<std::string> Picture(const PlannerBoard& board) {
  std::vector<std::string> rows;
  for (int32_t row = 0; row < board.rows(); ++row) {
    std::string line;
    for (int32_t col = 0; col < board.cols(); ++col) {
      const PlannedCell& cell = board.At(row, col);
      char c = '.';
      if (cell.holds && !cell.piece) c = '#';
      if (cell.piece) c = cell.colour >= 0 ? static_cast<char>('0' + cell.colour) : '?';
      if (cell.special == PlannedSpecial::RowStripe) c = 'R';
      if (cell.special == PlannedSpecial::ColStripe) c = 'C';
      if (cell.special == PlannedSpecial::Bomb) c = 'B';
      if (cell.special == PlannedSpecial::Colorful) c = '*';
      line += c;
    }
    rows.push_back(line);
  }
  return rows;
}

TEST(PlannerPlay, SwapsAreValuedByTheShapesTheGameMakes) {
  struct Case {
    std::string shape;
    std::vector<std::string> board;
    BotSwap swap;
    int32_t madeWorth;             // of the shape alone
    std::vector<std::string> after;  // before the falls
  };
  const std::vector<Case> cases = {
      {"three", {"1101", "2323", "3232"}, {{0, 3}, {0, 2}}, WorthOfMatch(MatchType::LINE),
       {"...0", "2323", "3232"}},
      {"horizontal four: a column stripe", {"11010", "23132"}, {{1, 2}, {0, 2}}, WorthOfMatch(MatchType::COL_STRIPE),
       {"....0", "23032"}},
      {"T of five: a bomb", {"1101", "2212", "3313"}, {{0, 3}, {0, 2}}, WorthOfMatch(MatchType::BOMB),
       {"...0", "22.2", "33.3"}},
      // Four across and four down through one cell is seven pieces: the game makes a colourful piece.
      {"cross of seven: a colourful piece",
       {"223232", "321323", "230111", "231232", "321323", "231232"},
       {{1, 2}, {2, 2}},
       WorthOfMatch(MatchType::COLORFUL),
       {"223232", "320323", "23....", "23.232", "32.323", "23.232"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shape);
    const PlannerBoard board = Drawn(c.board);
    const PlannedMove move = TrySwap(board, c.swap, false);
    EXPECT_EQ(move.worth, c.madeWorth);
    std::vector<std::string> expected = c.after;
    // The special the shape makes stays on the cell the piece moved into.
    EXPECT_EQ(Picture(move.after).size(), expected.size());
    if (c.shape.find("colourful") != std::string::npos) expected[2][2] = '*';
    if (c.shape.find("stripe") != std::string::npos) expected[0][2] = 'C';
    if (c.shape.find("bomb") != std::string::npos) expected[0][2] = 'B';
    EXPECT_EQ(Picture(move.after), expected);
  }
}

TEST(PlannerPlay, SpecialsSetEachOtherOffAndCombinationsSweepTheirAreas) {
  // A line through a row stripe clears that row, which sets off the column stripe in it.
  const PlannedMove line = TrySwap(Drawn({"2303", "0R12", "3232", "2323"}), {{0, 2}, {1, 2}}, false);
  EXPECT_EQ(Picture(line.after), (std::vector<std::string>{"2313", "....", "3232", "2323"}));
  const PlannedMove chain = TrySwap(Drawn({"2303", "0C12", "3232", "2323"}), {{0, 2}, {1, 2}}, false);
  EXPECT_EQ(Picture(chain.after), (std::vector<std::string>{"2.13", "...2", "3.32", "2.23"}));

  // Two stripes: a row and a column through the cell swapped into; a stripe and a bomb: three of each.
  const PlannedMove cross = TrySwap(Drawn({"2323", "3RC2", "2323", "3232"}), {{1, 1}, {1, 2}, true}, false);
  EXPECT_EQ(Picture(cross.after), (std::vector<std::string>{"23.3", "....", "23.3", "32.2"}));
  EXPECT_EQ(cross.worth, kWorthCombination);
  const PlannedMove wide = TrySwap(Drawn({"23232", "32323", "23RB2", "32323", "23232"}), {{2, 2}, {2, 3}, true}, false);
  EXPECT_EQ(Picture(wide.after), (std::vector<std::string>{"23...", ".....", ".....", ".....", "23..."}));

  // The colourful piece takes every piece of its partner's colour.
  const PlannedMove colour = TrySwap(Drawn({"1213", "3*21", "1313"}), {{1, 1}, {1, 2}, true}, false);
  EXPECT_EQ(Picture(colour.after), (std::vector<std::string>{"1.13", "3..1", "1313"}));
}

TEST(PlannerPlay, PiecesFallStraightDownToAStoneAndCascadesCount) {
  PlannerBoard board = Drawn({"1..", "2#.", ".3."});
  board.Settle();
  // Above the stone a piece still comes, by a generator or a slide, of a colour not yet known.
  EXPECT_EQ(Picture(board), (std::vector<std::string>{"???", "1#?", "23?"}));

  // Clearing a line drops two pieces onto a third of their colour.
  const PlannerBoard falling = Drawn({"3545", "3454", "1101", "3232"});
  const PlannedMove without = TrySwap(falling, {{2, 3}, {2, 2}}, false);
  const PlannedMove with = TrySwap(falling, {{2, 3}, {2, 2}}, true);
  EXPECT_EQ(with.worth, without.worth + WorthOfMatch(MatchType::LINE));
  EXPECT_EQ(Picture(with.after)[3], "?232");
}

TEST(PlannerPlay, OnlySwapsThatMakeSomethingAreOffered) {
  PlannerBoard board = Drawn({"1101", "2323", "RC45"});
  board.SetSwapBlocked({0, 2}, {0, 3});  // a fence
  const std::vector<BotSwap> swaps = PlannedSwaps(board);
  ASSERT_EQ(swaps.size(), 1u);
  EXPECT_TRUE(swaps[0].special);
  EXPECT_EQ(swaps[0].from.col, 0);
  EXPECT_EQ(swaps[0].to.col, 1);
}

}  // namespace
}  // namespace Tessera::Tools
