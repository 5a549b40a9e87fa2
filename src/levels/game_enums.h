// Enumerations shared by the whole game: the match engine's state, directions on the board,
// the causes of hits, the boosters and the directions of a run search.
#pragma once

#include <cstdint>
#include <string_view>

namespace Tessera {

// The match engine's state. Screens set the last three; the back key reads them.
enum class GameState : int32_t {
  NONE = 0,
  PLAYING = 1,
  PAUSE = 2,
  SWITCHING = 3,
  FALLING = 4,
  MATCHING = 5,
  DESTROYING = 6,
  RESWITCHING = 7,
  TWEENING = 8,
  OVER = 9,
  Win = 10,
  UPDATE = 11,
  HOME_PAGE = 12,
  LEVEL_PAGE = 13,
  GAME_LEVEL_PAGE = 14,
};

// A step from a cell to one of its eight neighbours. Up is towards row 0.
enum class Direction : int32_t {
  NONE = 0,
  UP = 1,
  DOWN = 2,
  LEFT = 3,
  RIGHT = 4,
  LEFT_UP = 5,
  LEFT_DOWN = 6,
  RIGHT_UP = 7,
  RIGHT_DOWN = 8,
};

// The cause of a hit; it decides the score weight of the hit.
enum class CrashType : int32_t {
  NONE = 0,
  MATCH = 1,
  STRIPE = 2,
  COLORFUL = 3,
  SUDOKU = 4,
  STRIPE_AND_STRIPE = 5,
  STRIPE_AND_SUDOKU = 6,
  SUDOKU_AND_SUDOKU = 7,
  COLOR_AND_COLOR = 8,
  HAMMER = 9,
};

// The boosters. The value names also form preference keys ("HAMMER" + "count").
enum class PropType : int32_t {
  NONE = 0,
  HAMMER = 1,
  CROSS = 2,
  COLORFUL = 3,
};

// Which lines a run search through a cell covers.
enum class FindSeparating : int32_t {
  NONE = 0,  // both
  HORIZONTAL = 1,
  VERTICAL = 2,
};

// The value's name as written in the enumeration ("PLAYING", "Win", "HAMMER"); "" for a value
// outside the enumeration. Preference keys, traces and logs use these texts.
std::string_view ToString(GameState state);
std::string_view ToString(Direction direction);
std::string_view ToString(CrashType type);
std::string_view ToString(PropType type);
std::string_view ToString(FindSeparating separating);

}  // namespace Tessera
