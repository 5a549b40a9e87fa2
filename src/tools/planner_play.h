// A swap tried on the planner's copy of the board: the lines it makes by the game's own match rules (or
// the combination of two specials), everything they clear with the specials they set off, the special
// they leave behind, and what the falls after them bring.
#pragma once

#include <cstdint>
#include <vector>

#include "tools/autoplay_moves.h"
#include "tools/planner_board.h"

namespace Tessera::Tools {

struct PlannedMove {
  int32_t worth = 0;  // 0 for a swap that makes nothing
  PlannerBoard after;
};

// With `cascades`, the lines the falls make count too (and the board is left settled).
PlannedMove TrySwap(const PlannerBoard& board, const BotSwap& swap, bool cascades);

// The swaps the copy allows that make a line or a combination, in scanning order.
std::vector<BotSwap> PlannedSwaps(const PlannerBoard& board);

}  // namespace Tessera::Tools
