// The board-wide check after a fall: every group goes, each raising the combo, and the shapes of
// the runs decide the specials and where they stand.
#include <string>
#include <vector>

#include "engine/match_fixture.h"
#include "levels/item_id.h"

namespace board_test {
namespace {

// Runs the board-wide match on full boards and compares what is left with a table of expected
// specials. DoGlobalMatch acts at once: afterwards the leaving pieces are still on their squares,
// marked as destroying, and the specials already stand in place. That lets the test count both
// without waiting. A second test covers the case with nothing to match.
struct Special {
  int32_t row;
  int32_t col;
  ITEM_ID id;
  int32_t colour;
};

// Where runs cross, the shared square counts once in destroyed, while both runs count in groups.
// The L of six has runs of 3 and 4 sharing a corner, so 6 squares, less the one that becomes the
// bomb, give 5 destroyed and 2 groups.
struct CascadeCase {
  const char* shape;
  std::vector<std::string> middle;
  std::vector<Special> specials;
  int32_t groups;     // the combo rises by one per group
  int32_t destroyed;  // pieces on their way out
};

class Cascade : public MatchTest {};

TEST_F(Cascade, TheShapesOfTheRunsPlaceTheirSpecials) {
  using enum ITEM_ID;
  const std::vector<CascadeCase> cases = {
      {"horizontal four on its leftmost square",
       {"0/2 0/1 0/1 0/1 0/1", "0/3 0/2 0/3 0/4 0/2"}, {{0, 1, COL_ITEM, 1}}, 1, 3},
      {"vertical four on its topmost square",
       {"0/2 0/3 0/4", "0/3 0/1 0/2", "0/4 0/1 0/3", "0/2 0/1 0/4", "0/3 0/1 0/2"}, {{1, 1, ROW_ITEM, 1}}, 1, 3},
      {"horizontal five, colour 0", {"0/2 0/2 0/2 0/2 0/2", "0/1 0/3 0/4 0/1 0/3"}, {{0, 0, COLORFUL_ITEM, 0}}, 1, 4},
      {"vertical five, colour 0",
       {"0/3 0/1", "0/3 0/2", "0/3 0/1", "0/3 0/2", "0/3 0/1"}, {{0, 0, COLORFUL_ITEM, 0}}, 1, 4},
      {"T: a bomb where the stem meets the bar",
       {"0/1 0/1 0/1", "0/2 0/1 0/3", "0/3 0/1 0/2"}, {{0, 1, BOMB_ITEM, 1}}, 2, 4},
      {"L of six: a bomb at the corner, no stripe",
       {"0/1 0/2 0/3 0/4", "0/1 0/3 0/4 0/2", "0/1 0/1 0/1 0/1"}, {{2, 0, BOMB_ITEM, 1}}, 2, 5},
      {"a three across a vertical five: a colourful piece of the colour where they cross",
       {"0/2 0/3 0/1 0/4 0/2", "0/3 0/4 0/1 0/2 0/3", "0/4 0/1 0/1 0/1 0/4", "0/2 0/3 0/1 0/4 0/2",
        "0/3 0/4 0/1 0/2 0/3"},
       {{2, 2, COLORFUL_ITEM, 1}}, 2, 6},
      {"two threes apart", {"0/1 0/1 0/1 0/4", "0/2 0/3 0/2 0/4", "0/3 0/2 0/3 0/4"}, {}, 2, 6},
  };
  for (const CascadeCase& c : cases) {
    SCOPED_TRACE(c.shape);
    StartOver();
    Build(Sketch{.middle = c.middle});
    // Starting from 1 instead of 0 shows that the match adds to the combo and does not set it.
    counters().currentCombo = 1;
    EXPECT_TRUE(level().DoGlobalMatch());
    EXPECT_EQ(counters().currentCombo, 1 + c.groups);
    int32_t destroying = 0;
    int32_t specials = 0;
    for (Square* square : level().GetAllSquares()) {
      const MiddleItem* piece = square->MiddleItem();
      destroying += piece->destroying;
      // Every square is counted, not just the expected ones, so a surplus special elsewhere on the
      // board also fails the case. The piece is read without a null check, which holds because
      // these boards are full.
      specials += piece->id() != MATCH_ITEM;
    }
    EXPECT_EQ(destroying, c.destroyed);
    EXPECT_EQ(specials, static_cast<int32_t>(c.specials.size()));
    for (const Special& s : c.specials) {
      const MiddleItem* piece = Middle(s.row, s.col);
      EXPECT_EQ(piece->id(), s.id);
      EXPECT_EQ(piece->color, s.colour);
      EXPECT_FALSE(piece->destroying);
      EXPECT_TRUE(piece->tweening) << "\"ChangeToStripe\"";
    }
  }
}

// The bottom row ends in two pieces of colour 1 beside a colourful piece, which does not stand in
// for the missing third. With no group the call returns false and leaves combo, pieces and score
// messages untouched.
TEST_F(Cascade, ABoardWithoutLinesIsLeftAlone) {
  Build(Sketch{.middle = {"0/1 0/1 0/2", "0/2 0/3 0/1", "8 0/1 0/1"}});
  EXPECT_FALSE(level().DoGlobalMatch());
  EXPECT_EQ(counters().currentCombo, 0);
  EXPECT_TRUE(level().IsDestroyingDone());
  EXPECT_EQ(scores.bare, 0);
}

}  // namespace
}  // namespace board_test
