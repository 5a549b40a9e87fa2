// The trace of `tessera-cli run`: everything a game did, in order, stamped with game seconds. Plain text
// lines by default; with JSON, one object per line, each with "event" and "t".
#pragma once

#include <any>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "levels/game_enums.h"
#include "runtime/log/debug.h"
#include "tools/run_board.h"

namespace Tessera::Tools {

enum class TraceFormat { Text, Json };

// How a run ended: "win", "lose", "undecided" or "timeout".
struct RunEnd {
  std::string result;
  int32_t score = 0;
  int32_t moves = 0;             // moves left
  std::vector<int32_t> targets;  // what each goal still needs
  int32_t stars = 0;
};

class TraceWriter {
 public:
  TraceWriter(std::ostream& out, TraceFormat format) : out_(out), format_(format) {}

  void State(double t, GameState state, GameState previous);
  // A hub message; its body is written when it is a number, a text or a boolean.
  void Message(double t, std::string_view name, const std::any& body);
  // A native request; its payload is written parsed, or as text when it is not JSON.
  void NativeRequest(double t, int32_t id, const std::optional<std::string>& payload);
  void Sound(double t, std::string_view path, float volume);
  void Log(double t, rt::LogLevel level, std::string_view text);
  void Board(double t, const BoardView& board);
  void End(double t, const RunEnd& end);

 private:
  std::ostream& out_;
  TraceFormat format_;
};

}  // namespace Tessera::Tools
