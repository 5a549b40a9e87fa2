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
#include "runtime/prefs/player_prefs.h"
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

// What the object at a script's path shows (`read`).
struct TextView {
  std::string path;
  std::optional<std::string> text;  // none: no text on the object or below it
  bool visible = false;
};

// Where a finger touches the object at a script's path (`where`), in window pixels: x from the left,
// y from the top, as a window's pointer counts them.
struct PlaceView {
  std::string path;
  float x = 0;
  float y = 0;
  bool visible = false;
};

// Where the whole program is when a `play` run ends.
struct ProgramEnd {
  std::vector<std::string> pages;  // shown, bottom to top
  GameState state = GameState::NONE;
  std::optional<int32_t> level;  // the level being played, if any
  bool timedOut = false;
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

  // --- The whole program (play) -----------------------------------------------------------------
  // A page, or the home screen, shown or hidden.
  void Page(double t, std::string_view page, bool shown);
  // A script command that could not be done as written, and why.
  void Note(double t, int32_t line, std::string_view text);
  void Pages(double t, const std::vector<std::string>& pages);
  void Text(double t, const TextView& text);
  void Place(double t, const PlaceView& place);
  void Prefs(double t, const std::vector<rt::PrefEntry>& keys);
  void End(double t, const ProgramEnd& end);

 private:
  std::ostream& out_;
  TraceFormat format_;
};

}  // namespace Tessera::Tools
