// Deciding the game, recording a win, reporting a loss and continuing after one.
#include <string>
#include <vector>

#include "board/remain_item.h"
#include "engine/match_fixture.h"
#include "levels/item_id.h"

namespace board_test {
namespace {

// Checks how a game is decided and what follows from it. The tests build a one-row board, write
// the counters or countdowns directly instead of playing moves, and call a single step such as
// CheckWinOrLose, OnGameWin, OnGameFailed or ContinueLife. The outcome is read from the win and
// lose flags, the game state and what the recorded game outside received. Tables start over for
// each case, because a decision once made holds for the rest of that game.
class Result : public MatchTest {
 protected:
  RemainItem& Countdown(int32_t row, int32_t col) { return MiddleAs<RemainItem>(row, col); }
  int32_t Lines(std::string_view text) {
    int32_t count = 0;
    for (const rt::LogLine& line : log.Lines()) count += line.text == text;
    return count;
  }
};

TEST_F(Result, TheGameIsDecidedByTheGoalsTheMovesAndTheCountdowns) {
  struct Case {
    const char* situation;
    int32_t goalLeft;
    int32_t moves;
    int32_t countdown;  // turns left of the countdown piece
    bool countdownLeaving;
    bool win;
    bool lose;
    GameState state;
  };
  // If the goals are met while the moves or a countdown have run out, both flags are set but the
  // state becomes Win, as in the last row.
  const std::vector<Case> cases = {
      {"goals met", 0, 5, 3, false, true, false, GameState::Win},
      {"goals left, moves left", 2, 5, 3, false, false, false, GameState::PLAYING},
      {"out of moves", 2, 0, 3, false, false, true, GameState::OVER},
      {"a countdown run out", 2, 5, 0, false, false, true, GameState::OVER},
      {"a countdown run out on its way off", 2, 5, 0, true, false, false, GameState::PLAYING},
      {"won and lost at once", 0, 0, 0, false, true, true, GameState::Win},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.situation);
    StartOver();
    Build(Sketch{.middle = {"17/1/3 0/2"},
                 .extra = {{"targetList", {{{"itemData", {{"id", 0}, {"color", 2}}}, {"count", 4}}}}}});
    level().SetGameState(GameState::PLAYING);
    counters().targetCount = {c.goalLeft};
    counters().remainStep = c.moves;
    Countdown(0, 0).remainData->remain = c.countdown;
    if (c.countdownLeaving) {
      Countdown(0, 0).Destroy();
      // Set again after Destroy so that the check starts from PLAYING as in the other rows. The
      // piece still reads 0 turns, but one that is being destroyed no longer loses the game.
      level().SetGameState(GameState::PLAYING);
    }
    // True even in the rows where nothing is decided, so the return value does not tell whether
    // the game has ended.
    EXPECT_TRUE(level().CheckWinOrLose());
    EXPECT_EQ(level().IsWin(), c.win);
    EXPECT_EQ(level().IsLose(), c.lose);
    EXPECT_EQ(level().GameState(), c.state);
  }
}

TEST_F(Result, ADecidedGameStaysDecidedAndALevelWithoutGoalsIsWon) {
  Build(Sketch{.middle = {"0/1"}});
  level().SetGameState(GameState::PLAYING);
  level().CheckWinOrLose();
  EXPECT_TRUE(level().IsWin());
  level().SetGameState(GameState::PLAYING);
  // Without moves an open game would now be lost. This one is already won, so the second check
  // sets no loss and leaves the state alone.
  counters().remainStep = 0;
  level().CheckWinOrLose();
  EXPECT_FALSE(level().IsLose());
  EXPECT_EQ(level().GameState(), GameState::PLAYING);
}

TEST_F(Result, AWinRecordsAtLeastOneStar) {
  struct Case {
    int32_t score;
    int32_t shown;   // GetCurrentStarCount
    int32_t stored;  // what the win records
  };
  // The thresholds are inclusive: 199 shows one star, 200 shows two. Below star1 none is shown,
  // yet one is stored.
  for (const Case& c : {Case{50, 0, 1}, Case{100, 1, 1}, Case{199, 1, 1}, Case{200, 2, 2}, Case{299, 2, 2},
                        Case{300, 3, 3}}) {
    SCOPED_TRACE(c.score);
    outside->completions.clear();
    StartOver();
    Build(Sketch{.middle = {"0/1"}, .extra = {{"level", 7}, {"star1", 100}, {"star2", 200}, {"star3", 300}}});
    counters().totalScore = c.score;
    EXPECT_EQ(level().GetCurrentStarCount(), c.shown);
    level().OnGameWin();
    ASSERT_EQ(outside->completions.size(), 1u);
    EXPECT_EQ(outside->completions[0][0], 7);
    EXPECT_EQ(outside->completions[0][1], c.stored);
    EXPECT_EQ(outside->completions[0][2], c.score);
  }
}

TEST_F(Result, AWinIsCountedReportedAndShown) {
  struct Case {
    int32_t currentLevel;
    bool lostBefore;
    std::vector<int32_t> winsAfter15;
    size_t finishReports;
  };
  // Whether winsAfter15 grows depends on the current level, 14 or 15 here, and not on the level
  // played, which is 9 throughout. An earlier loss in the same game holds back the finish report
  // but not the win counts.
  for (const Case& c : {Case{14, false, {}, 1}, Case{15, false, {1}, 1}, Case{15, true, {1}, 0}}) {
    SCOPED_TRACE(std::to_string(c.currentLevel) + (c.lostBefore ? ", lost before" : ""));
    StartOver();
    *outside = RecordedGame{};
    outside->currentLevel = c.currentLevel;
    Build(Sketch{.middle = {"0/1"}, .extra = {{"level", 9}}});
    if (c.lostBefore) {
      level().OnGameFailed();
      // Drops the fail report, so that the size check below counts only what the win sends.
      outside->requests.clear();
    }
    level().OnGameWin();
    EXPECT_EQ(outside->winsAfter15, c.winsAfter15);
    EXPECT_EQ(outside->perLevelWins, (std::vector<std::pair<int32_t, int32_t>>{{9, 1}}));
    // Level, stars, score and win counts are stored as one: a kill between them keeps none.
    EXPECT_EQ(outside->storedGroups, 1);
    EXPECT_EQ(outside->writesOutsideAGroup, 0);
    ASSERT_EQ(outside->requests.size(), c.finishReports);
    if (c.finishReports > 0) {
      EXPECT_EQ(outside->requests[0].sdkId, GameRequests::FINISH_LEVEL);
      EXPECT_EQ(outside->requests[0].level, 9);
    }
    EXPECT_EQ(outside->pages, std::vector<std::string>{"GameWinPage"});
  }
}

TEST_F(Result, OnlyTheFirstLossOfAGameIsReported) {
  Build(Sketch{.middle = {"0/1"}, .extra = {{"level", 4}}});
  level().OnGameFailed();
  level().OnGameFailed();
  ASSERT_EQ(outside->requests.size(), 1u);
  EXPECT_EQ(outside->requests[0].sdkId, GameRequests::FAIL_LEVEL);
  EXPECT_EQ(outside->requests[0].level, 4);
  EXPECT_TRUE(level().hasFirstLose);
  // The second call still enters but stops before the part that reports.
  EXPECT_EQ(Lines("Enter Game Failed"), 2);
  EXPECT_EQ(Lines("Do Game Failed"), 1);
}

TEST_F(Result, AContinueGivesFiveMovesOrFiveTurnsToTheCountdowns) {
  struct Case {
    const char* loss;
    int32_t moves;
    int32_t movesAfter;
    int32_t exhaustedAfter;  // the countdown at 0
    int32_t runningAfter;    // the countdown at 3
  };
  // Lost by moves, the moves go from 0 to 5, the spent countdown from 0 to 5, and the running one
  // stays at 3. Lost by a countdown, the moves stay at 4 and both countdowns gain five: 0 to 5 and
  // 3 to 8.
  for (const Case& c : {Case{"by moves", 0, 5, 5, 3}, Case{"by a countdown", 4, 4, 5, 8}}) {
    SCOPED_TRACE(c.loss);
    StartOver();
    Build(Sketch{.middle = {"17/1/3 17/2/3 0/3"}, .extra = {{"targetList", {{{"itemData", {{"id", 0}}}, {"count", 4}}}}}});
    counters().remainStep = c.moves;
    Countdown(0, 0).remainData->remain = 0;
    level().SetGameState(GameState::PLAYING);
    level().CheckWinOrLose();
    ASSERT_TRUE(level().IsLose());
    // Counted beforehand to single out the continue's own message: exactly one, even when the
    // number of moves does not change.
    const size_t movesSent = messages.Count(NotiConst::UPDATE_MOVES);
    // The 2 passed in does not set the amount; the gain is five in both cases.
    level().ContinueLife(2);
    EXPECT_EQ(counters().remainStep, c.movesAfter);
    EXPECT_EQ(Countdown(0, 0).remainData->remain, c.exhaustedAfter);
    EXPECT_EQ(Countdown(0, 1).remainData->remain, c.runningAfter);
    EXPECT_FALSE(level().IsWin());
    EXPECT_FALSE(level().IsLose());
    EXPECT_EQ(messages.Count(NotiConst::UPDATE_MOVES), movesSent + 1);
    EXPECT_EQ(level().GameState(), GameState::PLAYING);
  }
}

}  // namespace
}  // namespace board_test
