// Records every game the current App plays. As a game begins the recorder seeds the random source
// with the game's own seed, so that the game does not depend on what was drawn before it; from then on
// it notes every input with the frame that takes it and, at the end of each frame in which the
// engine's state changed, a checkpoint. A recording is handed over when the next game begins and when
// the recorder goes. Without a keeper nothing is noted; the games are seeded all the same.
//
// Made after the Program (the level manager must be there), destroyed before it.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "app/event_slot.h"
#include "levels/game_enums.h"
#include "runtime/core/object.h"
#include "session/replay_file.h"

namespace Tessera {

class LevelManager;

struct ReplayRecorderSetup {
  std::string program;                          // who records, with its version
  float step = 1.0f / 60.0f;                    // game seconds every frame steps
  std::function<uint32_t()> nextSeed;           // the seed of each game, asked as it begins
  std::function<void(const Replay&)> keep;      // each finished recording
};

class ReplayRecorder {
 public:
  explicit ReplayRecorder(ReplayRecorderSetup setup);
  ~ReplayRecorder();
  ReplayRecorder(const ReplayRecorder&) = delete;
  ReplayRecorder& operator=(const ReplayRecorder&) = delete;

 private:
  void Begin(int32_t level);
  void Finish();
  int64_t GameFrame() const;

  ReplayRecorderSetup setup_;
  rt::Ref<LevelManager> level_;
  EventListening starting_;
  int inputObserver_ = 0;
  int endOfFrameHook_ = 0;
  std::optional<Replay> replay_;
  int64_t startFrame_ = 0;
  GameState lastState_ = GameState::NONE;  // as of the last checkpoint; a game begins in NONE
};

}  // namespace Tessera
