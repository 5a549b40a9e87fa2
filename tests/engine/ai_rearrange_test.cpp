// The rearrangement after the no-moves word: the arranged move, the shuffle, and the lost game
// when no arrangement is possible.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/ai_fixture.h"
#include "runtime/core/transform.h"

namespace board_test {
namespace {

using Rearrangement = AiTest;

size_t LinesWith(const rt::LogCapture& log, std::string_view text) {
  return static_cast<size_t>(std::count_if(log.Lines().begin(), log.Lines().end(),
                                           [text](const rt::LogLine& line) { return line.text == text; }));
}

// How many pieces of each colour the board holds.
std::map<int32_t, int32_t> Colours() {
  std::map<int32_t, int32_t> counts;
  for (Square* square : LevelManager::Instance().GetAllSquares()) {
    if (const auto* piece = dynamic_cast<const MatchItem*>(square->MiddleItem())) ++counts[piece->color];
  }
  return counts;
}

// Whether swapping the pieces of the two squares makes a line through the first (undone after).
bool SwapMakesLine(Square& moveHere, Square& moveThis) {
  moveHere.MiddleItem()->SwitchWithSquare(&moveThis);
  const bool line = moveHere.FindMatchAround(FindSeparating::NONE, 3).size() >= 3;
  moveHere.MiddleItem()->SwitchWithSquare(&moveThis);
  return line;
}

TEST_F(Rearrangement, TheArrangedMoveStandsWhenItsPiecesWereChosenFromItsSquares) {
  // The move is set up on (0, 0) (moveHere), (1, 0) (moveThis), (0, 1) and (0, 2). The first
  // three plain pieces of colour 0 include moveHere's, and the piece of another colour is the one
  // on (0, 1): exchanging fixed squares in turn would undo the first exchange with the second.
  BuildGame(Sketch{.middle = {"0/0 0/1 0/2 0/1", "0/2 0/0 0/3 0/0", "0/0 0/3 0/1 0/2"}});
  const std::map<int32_t, int32_t> before = Colours();
  ASSERT_TRUE(ai().HandleRandomSwitch(&At(0, 0), &At(1, 0), &At(0, 1), &At(0, 2)));
  EXPECT_EQ(ColourAt(0, 0), 1);
  EXPECT_EQ((std::vector<int32_t>{ColourAt(1, 0), ColourAt(0, 1), ColourAt(0, 2)}), (std::vector<int32_t>{0, 0, 0}));
  EXPECT_FALSE(AnyLineOnBoard());
  EXPECT_TRUE(SwapMakesLine(At(0, 0), At(1, 0)));
  EXPECT_EQ(Colours(), before);
}

TEST_F(Rearrangement, TheGameIsLostWhenNoArrangementIsPossible) {
  struct Case {
    const char* why;
    std::vector<std::string> middle;
    std::vector<std::string> cover;
  };
  const Case cases[] = {
      {"no four plain pieces can form the pattern", {"1/0 2/1 7/2", "1/3 2/4 7/0"}, {}},
      {"no colour has three free plain pieces", {"0/0 0/1 0/2", "0/3 0/4 0/5", "0/1 0/2 0/0"}, {}},
      {"no free plain piece of a second colour", {"1/1 0/0 0/0", "0/0 0/2 0/3"}, {"_ _ _", "_ 5 5"}},
      {"a line stands on pieces no shuffle moves", {"0/2 1/0 1/2 0/0 1/2", "0/1 0/2 0/1 0/2 0/1"}, {}},
      {"every shuffle leaves the same line", {"0/2 1/0 0/2 0/0 0/2", "0/1 0/2 0/1 0/2 0/1"}, {}},
  };
  for (const Case& c : cases) {
    StartOver();
    log.Clear();
    BuildGame(Sketch{.middle = c.middle, .cover = c.cover, .extra = {{"colorLimit", 6}}});
    ai().OnFindNewMatch();
    EXPECT_EQ(level().GameState(), GameState::OVER) << c.why;
    EXPECT_EQ(LinesWith(log, AI::LOG_FIND_NEW_MATCH), 1u) << c.why;
    Wait(AI::ARRANGE_TIME + 0.1f);
    EXPECT_EQ(level().GameState(), GameState::OVER) << c.why;
    // Pieces that were moved in the attempt stand on their squares.
    for (Square* square : level().GetAllSquares()) {
      const rt::Vec3 at = square->MiddleItem()->transform().position();
      const rt::Vec3 cell = square->transform().position();
      EXPECT_NEAR(at.x, cell.x, 1e-4) << c.why;
      EXPECT_NEAR(at.y, cell.y, 1e-4) << c.why;
    }
  }
  // Without a cell for the pattern every cell was tried.
  StartOver();
  log.Clear();
  BuildGame(Sketch{.middle = cases[0].middle});
  ai().OnFindNewMatch();
  EXPECT_EQ(LinesWith(log, AI::LOG_CHECK_COUNT), 6u);
}

using RearrangementInGame = AiGameTest;

TEST_F(RearrangementInGame, AFourColourBoardWithoutMovesIsRearrangedAndPlayResumesWithAHint) {
  const std::vector<std::string> diagonal = {"0/0 0/1 0/2 0/3 0/0 0/1", "0/1 0/2 0/3 0/0 0/1 0/2",
                                             "0/2 0/3 0/0 0/1 0/2 0/3", "0/3 0/0 0/1 0/2 0/3 0/0",
                                             "0/0 0/1 0/2 0/3 0/0 0/1", "0/1 0/2 0/3 0/0 0/1 0/2"};
  Start(Sketch{.middle = diagonal, .extra = {{"colorLimit", 4}}});
  std::map<int32_t, int32_t> before;
  for (Square* square : level().GetAllSquares()) ++before[square->MiddleItem()->color];

  Wait(AI::SEARCH_DELAY + 0.05f);
  EXPECT_EQ(outside->Count("No_more_matching"), 1u);
  EXPECT_EQ(level().GameState(), GameState::NONE);
  EXPECT_TRUE(HintCells().empty());
  EXPECT_FALSE(ai().gotTip);

  // The word goes and asks for the rearrangement.
  ASSERT_TRUE(outside->words.back().callback);
  outside->words.back().callback();
  EXPECT_EQ(level().GameState(), GameState::NONE);
  EXPECT_FALSE(AnyLineOnBoard());
  std::map<int32_t, int32_t> after;
  for (Square* square : level().GetAllSquares()) ++after[square->MiddleItem()->color];
  EXPECT_EQ(after, before);  // colours 0-3, as many of each as before
  // moveHere (0, 0), moveThis (1, 0) and the pair (0, 1), (0, 2) of the first cell.
  EXPECT_TRUE(SwapMakesLine(At(0, 0), At(1, 0)));

  ASSERT_TRUE(headless.AdvanceUntil([this] { return level().GameState() == GameState::PLAYING; }, 1.0f));
  for (Square* square : level().GetAllSquares()) {
    EXPECT_NEAR(square->MiddleItem()->transform().position().x, square->transform().position().x, 1e-4);
    EXPECT_NEAR(square->MiddleItem()->transform().position().y, square->transform().position().y, 1e-4);
  }
  // The search waiting since the word and the one started by the return to play both show a move.
  Wait(AI::SEARCH_DELAY + 0.05f);
  const std::vector<Cell> hint = HintCells();
  ASSERT_EQ(hint.size(), 4u);
  EXPECT_TRUE(ai().gotTip);
  EXPECT_EQ(outside->Count("No_more_matching"), 1u);
  const int32_t moves = level().gameData->remainStep;
  Swap({hint[0].first, hint[0].second}, {hint[1].first, hint[1].second});
  Wait(0.5f);
  EXPECT_EQ(level().gameData->remainStep, moves - 1);  // the swap matched
}

// No continue is offered: more moves cannot help a board that has none. `moves` 0 loses by moves
// first and continues, so the board is found dead after the continue.
class LossWithoutMoves : public AiGameTest {
 protected:
  void ExpectLostWithoutAContinue(int32_t moves);
};

void LossWithoutMoves::ExpectLostWithoutAContinue(int32_t moves) {
  LevelManager& level = this->level();
  HintOutside& outside = *this->outside;
  const std::vector<std::string> dead = {"0/0 0/1 0/2", "0/3 0/4 0/5", "0/1 0/2 0/0"};
  Build(Sketch{.middle = dead, .extra = {{"colorLimit", 6}, {"moves", moves}}});
  level.ReadyStartGame();
  if (moves == 0) {
    ASSERT_TRUE(headless.AdvanceUntil([&] { return level.GameState() == GameState::OVER; }, 2.0f));
    ASSERT_TRUE(level.IsLose());
    ASSERT_FALSE(level.IsLostWithoutMoves());
    level.ContinueLife(5);
    ASSERT_FALSE(level.IsLose());
  }
  ASSERT_TRUE(Settle());
  outside.pages.clear();
  Wait(AI::SEARCH_DELAY + 0.05f);
  ASSERT_EQ(outside.Count("No_more_matching"), 1u);
  ASSERT_TRUE(outside.words.back().callback);
  outside.words.back().callback();
  EXPECT_EQ(level.GameState(), GameState::OVER);
  EXPECT_TRUE(level.IsLose());
  EXPECT_TRUE(level.IsLostWithoutMoves());
  const auto shown = [&](std::string_view page) {
    return std::count(outside.pages.begin(), outside.pages.end(), page);
  };
  EXPECT_EQ(shown("GameFailedPage"), 1);
  EXPECT_EQ(shown("GameFreePage"), 0);

  const int32_t left = level.gameData->remainStep;
  level.ContinueLife(5);
  EXPECT_TRUE(level.IsLose());
  EXPECT_EQ(level.GameState(), GameState::OVER);
  EXPECT_EQ(level.gameData->remainStep, left);
}

TEST_F(LossWithoutMoves, WithoutAnyArrangementTheGameIsLostWithoutAContinue) { ExpectLostWithoutAContinue(20); }

TEST_F(LossWithoutMoves, ABoardFoundDeadAfterAContinueIsLostWithoutAnother) { ExpectLostWithoutAContinue(0); }

}  // namespace
}  // namespace board_test
