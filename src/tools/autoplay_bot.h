// The players of `tessera-cli autoplay`. Both are deterministic for a seed: the same seed (and so the
// same game) gives the same swaps.
#pragma once

#include <cstdint>
#include <optional>
#include <random>
#include <string_view>
#include <vector>

#include "tools/autoplay_moves.h"

namespace Tessera {
class LevelManager;
}

namespace Tessera::Tools {

enum class BotKind {
  Random,  // any legal swap
  Greedy,  // the swap worth most: specials and combinations, goals, blockers, lower rows first
};

// The bot of that name ("random" or "greedy").
std::optional<BotKind> BotNamed(std::string_view name);

class Bot {
 public:
  Bot(BotKind kind, uint32_t seed) : kind_(kind), random_(seed) {}

  // The swap to make on the board as it stands; empty when there is none.
  std::optional<BotSwap> Choose(const LevelManager& level);

 private:
  BotKind kind_;
  std::mt19937 random_;
};

// What the greedy bot makes of a swap: higher is better.
int32_t SwapWorth(const LevelManager& level, const BotSwap& swap);

}  // namespace Tessera::Tools
