// Single specials set off by a played line: a stripe clears its row or column, a bomb its block
// with the four tips; lines end at a moving stone, colourful pieces are never hit, and a bomb at
// the edge clears only the squares there are.
#include <string>
#include <vector>

#include "engine/special_fixture.h"
#include "levels/item_id.h"

namespace engine_test {
namespace {

using Rows = std::vector<std::string>;

struct SingleCase {
  const char* name;
  std::map<std::pair<int32_t, int32_t>, std::string> cells;
  Cell first;
  Cell second;
  Rows hit;
};

class SingleSpecial : public SpecialTest, public ::testing::WithParamInterface<SingleCase> {};

// The swap brings colour 5 to (3,3): (3,1), the special on (3,2) and (3,3) make a line.
const std::vector<SingleCase> kSingles = {
    {"RowStripe",
     {{{3, 1}, "0/5"}, {{3, 2}, "1/5"}, {{2, 3}, "0/5"}},
     {2, 3},
     {3, 3},
     {"ooooooo", "ooooooo", "ooooooo", "xxxxxxx", "ooooooo", "ooooooo", "ooooooo"}},
    {"ColumnStripe",
     {{{3, 1}, "0/5"}, {{3, 2}, "2/5"}, {{2, 3}, "0/5"}},
     {2, 3},
     {3, 3},
     {"ooxoooo", "ooxoooo", "ooxoooo", "oxxxooo", "ooxoooo", "ooxoooo", "ooxoooo"}},
    {"Bomb",
     {{{3, 1}, "0/5"}, {{3, 2}, "7/5"}, {{2, 3}, "0/5"}},
     {2, 3},
     {3, 3},
     {"ooooooo", "ooxoooo", "oxxxooo", "xxxxxoo", "oxxxooo", "ooxoooo", "ooooooo"}},
    // Leftwards the row passes over the colourful piece; rightwards it ends on the stone.
    {"RowStripeEndsAtAMovingStoneAndSparesAColourfulPiece",
     {{{3, 0}, "8"}, {{3, 1}, "0/5"}, {{3, 2}, "1/5"}, {{2, 3}, "0/5"}, {{3, 5}, "4/0/1"}},
     {2, 3},
     {3, 3},
     {"ooooooo", "ooooooo", "ooooooo", "oxxxxxo", "ooooooo", "ooooooo", "ooooooo"}},
    {"BombSparesColourfulPiecesInItsBlockAndOnItsTips",
     {{{3, 0}, "8"}, {{4, 2}, "8"}, {{3, 1}, "0/5"}, {{3, 2}, "7/5"}, {{2, 3}, "0/5"}},
     {2, 3},
     {3, 3},
     {"ooooooo", "ooxoooo", "oxxxooo", "oxxxxoo", "oxoxooo", "ooxoooo", "ooooooo"}},
    {"BombAtTheCornerClearsOnlyTheSquaresThereAre",
     {{{0, 0}, "7/5"}, {{0, 1}, "0/5"}, {{1, 2}, "0/5"}},
     {1, 2},
     {0, 2},
     {"xxxoooo", "xxooooo", "xoooooo", "ooooooo", "ooooooo", "ooooooo", "ooooooo"}},
};

TEST_P(SingleSpecial, ClearsItsAreaWhenItsLineGoes) {
  const SingleCase& c = GetParam();
  Start(Board(c.cells));
  Play(c.first, c.second);
  EXPECT_EQ(Picture(), c.hit);
  for (const auto& [cell, drawn] : c.cells) {
    if (drawn == "8") {
      EXPECT_EQ(IdAt(cell.first, cell.second), ITEM_ID::COLORFUL_ITEM) << "still on its square";
    }
  }
  EXPECT_TRUE(Settle());
  EXPECT_EQ(level().gameData->remainStep, 19);
}

INSTANTIATE_TEST_SUITE_P(Played, SingleSpecial, ::testing::ValuesIn(kSingles),
                         [](const auto& info) { return std::string(info.param.name); });

// A stripe set off by another stripe's line goes off too.
TEST_F(SpecialTest, AStripeHitByAnotherStripesLineGoesOffInTurn) {
  Start(Board({{{3, 1}, "0/5"}, {{3, 2}, "1/5"}, {{2, 3}, "0/5"}, {{3, 6}, "2/1"}}));
  Play({2, 3}, {3, 3});
  EXPECT_EQ(Picture(), (std::vector<std::string>{"oooooox", "oooooox", "oooooox", "xxxxxxx", "oooooox", "oooooox",
                                                 "oooooox"}));
}

}  // namespace
}  // namespace engine_test
