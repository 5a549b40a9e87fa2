// What the autoplay bots make of the board: the worth of a line, a special or a combination, and of
// reaching a goal piece or a blocker. One scale for both bots, so their choices compare.
#pragma once

#include <cstdint>

#include "engine/match_type.h"

namespace Tessera {
class LevelManager;
class Item;
struct BaseItemData;
}  // namespace Tessera

namespace Tessera::Tools {

// A goal or a blocker reached counts less than a special, more than a line.
inline constexpr int32_t kWorthCombination = 90;
inline constexpr int32_t kWorthSpecialCleared = 15;
inline constexpr int32_t kWorthGoalPiece = 12;
inline constexpr int32_t kWorthBlocker = 8;
inline constexpr int32_t kWorthPerRow = 1;  // lower rows first: their matches move more of the board

// The worth of what a match of that type makes: a line, a stripe, a bomb or a colourful piece.
int32_t WorthOfMatch(MatchType type);

// Whether destroying `item` counts for a goal that is still open.
bool AdvancesGoal(const LevelManager& level, const BaseItemData* item);

// `asBlocker` for an item that is there, and more when it counts for an open goal.
int32_t WorthOfItem(const LevelManager& level, const Item* item, int32_t asBlocker);

}  // namespace Tessera::Tools
