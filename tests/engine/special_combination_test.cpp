// Two specials swapped together, played: each pair clears its combined area around the square the
// first-selected piece moved to, a stripe and a bomb in two waves half a second apart with the
// board waiting in between.
#include <string>
#include <vector>

#include "engine/special_fixture.h"

namespace engine_test {
namespace {

using Rows = std::vector<std::string>;

// Each case swaps two specials, compares the picture at once and, where a second picture is given,
// again after the pause between the waves. The first piece starts on (3,3) and ends on (3,4), so
// each expected area is centred on row 3, column 4. An empty `second` skips the checks between the
// waves; the sound total, the settling and the step count are checked either way.
struct ComboCase {
  const char* name;
  const char* first;    // on (3,3), selected first: it moves to (3,4), the centre
  const char* partner;  // on (3,4)
  Rows hit;          // at once
  Rows second;       // after the second wave; empty for one wave
  std::string_view sound;
  int32_t sounds;  // plays of `sound` in all
};

constexpr std::string_view kLine = LevelManager::SOUND_TOOL_BOMB_LINE;
constexpr std::string_view kBomb = LevelManager::SOUND_TOOL_BOMB;

// With the centre on (3,4), one wave covers rows 2 to 4 and the other columns 3 to 5. kBoth is the
// union of the two, because the first wave's holes must still be open when the second wave hits.
const Rows kThreeRows = {"ooooooo", "ooooooo", "xxxxxxx", "xxxxxxx", "xxxxxxx", "ooooooo", "ooooooo"};
const Rows kThreeCols = {"oooxxxo", "oooxxxo", "oooxxxo", "oooxxxo", "oooxxxo", "oooxxxo", "oooxxxo"};
const Rows kBoth = {"oooxxxo", "oooxxxo", "xxxxxxx", "xxxxxxx", "xxxxxxx", "oooxxxo", "oooxxxo"};

// Areas are cut off at the board's edge. For two row stripes a diagonal reaches (0,1), but its
// mirror (0,7) does not exist. For two bombs the block covers rows 1 to 5 and columns 2 to 6, and
// the tips three squares out are (0,4), (6,4) and (3,1), with (3,7) off the board.
const std::vector<ComboCase> kCombos = {
    {"RowAndRowClearBothDiagonalsAndTheRow", "1/5", "1/5",
     {"oxooooo", "ooxooox", "oooxoxo", "xxxxxxx", "oooxoxo", "ooxooox", "oxooooo"}, {}, kLine, 1},
    {"ColumnAndColumnClearBothDiagonalsAndTheColumn", "2/5", "2/5",
     {"oxooxoo", "ooxoxox", "oooxxxo", "oooxxoo", "oooxxxo", "ooxoxox", "oxooxoo"}, {}, kLine, 1},
    {"RowAndColumnClearTheRowAndTheColumn", "1/5", "2/5",
     {"ooooxoo", "ooooxoo", "ooooxoo", "xxxxxxx", "ooooxoo", "ooooxoo", "ooooxoo"}, {}, kLine, 1},
    {"ColumnAndRowClearTheSame", "2/5", "1/5",
     {"ooooxoo", "ooooxoo", "ooooxoo", "xxxxxxx", "ooooxoo", "ooooxoo", "ooooxoo"}, {}, kLine, 1},
    {"RowAndBombClearThreeRowsThenThreeColumns", "1/5", "7/5", kThreeRows, kBoth, kLine, 2},
    {"BombAndRowClearTheSame", "7/5", "1/5", kThreeRows, kBoth, kLine, 2},
    {"ColumnAndBombClearThreeColumnsThenThreeRows", "2/5", "7/5", kThreeCols, kBoth, kLine, 2},
    {"BombAndBombClearTheBlockOfRadiusTwo", "7/5", "7/5",
     {"ooooxoo", "ooxxxxx", "ooxxxxx", "oxxxxxx", "ooxxxxx", "ooxxxxx", "ooooxoo"}, {}, kBomb, 2},
};

class Combination : public SpecialTest, public ::testing::WithParamInterface<ComboCase> {};

TEST_P(Combination, ClearsItsAreaAroundTheCentre) {
  const ComboCase& c = GetParam();
  Start(Board({{{3, 3}, c.first}, {{3, 4}, c.partner}}));
  Play({3, 3}, {3, 4});
  EXPECT_EQ(Picture(), c.hit);
  if (!c.second.empty()) {
    // Taken after the swap was decided, so the loop below looks only at states recorded during the
    // pause.
    const size_t before = states.size();
    Wait(0.4f);
    EXPECT_EQ(Picture(), c.hit) << "the second wave waits";
    EXPECT_TRUE(level().m_TweenFlag);
    for (size_t i = before; i < states.size(); ++i) EXPECT_NE(states[i], GameState::FALLING) << "between the waves";
    EXPECT_EQ(CountSound(c.sound), 1);
    // This brings the total to 0.6 s, just past the half second at which the second wave is due.
    Wait(0.2f);
    EXPECT_EQ(Picture(), c.second);
  }
  EXPECT_EQ(CountSound(c.sound), c.sounds);
  EXPECT_TRUE(Settle());
  EXPECT_FALSE(level().m_TweenFlag);
  EXPECT_EQ(level().gameData->remainStep, 19) << "one move";
}

INSTANTIATE_TEST_SUITE_P(Played, Combination, ::testing::ValuesIn(kCombos),
                         [](const auto& info) { return std::string(info.param.name); });

// The centre is (0,4), so the three-row band loses the row above the board and covers rows 0 and 1
// only. The second wave still takes columns 3 to 5 over the full height.
TEST_F(SpecialTest, RowStripeAndBombOnTheTopRowSweepTwoRowsFirst) {
  Start(Board({{{0, 3}, "1/5"}, {{0, 4}, "7/5"}}));
  const rt::Ref<MiddleItem> aboveAHole(Middle(2, 0));
  Play({0, 3}, {0, 4});
  EXPECT_EQ(Picture(), (Rows{"xxxxxxx", "xxxxxxx", "ooooooo", "ooooooo", "ooooooo", "ooooooo", "ooooooo"}));
  Wait(0.45f);
  EXPECT_EQ(Middle(2, 0), aboveAHole.Get()) << "nothing falls into the first wave's holes";
  Wait(0.15f);
  EXPECT_EQ(Picture(), (Rows{"xxxxxxx", "xxxxxxx", "oooxxxo", "oooxxxo", "oooxxxo", "oooxxxo", "oooxxxo"}));
  EXPECT_TRUE(Settle());
}

}  // namespace
}  // namespace engine_test
