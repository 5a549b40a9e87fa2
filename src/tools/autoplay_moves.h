// The swaps a player can make on the board as it stands: two neighbours whose squares allow the swap
// and that make a line, or that are a combination of specials or the colourful piece. Only squares the
// player may touch count (a tutorial step allows only its own).
#pragma once

#include <optional>
#include <vector>

#include "levels/game_enums.h"
#include "tools/run_script.h"

namespace Tessera {
class LevelManager;
}

namespace Tessera::Tools {

struct BotSwap {
  BoardCell from;  // touched first: for a line, the piece that moves into it
  BoardCell to;
  bool special = false;  // a combination of specials rather than a line
  PropType booster = PropType::NONE;  // a booster used on `from` instead of a swap
};

// Every such swap once, in the move finder's scanning order.
std::vector<BotSwap> LegalSwaps(const LevelManager& level);

// While a tutorial step shows, its own two cells, whether or not they make a line: a player left
// with nothing else to touch tries them, and a swap that makes no line ends the tutorial.
std::optional<BotSwap> TutorialSwap();

}  // namespace Tessera::Tools
