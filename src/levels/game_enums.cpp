/*
 * Turns enumeration values into their names with one switch per type. The returned views point at
 * string literals, so they stay valid for the whole run and callers may keep them. The switches
 * have no default label, which lets a compiler warn when a new value lacks its case.
 */
#include "levels/game_enums.h"

namespace Tessera {

std::string_view ToString(GameState state) {
  switch (state) {
    case GameState::NONE: return "NONE";
    case GameState::PLAYING: return "PLAYING";
    case GameState::PAUSE: return "PAUSE";
    case GameState::SWITCHING: return "SWITCHING";
    case GameState::FALLING: return "FALLING";
    case GameState::MATCHING: return "MATCHING";
    case GameState::DESTROYING: return "DESTROYING";
    case GameState::RESWITCHING: return "RESWITCHING";
    case GameState::TWEENING: return "TWEENING";
    case GameState::OVER: return "OVER";
    // Spelled in mixed case like the enumerator, so code comparing these texts must match the case
    // exactly.
    case GameState::Win: return "Win";
    case GameState::UPDATE: return "UPDATE";
    case GameState::HOME_PAGE: return "HOME_PAGE";
    case GameState::LEVEL_PAGE: return "LEVEL_PAGE";
    case GameState::GAME_LEVEL_PAGE: return "GAME_LEVEL_PAGE";
  }
  // Reached by a number that no case names, such as 15 cast to GameState; without this return the
  // function would run off its end, which is undefined behaviour.
  return "";
}

// A cell with no direction gives "NONE", so an empty text means an unknown value, not a missing
// direction.
std::string_view ToString(Direction direction) {
  switch (direction) {
    case Direction::NONE: return "NONE";
    case Direction::UP: return "UP";
    case Direction::DOWN: return "DOWN";
    case Direction::LEFT: return "LEFT";
    case Direction::RIGHT: return "RIGHT";
    case Direction::LEFT_UP: return "LEFT_UP";
    case Direction::LEFT_DOWN: return "LEFT_DOWN";
    case Direction::RIGHT_UP: return "RIGHT_UP";
    case Direction::RIGHT_DOWN: return "RIGHT_DOWN";
  }
  return "";
}

std::string_view ToString(CrashType type) {
  switch (type) {
    case CrashType::NONE: return "NONE";
    case CrashType::MATCH: return "MATCH";
    case CrashType::STRIPE: return "STRIPE";
    case CrashType::COLORFUL: return "COLORFUL";
    case CrashType::SUDOKU: return "SUDOKU";
    case CrashType::STRIPE_AND_STRIPE: return "STRIPE_AND_STRIPE";
    case CrashType::STRIPE_AND_SUDOKU: return "STRIPE_AND_SUDOKU";
    case CrashType::SUDOKU_AND_SUDOKU: return "SUDOKU_AND_SUDOKU";
    case CrashType::COLOR_AND_COLOR: return "COLOR_AND_COLOR";
    case CrashType::HAMMER: return "HAMMER";
  }
  return "";
}

// Renaming a text here changes the preference key built from it, so a count stored under
// "HAMMERcount" would no longer be found.
std::string_view ToString(PropType type) {
  switch (type) {
    case PropType::NONE: return "NONE";
    case PropType::HAMMER: return "HAMMER";
    case PropType::CROSS: return "CROSS";
    case PropType::COLORFUL: return "COLORFUL";
  }
  return "";
}

std::string_view ToString(FindSeparating separating) {
  switch (separating) {
    case FindSeparating::NONE: return "NONE";
    case FindSeparating::HORIZONTAL: return "HORIZONTAL";
    case FindSeparating::VERTICAL: return "VERTICAL";
  }
  return "";
}

}  // namespace Tessera
