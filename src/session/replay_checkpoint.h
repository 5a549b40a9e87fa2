// The game at one moment, as a replay compares it with its recording.
#pragma once

#include <cstdint>

#include "session/replay_file.h"

namespace Tessera {

class LevelManager;

// The state, result, score, moves left and board of the running game, stamped with the game's frame.
ReplayCheckpoint TakeCheckpoint(const LevelManager& level, int64_t frame);

}  // namespace Tessera
