// After a win: the bonus phase turns the moves left into stripes, then the specials still on the
// board go off one per stable moment, and the final word leads to the win screen.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "board/match_item.h"
#include "engine/match_fixture.h"
#include "levels/item_id.h"

namespace board_test {
namespace {

// Calls the bonus phase and the final detonation directly on the level manager, then reads the
// board, the counters and the recorded eliminations, sounds and pages. The timed tests wait to
// just before and just after the moment when something is due. The detonation tests call
// FinalDetonationStep by hand, one call for one stable moment. The board helpers use every
// square's middle piece without a null check, so they need a full board.
class Bonus : public MatchTest {
 protected:
  // Squares whose piece is a stripe now but was not when `before` was taken.
  int32_t NewStripes(const std::map<Square*, ITEM_ID>& before) {
    int32_t stripes = 0;
    for (Square* square : level().GetAllSquares()) {
      const ITEM_ID id = square->MiddleItem()->id();
      const bool stripe = id == ITEM_ID::ROW_ITEM || id == ITEM_ID::COL_ITEM;
      // The lookup runs for stripes only, and at() throws for a square the map lacks, so `before`
      // must come from the same build of the board.
      stripes += stripe && before.at(square) != id;
    }
    return stripes;
  }
  std::map<Square*, ITEM_ID> Ids() {
    std::map<Square*, ITEM_ID> ids;
    for (Square* square : level().GetAllSquares()) ids[square] = square->MiddleItem()->id();
    return ids;
  }
  int32_t Count(const std::string& sound) {
    const std::vector<std::string> paths = outside->SoundPaths();
    return static_cast<int32_t>(std::count(paths.begin(), paths.end(), sound));
  }
};

TEST_F(Bonus, EveryMoveLeftTurnsAPlainPieceIntoAStripeOfItsColour) {
  Build(Sketch{.middle = {"0/1 0/2 0/3", "0/2 0/3 7/1"}});
  // Three moves against five plain pieces, so the moves run out first and two plain pieces stay.
  counters().remainStep = 3;
  std::map<Square*, int32_t> colours;
  for (Square* square : level().GetAllSquares()) colours[square] = square->MiddleItem()->color;
  const std::map<Square*, ITEM_ID> before = Ids();
  level().HandleBonusTime();
  // The first stripe is due at 0.5 s: none at 0.45 s, one at 0.55 s. The others follow at 0.7 s
  // and 0.9 s, so all three are there at 0.95 s.
  Wait(0.45f);
  EXPECT_EQ(NewStripes(before), 0);
  Wait(0.1f);
  EXPECT_EQ(NewStripes(before), 1);
  EXPECT_EQ(counters().remainStep, 2);
  EXPECT_EQ(counters().totalScore, 200);
  Wait(0.4f);
  EXPECT_EQ(NewStripes(before), 3) << "one every 0.2 s";
  EXPECT_EQ(counters().remainStep, 0);
  for (Square* square : level().GetAllSquares()) {
    EXPECT_EQ(square->MiddleItem()->color, colours[square]);
  }
  EXPECT_EQ(Middle(1, 2)->id(), ITEM_ID::BOMB_ITEM) << "only plain pieces";
  // 200 points for each of the three moves turned.
  EXPECT_EQ(counters().totalScore, 600);
  EXPECT_EQ(scores.withCounters, 3);
  EXPECT_EQ(Count("Sounds/sound_create"), 3);
  EXPECT_EQ(messages.Count(NotiConst::UPDATE_MOVES), 3u);
}

TEST_F(Bonus, ThePhaseEndsInPlayOrWithTheWinWhenNoMovesAreLeft) {
  struct Case {
    const char* situation;
    std::vector<std::string> middle;
    int32_t moves;
    int32_t stripes;
    int32_t movesLeft;
    float seconds;  // until the machine plays on (TWEENING), or the win screen
    bool winsAtOnce;
  };
  // The waits come to 2.6 s, 2.4 s, 2 s and 1 s: 0.5 s of lead-in, 0.2 s a stripe, then 1.5 s, or
  // 0.5 s without moves. In the second case the piece 3 is not plain, so two of the ten moves are
  // used and eight stay.
  const std::vector<Case> cases = {
      {"moves for some pieces", {"0/1 0/2 0/3", "0/2 0/3 7/1"}, 3, 3, 0, 0.5f + 3 * 0.2f + 1.5f, false},
      {"more moves than pieces", {"0/1 3 0/2"}, 10, 2, 8, 0.5f + 2 * 0.2f + 1.5f, false},
      {"no plain pieces", {"7/1 1/2"}, 3, 0, 3, 0.5f + 1.5f, false},
      {"no moves", {"0/1 0/2"}, 0, 0, 0, 0.5f + 0.5f, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.situation);
    StartOver();
    outside->pages.clear();
    Build(Sketch{.middle = c.middle});
    level().SetGameState(GameState::NONE);
    counters().remainStep = c.moves;
    const std::map<Square*, ITEM_ID> before = Ids();
    level().HandleBonusTime();
    // Looks 0.05 s either side of the due time, in the first case at 2.55 s and 2.65 s.
    Wait(c.seconds - 0.05f);
    EXPECT_EQ(level().GameState(), GameState::NONE);
    EXPECT_TRUE(outside->pages.empty());
    Wait(0.1f);
    EXPECT_EQ(NewStripes(before), c.stripes);
    EXPECT_EQ(counters().remainStep, c.movesLeft);
    if (c.winsAtOnce) {
      EXPECT_EQ(outside->pages, std::vector<std::string>{"GameWinPage"});
      EXPECT_EQ(level().GameState(), GameState::NONE) << "the board's specials are not set off";
    } else {
      EXPECT_EQ(level().GameState(), GameState::TWEENING);
      EXPECT_TRUE(outside->pages.empty());
    }
  }
}

TEST_F(Bonus, TheSpecialsLeftGoOffOneAtATimeColourfulPiecesFirst) {
  Build(Sketch{.middle = {"8 1/1 0/2", "7/2 2/3 8", "1/4 0/1 0/3"}, .cover = {"_ _ _", "_ _ _", "5 _ _"}});
  struct Step {
    int32_t row;
    int32_t col;
    EliminateType type;
  };
  using enum EliminateType;
  // The 8 at (1, 2) goes before the one at (0, 0), so equal specials do not follow reading order.
  // The row stripe, the column stripe and the bomb come next; the stripe at (2, 0) is left out
  // because it is covered.
  const std::vector<Step> steps = {{1, 2, SAME_COLOR},       {0, 0, SAME_COLOR},      {0, 1, SINGLE_HORIZONTAL},
                                   {1, 1, SINGLE_VERTICAL}, {1, 0, THREE_SUDOKU}};
  for (size_t i = 0; i < steps.size(); ++i) {
    SCOPED_TRACE(i);
    level().FinalDetonationStep();
    ASSERT_EQ(engine->eliminations.size(), i + 1) << "one special per step";
    const RecordedEngine::Elimination& gone = engine->eliminations.back();
    EXPECT_EQ(gone.type, steps[i].type);
    EXPECT_EQ(gone.target.Get(), &At(steps[i].row, steps[i].col));
    if (steps[i].type == SAME_COLOR) {
      ASSERT_NE(gone.source.Get(), nullptr) << "a random partner piece";
      EXPECT_NE(dynamic_cast<MatchItem*>(gone.source->MiddleItem()), nullptr);
    }
    EXPECT_EQ(level().GameState(), GameState::DESTROYING);
  }
  // The covered stripe stays; with nothing else left the final word leads to the win.
  level().FinalDetonationStep();
  EXPECT_EQ(engine->eliminations.size(), steps.size());
  EXPECT_EQ(level().GameState(), GameState::NONE);
  EXPECT_EQ(Count("Sounds/word/word_good5"), 1);
  // The win screen is due about 1 s after the final word: not there at 0.95 s, there at 1.05 s.
  Wait(0.95f);
  EXPECT_TRUE(outside->pages.empty());
  Wait(0.1f);
  EXPECT_EQ(outside->pages, std::vector<std::string>{"GameWinPage"});
}

TEST_F(Bonus, ASpecialThatOutlivesItsHitIsHitAgainAtTheNextStableMoment) {
  // The stripe starts with two lives, so the first hit only takes it down to 1 and the second
  // destroys it.
  Build(Sketch{.middle = {"1/1/2 0/2"}});
  level().FinalDetonationStep();
  EXPECT_EQ(Middle(0, 0)->life, 1);
  EXPECT_EQ(level().GameState(), GameState::TWEENING) << "the machine comes back";
  level().FinalDetonationStep();
  EXPECT_TRUE(Middle(0, 0)->destroying);
  EXPECT_EQ(level().GameState(), GameState::DESTROYING);
}

}  // namespace
}  // namespace board_test
