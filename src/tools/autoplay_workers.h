// Plays games in parallel. The engine keeps state for the whole process (its singletons, the resource
// root), so each worker is a process of its own: forked, playing its share of the games, and sending
// each record back as a JSON line through a pipe.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tools/autoplay_report.h"

namespace Tessera::Tools {

using PlayGame = std::function<GameRecord(size_t game)>;
// Called in this process after each record comes in.
using Progress = std::function<void(size_t done, size_t total)>;

// The records of games 0 … count - 1, in that order. With one job they are played here. Empty (and
// `error` says why) when a worker could not be started or stopped before sending all its games.
std::optional<std::vector<GameRecord>> PlayInWorkers(size_t count, int32_t jobs, const PlayGame& play,
                                                     const Progress& progress, std::string& error);

}  // namespace Tessera::Tools
