// The scripts of `tessera-cli run` and `tessera-cli play`: what a tester's finger does, one command per
// line. `#` starts a comment; rows and columns are board coordinates (row 0 on top). The parser checks
// the words only; whether a square or a page's child exists is known once the game runs.
//
// `run` knows the board commands; `play` drives the whole program and adds presses by child path, the
// back key, the clock, restarts and the native layer's answers (it has no `continue`: the continue
// offer is a page there, pressed like any other).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "levels/game_enums.h"
#include "platform/recording_native_bridge.h"

namespace Tessera::Tools {

enum class ScriptVerb {
  Swap, Drag, Tap, Booster, Wait, Settle, Continue, Dump,
  Press, Back, Clock, Restart, Avail, Answer, Pages, Read, Where, Prefs,
};

// Which commands a script may use.
enum class ScriptDialect { Run, Play };

struct BoardCell {
  int32_t row = 0;
  int32_t col = 0;
};

struct ScriptCommand {
  ScriptVerb verb = ScriptVerb::Settle;
  int32_t line = 0;          // 1-based line of the script
  BoardCell from;            // swap, drag, tap, booster
  BoardCell to;              // swap, drag
  PropType booster = PropType::NONE;
  double seconds = 0;        // wait: game seconds; clock: seconds to move on; finite and not negative
  std::string text;          // press, read: the path; answer: the callback's JSON; avail: the page or empty
  RecordingNativeBridge::Query query = RecordingNativeBridge::Query::HasVideo;  // avail
  bool on = false;                                                               // avail
  bool nowait = false;  // press: the touch only, the run is not advanced to rest after it
};

struct ScriptError {
  int32_t line = 0;
  std::string message;
};

struct Script {
  std::vector<ScriptCommand> commands;
  std::vector<ScriptError> errors;  // every line that could not be read, in order
};

// No command needs more; a longer line is an error, not a command read from its first bytes.
inline constexpr size_t kLongestLine = 1000;

// Reads the whole text; lines end with "\n" or "\r\n". Words from the text are quoted in the errors,
// control bytes escaped and bytes that are not UTF-8 replaced. A command of the other dialect is an
// unknown one.
Script ParseScript(std::string_view text, ScriptDialect dialect = ScriptDialect::Run);

// A script's text as read from a file, or from stdin for "-".
struct ScriptText {
  std::optional<std::string> text;  // none: it could not be read
  std::string name;                 // as notes name it: the path, "stdin", or "script" when none was given
  std::string error;                // why it could not be read
};

// No path: an empty script.
ScriptText ReadScriptText(const std::string& path);

// "moves.txt:3: swap needs 4 numbers (R1 C1 R2 C2), found 3".
std::string FormatScriptError(std::string_view scriptName, const ScriptError& error);

}  // namespace Tessera::Tools
