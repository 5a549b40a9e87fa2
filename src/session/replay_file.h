// A recorded game: what `tessera` writes for every game it plays, `tessera-cli replay` checks and
// `tessera --replay` shows. A game is fixed by its level file, its seed, the frame step and every
// input with the frame that took it, so the same inputs on the same frames play the same game; the
// checkpoints (the game at the end of each frame that changed the engine's state) tell where a replay first went
// another way. The document is described in docs/stored-formats.md.
#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "levels/data_problem.h"
#include "runtime/core/app.h"
#include "runtime/input/input.h"

namespace Tessera {

inline constexpr std::string_view kReplayFormat = "tessera-replay";
// Raise it when the document changes; ReadReplay refuses versions it does not know.
inline constexpr int32_t kReplayVersion = 1;

struct ReplayInput {
  int64_t frame = 0;  // of the game: 0 is the frame the game began in
  rt::InputEvent event;

  bool operator==(const ReplayInput&) const = default;
};

// The game as it stood at the end of a frame in which the engine's state changed.
struct ReplayCheckpoint {
  int64_t frame = 0;
  std::string state;   // the engine's state, as the trace names it ("PLAYING")
  std::string result;  // "win", "lose" or "undecided"
  int32_t score = 0;
  int32_t moves = 0;   // moves left
  std::string board;   // TextHash of what lies on every cell

  bool operator==(const ReplayCheckpoint&) const = default;
};

struct Replay {
  std::string program;    // the program and version that recorded it
  int32_t level = 0;
  std::string levelHash;  // TextHash of the level file played; another file is refused
  uint32_t seed = 0;      // the random source is seeded with it as the game begins
  float step = 1.0f / 60.0f;  // game seconds per frame
  int32_t screenWidth = 480;  // pixels the inputs' positions are measured in
  int32_t screenHeight = 800;
  std::optional<rt::FramePhase> startPhase;  // where in its frame the game began; none: between frames
  std::vector<ReplayInput> inputs;            // in the order they were fed
  std::vector<ReplayCheckpoint> checkpoints;  // in frame order; the last is how the recording ended

  bool operator==(const Replay&) const = default;
};

nlohmann::ordered_json WriteReplay(const Replay& replay);
// The replay a document holds, or none with every problem found (JSON path and message).
std::optional<Replay> ReadReplay(const nlohmann::json& document, DataProblems& problems);

// The replay in a file; none with every problem found (one of the whole document when the file cannot
// be read).
std::optional<Replay> LoadReplay(const std::filesystem::path& file, DataProblems& problems);

// "<program> <version of this build>", as a recording names who made it.
std::string RecordingProgram(std::string_view program);

// "fnv1a64:" and 16 hex digits: how a replay knows the level file and the boards it saw.
std::string TextHash(std::string_view text);

}  // namespace Tessera
