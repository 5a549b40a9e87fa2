// The script of `tessera-cli run`: what a tester's finger does, one command per line. `#` starts a
// comment; rows and columns are board coordinates (row 0 on top). The parser checks the words only;
// whether a square exists is known once the level is built (see CheckScriptCells).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "levels/game_enums.h"

namespace Tessera::Tools {

enum class ScriptVerb { Swap, Drag, Tap, Booster, Wait, Settle, Continue, Dump };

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
  double seconds = 0;        // wait: game seconds, finite and not negative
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
// control bytes escaped and bytes that are not UTF-8 replaced.
Script ParseScript(std::string_view text);

// "moves.txt:3: swap needs 4 numbers (R1 C1 R2 C2), found 3".
std::string FormatScriptError(std::string_view scriptName, const ScriptError& error);

}  // namespace Tessera::Tools
