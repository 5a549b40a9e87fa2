// The players of `tessera-cli autoplay`. All are deterministic for a seed: the same seed (and so the
// same game) gives the same moves, on every machine (their draws go through the game's own source).
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "runtime/core/random.h"
#include "tools/autoplay_moves.h"
#include "tools/planner_board.h"

namespace Tessera {
class LevelManager;
}

namespace Tessera::Tools {

enum class BotKind {
  Random,   // any legal swap
  Greedy,   // the swap worth most now: specials and combinations, goals, blockers, lower rows first
  Planner,  // as greedy, with the falls and the best swap after it counted, and boosters near the end
};

// The bot of that name ("random", "greedy" or "planner").
std::optional<BotKind> BotNamed(std::string_view name);

class Bot {
 public:
  Bot(BotKind kind, uint32_t seed) : kind_(kind), random_(seed) {}

  // The move to make on the board as it stands (a swap, or a booster on a cell); empty when there is none.
  std::optional<BotSwap> Choose(const LevelManager& level);

 private:
  BotKind kind_;
  rt::Random random_;
  int32_t hammersAtLastTry_ = -1;  // the hammers held when the planner last chose one
};

// What the greedy bot makes of a swap on the board: higher is better.
int32_t SwapWorth(const PlannerBoard& board, const BotSwap& swap);

// What the planner makes of it: the swap with the falls after it, and half the best swap it leaves
// when `movesLeft` allows another.
int32_t PlannedWorth(const PlannerBoard& board, const BotSwap& swap, int32_t movesLeft);

// The booster the planner uses now, when few moves are left and the boosters held can finish a goal
// that the swaps may not: a hammer on a cell that counts for it.
std::optional<BotSwap> BoosterToFinish(const LevelManager& level, const PlannerBoard& board);

}  // namespace Tessera::Tools
