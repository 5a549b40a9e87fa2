// What `run` and `play` share when they drive a game by script: frames stepped within the run's time
// limit, whether the level being played is at rest, and the board commands (swap, drag, tap, booster,
// dump, wait, settle) touched as a player's finger would.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "runtime/core/math.h"
#include "tools/run_script.h"
#include "tools/run_trace.h"

namespace rt {
class HeadlessApp;
}

namespace Tessera {
class LevelManager;
class ProgramRequests;
}  // namespace Tessera

namespace Tessera::Tools {

class TraceRecorder;

class ScriptRunner {
 public:
  virtual ~ScriptRunner() = default;
  ScriptRunner(const ScriptRunner&) = delete;
  ScriptRunner& operator=(const ScriptRunner&) = delete;

 protected:
  // `maxSeconds` of game time over the whole run, counted in frames of `step` seconds.
  ScriptRunner(double maxSeconds, float step);

  // The App being driven, its trace and the program's answers to the game; each may be replaced between
  // two commands (a restart), never during one.
  virtual rt::HeadlessApp& headless() = 0;
  virtual TraceRecorder& recorder() = 0;
  virtual const ProgramRequests& requests() const = 0;
  // Whether the whole run has come to rest (run: the level; play: the pages as well).
  virtual bool AtRest() = 0;
  // A command that was skipped, and why.
  virtual void Note(const ScriptCommand& command, std::string_view text) = 0;
  // Writes what happened since the last flush (the recorder's sounds, requests and log lines); after
  // every frame and before every other event.
  virtual void Flush();

  static LevelManager& Level();
  // Playing and accepting input: running, PLAYING, not paused, not decided.
  static bool AcceptsInput();
  // Won with the win handled (its report made: bonus phase and final detonation are over).
  bool IsWonAndHandled() const;
  // Lost and waiting on the continue offer.
  static bool IsLostAndWaiting();
  bool IsOver() const { return IsWonAndHandled() || IsLostAndWaiting(); }
  // Accepts input and the board holds a move: on a board without one the game is about to
  // announce it and rearrange the pieces or declare the loss, so it is not at rest yet.
  static bool AwaitsMove();
  bool LevelAtRest() const { return AwaitsMove() || IsOver(); }

  // Frames of the whole run, earlier Apps included.
  int64_t Frames() const;
  // Before the App goes: its frames stay counted.
  void CarryFrames();
  bool OutOfTime();
  bool timedOut() const { return timedOut_; }
  // Steps frames until `done` holds; false when the run's time ran out first.
  bool StepUntil(const std::function<bool()>& done);
  void Frame();
  // Advances `seconds` of game time; false when the run's time ran out.
  bool Wait(double seconds);

  // Empty when (row, col) is a square of the board being played, else why not.
  static std::string CellProblem(BoardCell cell);
  rt::Vec2 ScreenOf(BoardCell cell);

  // Runs swap, drag, tap, booster, dump, wait or settle; false when the run's time is up. A cell that is
  // not a square, or a move while play does not take input, is noted and skipped.
  bool RunBoardCommand(const ScriptCommand& command);

  // The level's end record: its result, score, moves, goals and stars.
  RunEnd EndRecord() const;

 private:
  // Waits until play accepts input; false (with a note) when the game is over or time ran out.
  bool WaitForInput(const ScriptCommand& command);

  float step_;
  int64_t frameLimit_ = 0;
  int64_t framesBefore_ = 0;
  bool timedOut_ = false;
};

}  // namespace Tessera::Tools
