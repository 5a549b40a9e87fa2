// One scripted run of `tessera-cli play`: the whole program headless on a fixed 1/60 s step, with the
// local clock fixed at a moment and running with game time, driven by presses by child path, the back
// key, clock moves, restarts, native answers and the board commands of `run`, traced as it goes.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <ostream>

#include "platform/sim_native_settings.h"
#include "runtime/time/clock.h"
#include "tools/run_script.h"
#include "tools/run_trace.h"

namespace Tessera::Tools {

struct PlaySetup {
  uint32_t seed = 1;
  std::filesystem::path dataDir;  // empty: a fresh save in memory, kept across restarts of the run
  rt::LocalDateTime now{.year = 2026, .month = 1, .day = 1, .hour = 9};  // the local clock at start
  bool recordNative = false;  // a recording native layer: requests traced, queries answered by `avail`
  // The test native layer in place of the recording one: its sheets answer by themselves after their
  // time; requests are traced all the same.
  std::optional<SimNativeSettings> sim;
  double maxSeconds = 600;  // game seconds of the whole run before it ends as a timeout
};

enum class PlayOutcome {
  Played,     // the end record is written
  NotStored,  // the store of `dataDir` could not be used (nothing played), or a win could not be kept
};

// Starts the program, runs every command, advances until at rest and writes the end record. Why a
// store could not be used goes to `err`.
PlayOutcome PlayScriptedProgram(const PlaySetup& setup, const Script& script, TraceWriter& trace, std::ostream& err);

}  // namespace Tessera::Tools
