// What a finished swap does: the lines through the two squares with the specials they make, the
// combinations of two specials, colourful swaps, and undone swaps. Each board is drawn as it
// stands once the two pieces have been exchanged.
#include <string>
#include <vector>

#include "board/match_item.h"
#include "engine/match_fixture.h"
#include "levels/item_id.h"

namespace board_test {
namespace {

// Calls CheckSwitchType on boards drawn as they look after the exchange, and checks which of its
// paths is taken. A line destroys its pieces and may leave a special, two specials or a colourful
// piece ask for an area elimination, and anything else is swapped back. A used move shows as one
// step less and one UPDATE_MOVES message. The recorders keep entries from case to case, so tests
// clear them or compare with a count taken beforehand.
struct Cell {
  int32_t row;
  int32_t col;
};

class Swap : public MatchTest {
 protected:
  // The order of the arguments matters: the first is the square where the first-selected piece now
  // stands, and combinations are centred on it.
  void Check(Cell select, Cell partner) { level().CheckSwitchType(At(select.row, select.col), At(partner.row, partner.col)); }
  // Adds up booleans, and the null check comes first because a square may hold no middle piece.
  int32_t DestroyingCount() {
    int32_t count = 0;
    for (Square* square : level().GetAllSquares()) count += square->MiddleItem() != nullptr && square->MiddleItem()->destroying;
    return count;
  }
};

// The target is the square where the special is expected: the selected one in most cases, the
// partner's when the line runs through that. The destroyed count leaves the target out, as its
// piece stays on as the special.
struct SpecialCase {
  const char* shape;
  std::vector<std::string> middle;
  Cell select;  // where the first-selected piece now is
  Cell partner;
  Cell target;
  ITEM_ID id;
  int32_t colour;
  int32_t destroyed;  // pieces on their way out
};

TEST_F(Swap, LinesThroughTheSwappedSquaresMakeTheirSpecialThere) {
  // A special takes the colour of its line, the colourful one included. In the last case both
  // squares have lines: three of colour 1 in the row all go, and of four of colour 2 in the column
  // three go while (1, 1) turns into a ROW_ITEM, giving 6.
  const std::vector<SpecialCase> cases = {
      {"horizontal four", {"0/1 0/1 0/1 0/1", "0/2 0/3 0/4 0/2"}, {0, 1}, {1, 1}, {0, 1}, ITEM_ID::COL_ITEM, 1, 3},
      {"vertical four", {"0/1 0/2", "0/1 0/3", "0/1 0/4", "0/1 0/2"}, {2, 0}, {2, 1}, {2, 0}, ITEM_ID::ROW_ITEM, 1, 3},
      {"five in a row",
       {"0/1 0/1 0/1 0/1 0/1", "0/2 0/3 0/4 0/2 0/3"},
       {0, 2}, {1, 2}, {0, 2}, ITEM_ID::COLORFUL_ITEM, 1, 4},
      {"T of five", {"0/2 0/3 0/4", "0/1 0/1 0/1", "0/3 0/1 0/2", "0/4 0/1 0/3"}, {1, 1}, {0, 1}, {1, 1},
       ITEM_ID::BOMB_ITEM, 1, 4},
      {"L of six",
       {"0/1 0/2 0/3 0/4", "0/1 0/3 0/4 0/2", "0/1 0/1 0/1 0/1", "0/3 0/4 0/2 0/3"},
       {2, 0}, {3, 0}, {2, 0}, ITEM_ID::BOMB_ITEM, 1, 5},
      {"group of seven",
       {"0/2 0/3 0/1 0/4 0/2", "0/3 0/4 0/1 0/2 0/3", "0/1 0/1 0/1 0/1 0/1", "0/4 0/2 0/3 0/4 0/2"},
       {2, 2}, {3, 2}, {2, 2}, ITEM_ID::COLORFUL_ITEM, 1, 6},
      {"the partner's own four",
       {"0/1 0/1 0/1", "0/3 0/2 0/4", "0/4 0/2 0/3", "0/3 0/2 0/4", "0/4 0/2 0/3"},
       {0, 1}, {1, 1}, {1, 1}, ITEM_ID::ROW_ITEM, 2, 6},
  };
  for (const SpecialCase& c : cases) {
    SCOPED_TRACE(c.shape);
    StartOver();
    Build(Sketch{.middle = c.middle});
    outside->sounds.clear();
    const size_t movesSent = messages.Count(NotiConst::UPDATE_MOVES);
    Check(c.select, c.partner);

    const MiddleItem* special = Middle(c.target.row, c.target.col);
    ASSERT_NE(special, nullptr);
    EXPECT_EQ(special->id(), c.id);
    EXPECT_EQ(special->color, c.colour);
    EXPECT_FALSE(special->destroying);
    EXPECT_TRUE(special->tweening) << "\"ChangeToStripe\"";
    EXPECT_EQ(DestroyingCount(), c.destroyed);
    EXPECT_EQ(level().GameState(), GameState::DESTROYING);
    EXPECT_EQ(counters().remainStep, 19);
    // The combo rises once for the swap, also in the last case, where both squares complete a
    // line.
    EXPECT_EQ(counters().matchCombo, 1);
    EXPECT_EQ(messages.Count(NotiConst::UPDATE_MOVES), movesSent + 1);
    EXPECT_EQ(EngineSounds(*outside), (std::vector<std::string>{"Sounds/sound_create", "Sounds/sound_combo1"}));
  }
}

// The line runs through the selected square, and the partner at (1, 1) stays a plain piece. The
// combo is raised before the sound is picked, so a count of 6 plays number 7.
TEST_F(Swap, AThreeGoesWithoutSpecialAndTheComboSoundIsNotCapped) {
  Build(Sketch{.middle = {"0/1 0/1 0/1", "0/3 0/2 0/3"}});
  counters().matchCombo = 6;
  Check({0, 1}, {1, 1});
  EXPECT_EQ(DestroyingCount(), 3);
  EXPECT_EQ(Middle(1, 1)->id(), ITEM_ID::MATCH_ITEM);
  EXPECT_EQ(counters().matchCombo, 7);
  EXPECT_EQ(EngineSounds(*outside), std::vector<std::string>{"Sounds/sound_combo7"});
  EXPECT_EQ(outside->tipsResets, 1);
  EXPECT_EQ(outside->guideResets, 1);
}

// A single stripe is not enough to use a move; it needs a line or a second special.
TEST_F(Swap, WithoutALineThePiecesGoBackAndNoMoveIsUsed) {
  struct Case {
    const char* pair;
    std::vector<std::string> middle;
  };
  for (const Case& c : {Case{"two plain pieces", {"0/1 0/2 0/1", "0/3 0/4 0/3"}},
                        Case{"a stripe and a plain piece", {"1/1 0/2 0/1", "0/3 0/4 0/3"}}}) {
    SCOPED_TRACE(c.pair);
    StartOver();
    Build(Sketch{.middle = c.middle});
    const size_t movesSent = messages.Count(NotiConst::UPDATE_MOVES);
    // Kept as pointers so that the check after the wait can tell the pieces themselves apart: each
    // must end up on the other's square.
    MiddleItem* first = Middle(0, 0);
    MiddleItem* second = Middle(0, 1);
    Check({0, 0}, {0, 1});
    EXPECT_EQ(level().GameState(), GameState::RESWITCHING);
    // The way back takes SWITCH_TIME, and the small extra makes sure it has ended before the
    // squares are read.
    Wait(MiddleItem::SWITCH_TIME + 0.05f);
    EXPECT_EQ(Middle(0, 0), second) << "moved back";
    EXPECT_EQ(Middle(0, 1), first);
    EXPECT_EQ(DestroyingCount(), 0);
    EXPECT_EQ(counters().remainStep, 20);
    EXPECT_EQ(counters().matchCombo, 0);
    EXPECT_EQ(messages.Count(NotiConst::UPDATE_MOVES), movesSent);
    EXPECT_TRUE(engine->eliminations.empty());
  }
}

// Swapping the roles of the two specials gives the same area type, but the target stays on the
// first-selected square. The one elimination requested covers both pieces, and its source is empty
// because no colour has to be looked up.
TEST_F(Swap, TwoSpecialsCombineTheirAreasOnTheFirstSelectedPiecesSquare) {
  struct Case {
    int32_t selected;  // ids
    int32_t partner;
    EliminateType type;
  };
  using enum EliminateType;
  const int32_t row = ToInt(ITEM_ID::ROW_ITEM), col = ToInt(ITEM_ID::COL_ITEM), bomb = ToInt(ITEM_ID::BOMB_ITEM);
  for (const Case& c : {Case{row, row, CROSS_HORIZONTAL}, Case{row, col, HORIZONTAL_VERTICAL},
                        Case{col, row, HORIZONTAL_VERTICAL}, Case{col, col, CROSS_VERTICAL},
                        Case{row, bomb, THREE_HORIZONTAL}, Case{bomb, row, THREE_HORIZONTAL},
                        Case{col, bomb, THREE_VERTICAL}, Case{bomb, col, THREE_VERTICAL},
                        Case{bomb, bomb, FIVE_SUDOKU}}) {
    SCOPED_TRACE(std::to_string(c.selected) + " with " + std::to_string(c.partner));
    StartOver();
    engine->eliminations.clear();
    // The specials get colours 1 and 2, different from each other and from their neighbours, so no
    // line can form and the combination alone explains the result.
    Build(Sketch{.middle = {"0/3 " + std::to_string(c.selected) + "/1 " + std::to_string(c.partner) + "/2 0/4"}});
    const size_t movesSent = messages.Count(NotiConst::UPDATE_MOVES);
    Check({0, 1}, {0, 2});
    // The specials leave as plain pieces of their colour, without setting off their own areas.
    ASSERT_EQ(engine->eliminations.size(), 1u);
    EXPECT_EQ(engine->eliminations[0].type, c.type);
    EXPECT_EQ(engine->eliminations[0].target.Get(), &At(0, 1));
    EXPECT_EQ(engine->eliminations[0].source.Get(), nullptr);
    // Pairs of column and expected colour; the colour survives the change to a plain piece.
    for (const auto& [cell, colour] : {std::pair{1, 1}, std::pair{2, 2}}) {
      EXPECT_EQ(Middle(0, cell)->id(), ITEM_ID::MATCH_ITEM);
      EXPECT_EQ(Middle(0, cell)->color, colour);
      EXPECT_TRUE(Middle(0, cell)->destroying);
    }
    EXPECT_FALSE(Middle(0, 0)->destroying);
    EXPECT_EQ(counters().remainStep, 19);
    EXPECT_EQ(counters().matchCombo, 0) << "a combination is no match";
    EXPECT_EQ(messages.Count(NotiConst::UPDATE_MOVES), movesSent + 1);
  }
}

// The selected square is (0, 0) in both passes and just the colourful piece changes place. The
// target follows that piece, and the source is the other square, whose column is 1 minus the
// colourful one's: 0 gives 1, and 1 gives 0.
TEST_F(Swap, AColourfulPieceClearsItsPartnersColourEitherWay) {
  for (const Cell colourful : {Cell{0, 0}, Cell{0, 1}}) {
    SCOPED_TRACE(colourful.col == 0 ? "selected first" : "the partner");
    StartOver();
    // Cleared for each pass so that the expected counts of 1 hold. The outside recorder is
    // overwritten in place, not replaced by a new pointer, because LevelRequests was given this
    // very object.
    engine->eliminations.clear();
    *outside = RecordedGame{};
    Build(Sketch{.middle = {colourful.col == 0 ? "8 0/2" : "0/2 8", "0/3 0/4"}});
    Check({0, 0}, {0, 1});
    ASSERT_EQ(engine->eliminations.size(), 1u);
    EXPECT_EQ(engine->eliminations[0].type, EliminateType::SAME_COLOR);
    EXPECT_EQ(engine->eliminations[0].target.Get(), &At(colourful.row, colourful.col));
    EXPECT_EQ(engine->eliminations[0].source.Get(), &At(0, 1 - colourful.col)) << "the partner's colour";
    EXPECT_TRUE(Middle(colourful.row, colourful.col)->destroying);
    EXPECT_EQ(counters().remainStep, 19);
    EXPECT_EQ(outside->tipsResets, 1);
  }
}

}  // namespace
}  // namespace board_test
