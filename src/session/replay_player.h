// Plays a recording again in the current App: it begins the game where in its frame the recording
// says, seeds it as the recording was seeded, feeds every input to the frame that took it, and
// compares the game after each change of state with the recording's checkpoints.
//
// Made on a ready Program without a level (the home screen showing), in an App whose screen has the
// recording's size and whose frames step the recording's step; destroyed before the Program. Call
// BeforeFrame before every frame until Done().
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "app/event_slot.h"
#include "levels/game_enums.h"
#include "runtime/core/object.h"
#include "session/replay_file.h"

namespace Tessera {

class LevelManager;
class Program;

// The first checkpoint where the replay and the recording part.
struct ReplayDifference {
  int64_t frame = 0;                          // the first frame that differs
  std::optional<ReplayCheckpoint> recorded;   // none: the recording changed nothing at that frame
  std::optional<ReplayCheckpoint> replayed;   // none: the replay changed nothing at that frame
};

// Why the recording's level cannot be played here (it is missing, or its file changed since); empty when
// it can.
std::string LevelRefusal(const Replay& replay);

class ReplayPlayer {
 public:
  ReplayPlayer(const Replay& replay, Program& program);
  ~ReplayPlayer();
  ReplayPlayer(const ReplayPlayer&) = delete;
  ReplayPlayer& operator=(const ReplayPlayer&) = delete;

  // Begins the game (between frames, or by a hook in its phase of the coming frame) or feeds the
  // inputs the coming frame takes.
  void BeforeFrame();
  // Every checkpoint was compared, or a difference was found.
  bool Done() const { return difference_.has_value() || next_ == replay_.checkpoints.size(); }
  const std::optional<ReplayDifference>& difference() const { return difference_; }
  // The game's frame last played; -1 before the game began.
  int64_t frame() const;
  // The replay's last checkpoint; none before the first.
  const std::optional<ReplayCheckpoint>& last() const { return last_; }

 private:
  void Begin();
  void CheckFrame();

  const Replay& replay_;
  Program& program_;
  rt::Ref<LevelManager> level_;
  EventListening starting_;
  int startHook_ = 0;
  int endOfFrameHook_ = 0;
  bool asked_ = false;                 // the game has been asked to begin
  std::optional<int64_t> startFrame_;  // the App's frame the game began in
  size_t nextInput_ = 0;
  size_t next_ = 0;                    // the recording's next checkpoint
  GameState lastState_ = GameState::NONE;  // as of the last checkpoint; a game begins in NONE
  std::optional<ReplayCheckpoint> last_;
  std::optional<ReplayDifference> difference_;
};

}  // namespace Tessera
