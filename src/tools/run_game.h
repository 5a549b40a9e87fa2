// One scripted game of `tessera-cli run`: the whole game in a headless App on a fixed 1/60 s step, started
// the way the game starts a level ("StartGame"), played by the script's touches, traced as it goes.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <utility>

#include "session/replay_file.h"
#include "tools/autoplay_moves.h"
#include "tools/run_script.h"
#include "tools/run_trace.h"

namespace Tessera::Tools {

struct RunSetup {
  int32_t level = 1;               // the game starts "Levels/<level>"
  uint32_t seed = 1;
  std::filesystem::path dataDir;  // empty: a fresh save in memory
  bool recordNative = false;      // trace the native requests (a recording native layer)
  double maxSeconds = 600;        // game seconds before the run ends as "timeout"
  // Given the game's recording once it is over; the game is seeded with `seed` as it begins either way.
  std::function<void(const Replay&)> keepReplay;
};

enum class RunOutcome {
  Played,      // the end record is written
  NotStarted,  // the game did not start the level (the reason is on `err`)
  BadScript,   // a script line names a cell the board does not have (on `err`, with its line)
  NotStored,   // the store of `dataDir` could not be used, or the win could not be stored (on `err`)
};

// Plays `script` to its end, then until the board is at rest or the game is over, and writes the end
// record. Notes about skipped commands go to `err`, prefixed with `scriptName` and the line.
RunOutcome PlayScriptedGame(const RunSetup& setup, const Script& script, const std::string& scriptName,
                            TraceWriter& trace, std::ostream& err);

// A game played by a chooser instead of a script: each time play accepts input the chooser is asked for
// the next swap, or a booster to use on a cell (touched as a player would); nothing leaves the game to
// play on by itself.
using SwapChooser = std::function<std::optional<BotSwap>()>;

struct ChosenGameEnd {
  RunEnd end;
  int32_t movesAtStart = 0;  // the moves counter as the game began
  int32_t movesAtWin = 0;    // the moves counter when the game was won, before the bonus phase spends it
};

// Plays until the game is over (or out of time); nothing is traced. Empty when the level did not start
// (the reason is on `err`).
std::optional<ChosenGameEnd> PlayChosenGame(const RunSetup& setup, const SwapChooser& choose, std::ostream& err);

}  // namespace Tessera::Tools
