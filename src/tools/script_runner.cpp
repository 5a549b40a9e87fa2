/*
 * Plays script commands on a headless game by touching the screen and stepping frames. Most board
 * commands check their cells, wait until the run is at rest, touch, and step until it rests again.
 * The loops that step look at the shared frame limit before each frame, and running out sets a
 * flag that stays set. A command returns false only when time is up; a skipped one is noted and
 * returns true, so the script goes on.
 */
#include "tools/script_runner.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "board/square.h"
#include "engine/ai.h"
#include "engine/game_data.h"
#include "engine/level_manager.h"
#include "runtime/backend/headless/headless_app.h"
#include "runtime/core/game_object.h"
#include "runtime/time/time.h"
#include "session/program_requests.h"
#include "tools/run_board.h"
#include "tools/run_booster.h"
#include "tools/run_recorder.h"

namespace Tessera::Tools {
namespace {

// Capped far beyond any run, so that a huge number of seconds still converts to a frame count.
constexpr double kMostFrames = 1e15;

// Rounds up to whole frames: 1.1 seconds at a step of 0.25 is 4.4, hence 5 frames. The small
// subtraction absorbs rounding error, so a quotient of 3.0000005 gives 3 frames and not 4.
int64_t FramesOf(double seconds, float step) {
  return static_cast<int64_t>(std::min(std::ceil(seconds / step - 1e-6), kMostFrames));
}

}  // namespace

ScriptRunner::ScriptRunner(double maxSeconds, float step) : step_(step), frameLimit_(FramesOf(maxSeconds, step)) {}

LevelManager& ScriptRunner::Level() { return LevelManager::Instance(); }

bool ScriptRunner::AcceptsInput() {
  const LevelManager& level = Level();
  return level.IsGameRunning() && level.GameState() == GameState::PLAYING && !level.IsPause() && !level.IsWin() &&
         !level.IsLose();
}

bool ScriptRunner::AwaitsMove() { return AcceptsInput() && AI::Instance().HasMove(); }

// Between the win and its report the level neither accepts input nor counts as over, so waiting
// for rest steps on through that stretch.
bool ScriptRunner::IsWonAndHandled() const { return Level().IsWin() && requests().lastCompletion().has_value(); }

bool ScriptRunner::IsLostAndWaiting() { return Level().IsLose() && Level().GameState() == GameState::OVER; }

int64_t ScriptRunner::Frames() const { return framesBefore_ + rt::Time::frameCount(); }

// Call it once for each App, while its count can still be read: 500 frames carried and 20 in the
// next App make 520. A second call on the same count would add those frames twice.
void ScriptRunner::CarryFrames() { framesBefore_ += rt::Time::frameCount(); }

bool ScriptRunner::OutOfTime() {
  timedOut_ = timedOut_ || Frames() >= frameLimit_;
  return timedOut_;
}

bool ScriptRunner::StepUntil(const std::function<bool()>& done) {
  // The condition is tested before the limit, so one that already holds succeeds without a frame,
  // even when no time is left.
  while (!done()) {
    if (OutOfTime()) return false;
    Frame();
  }
  return true;
}

void ScriptRunner::Frame() {
  headless().StepFrames(1);
  Flush();
}

void ScriptRunner::Flush() { recorder().Flush(); }

bool ScriptRunner::Wait(double seconds) {
  const int64_t frames = FramesOf(seconds, step_);
  for (int64_t i = 0; i < frames; ++i) {
    if (OutOfTime()) return false;
    Frame();
  }
  return true;
}

std::string ScriptRunner::CellProblem(BoardCell cell) {
  const LevelManager& level = Level();
  // This comes first because the size and cells tested below belong to a level in play.
  if (!level.IsGameRunning()) return "no level is being played";
  // Coordinates start at 0, so the last row of a board with 9 rows is 8.
  if (cell.row >= level.maxRows() || cell.col >= level.maxCols()) {
    return fmt::format("({}, {}) is outside the board ({} rows, {} columns)", cell.row, cell.col, level.maxRows(),
                       level.maxCols());
  }
  // The level's cells, not the grid: a level start builds its squares over its first frames.
  if (!level.data || !level.data->HasSquare(cell.row, cell.col)) {
    return fmt::format("the board has no square at ({}, {})", cell.row, cell.col);
  }
  return {};
}

rt::Vec2 ScriptRunner::ScreenOf(BoardCell cell) {
  const Square* square = Level().GetSquare(cell.row, cell.col);
  // Checked before the touch; the board keeps its squares for the whole game.
  return square != nullptr ? headless().WorldToScreen(square->transform().position()) : rt::Vec2{};
}

bool ScriptRunner::WaitForInput(const ScriptCommand& command) {
  if (!StepUntil([this] { return AtRest(); })) return false;
  // Rest can also mean that the game is over, so input is tested again. Callers tell the two false
  // results apart by timedOut_.
  if (AcceptsInput()) return true;
  Note(command, IsOver() ? "the game is over; skipped"
                         : fmt::format("the board does not take input now ({}); skipped",
                                       ToString(Level().GameState())));
  return false;
}

bool ScriptRunner::RunBoardCommand(const ScriptCommand& command) {
  const auto skipped = [&](BoardCell cell) {
    const std::string problem = CellProblem(cell);
    if (!problem.empty()) Note(command, problem + "; skipped");
    return !problem.empty();
  };
  switch (command.verb) {
    case ScriptVerb::Swap:
    case ScriptVerb::Drag: {
      // The second cell is not looked at when the first is bad, so a command gets one note at
      // most.
      if (skipped(command.from) || skipped(command.to)) return true;
      if (!WaitForInput(command)) return !timedOut_;
      if (command.verb == ScriptVerb::Swap) {
        headless().Tap(ScreenOf(command.from));
        headless().Tap(ScreenOf(command.to));
      } else {
        headless().Drag(ScreenOf(command.from), ScreenOf(command.to));
      }
      Flush();
      return StepUntil([this] { return AtRest(); });
    }
    case ScriptVerb::Tap:
      if (skipped(command.from)) return true;
      // Unlike the other touches, a tap does not wait for rest and steps a single frame, so it can
      // land while pieces are still moving.
      headless().Tap(ScreenOf(command.from));
      Frame();
      return !OutOfTime();
    case ScriptVerb::Booster: {
      if (skipped(command.from)) return true;
      if (!WaitForInput(command)) return !timedOut_;
      // Looked up only after the wait, so the position is that of the moment of the touch.
      const std::optional<rt::Vec2> button = BoosterButtonOnScreen(command.booster);
      if (!button) {
        Note(command, "the booster buttons are not showing; skipped");
        return true;
      }
      headless().Tap(*button);
      // Flushed between the taps, so what the button caused is in the trace before anything the
      // board tap causes.
      Flush();
      headless().Tap(ScreenOf(command.from));
      Flush();
      return StepUntil([this] { return AtRest(); });
    }
    case ScriptVerb::Wait:
      return Wait(command.seconds);
    case ScriptVerb::Settle:
      return StepUntil([this] { return AtRest(); });
    case ScriptVerb::Dump:
      // A level start builds its board over its first frames: the snapshot shows it once it stands.
      if (!StepUntil([] { return Level().IsBoardBuilt(); })) return false;
      // Puts pending events ahead of the board they led to.
      Flush();
      recorder().writer().Board(recorder().Now(), SnapshotBoard(Level()));
      return true;
    default:
      return true;  // not a board command
  }
}

RunEnd ScriptRunner::EndRecord() const {
  const LevelManager& level = Level();
  RunEnd end;
  // Time running out outranks the level's own state: a run cut off by the limit reports "timeout"
  // even if the level is won.
  if (timedOut_) {
    end.result = "timeout";
  } else if (IsWonAndHandled()) {
    end.result = "win";
  } else if (IsLostAndWaiting()) {
    end.result = "lose";
  } else {
    end.result = "undecided";
  }
  // Without game data the score and moves stay 0 and the goals empty.
  if (const GameData* game = level.gameData.get()) {
    end.score = game->totalScore;
    end.moves = game->remainStep;
    end.targets = game->targetCount;
  }
  end.stars = level.GetCurrentStarCount();
  return end;
}

}  // namespace Tessera::Tools
