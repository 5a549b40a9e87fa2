// The animations an item plays by name (Item::PlayAnimation). Unknown names play nothing.
#pragma once

#include <string_view>

namespace Tessera {

// Gathers the texts that select an item's animation, so that callers share one spelling; a
// mistyped literal would play nothing, while a mistyped constant does not compile.
struct AnimationName {
  static constexpr std::string_view CHANGE_TO_SUDOKU = "ChangeToSudoku";
  static constexpr std::string_view CHANGE_TO_STRIPE = "ChangeToStripe";
  // The text has a lower-case "to", unlike its neighbours, so use the constant and do not retype
  // it.
  static constexpr std::string_view CHANGE_TO_COLORFUL = "ChangetoColorful";
  static constexpr std::string_view CHANGE_TO_VIRUS = "ChangeToVirus";
  static constexpr std::string_view MOVE_TO_UP = "MoveToUp";
  static constexpr std::string_view MOVE_TO_DOWN = "MoveToDown";
  static constexpr std::string_view MOVE_TO_LEFT = "MoveToLeft";
  static constexpr std::string_view MOVE_TO_RIGHT = "MoveToRight";
  static constexpr std::string_view MOVE_TO_SQUARE = "MoveToSquare";
  static constexpr std::string_view SHOW_TIPS = "ShowTips";
  static constexpr std::string_view SHOW = "Show";
  static constexpr std::string_view BE_BOOM_AWAY = "BE_BOOM_AWAY";
};

}  // namespace Tessera
