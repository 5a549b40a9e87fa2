// The replays/ folder of the player's data: every game `tessera` plays is kept there, named by when it
// ended and its level, the newest kReplaysKept only.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

#include "runtime/time/clock.h"
#include "session/replay_file.h"

namespace Tessera {

inline constexpr size_t kReplaysKept = 50;

// Writes `replay` into `folder` (made if missing) as "YYYY-MM-DD-HHMMSS-level<N>.json" of `when`, then
// removes the oldest recordings beyond kReplaysKept. Empty on success, else why it failed (a failed
// write leaves the folder as it was).
std::string KeepReplay(const std::filesystem::path& folder, const Replay& replay, const rt::LocalDateTime& when);

}  // namespace Tessera
