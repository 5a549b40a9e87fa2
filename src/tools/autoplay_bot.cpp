/*
 * Chooses the next move for a bot from the level as it stands. Choose lists the legal swaps, and
 * the random bot draws one of them; the other two copy the level into a PlannerBoard and take the
 * swap with the highest worth, the planner after first considering a hammer. The worth functions
 * only score trial swaps on that board, while Choose itself changes the bot's random source and
 * hammersAtLastTry_.
 */
#include "tools/autoplay_bot.h"

#include <algorithm>

#include "board/square.h"
#include "engine/level_manager.h"
#include "progress/prop_manager.h"
#include "tools/autoplay_worth.h"
#include "tools/planner_play.h"

namespace Tessera::Tools {
namespace {

// Boosters are kept for the last moves, where a swap may no longer reach the goal.
constexpr int32_t kBoosterMoves = 2;

// The larger row index of the two cells counts, so a swap between rows 3 and 4 earns 4 *
// kWorthPerRow.
int32_t LowerRows(const BotSwap& swap) { return kWorthPerRow * std::max(swap.from.row, swap.to.row); }

// The best swap the board leaves, as greedy would see it.
int32_t BestNextWorth(const PlannerBoard& board) {
  // Starting at 0 means that a board with no swap left adds nothing, and that a negative worth is
  // never passed on.
  int32_t best = 0;
  for (const BotSwap& swap : PlannedSwaps(board)) best = std::max(best, SwapWorth(board, swap));
  return best;
}

// The first of the best in scanning order, so that equal swaps are chosen the same way every game.
template <typename Worth>
const BotSwap& Best(const std::vector<BotSwap>& swaps, Worth worth) {
  // `swaps` must not be empty, since front() has no element to give then; Choose returns before
  // this for an empty list.
  const BotSwap* best = &swaps.front();
  int32_t bestWorth = worth(*best);
  for (const BotSwap& swap : swaps) {
    const int32_t value = worth(swap);
    if (value > bestWorth) {
      best = &swap;
      bestWorth = value;
    }
  }
  return *best;
}

}  // namespace

std::optional<BotKind> BotNamed(std::string_view name) {
  if (name == "random") return BotKind::Random;
  if (name == "greedy") return BotKind::Greedy;
  if (name == "planner") return BotKind::Planner;
  return std::nullopt;
}

int32_t SwapWorth(const PlannerBoard& board, const BotSwap& swap) {
  return TrySwap(board, swap, false).worth + LowerRows(swap);
}

int32_t PlannedWorth(const PlannerBoard& board, const BotSwap& swap, int32_t movesLeft) {
  const PlannedMove move = TrySwap(board, swap, true);
  // Doubling this move gives the next one half the weight without fractions: worth 30 now and 20
  // next makes 80, which beats 35 now and nothing next, 70.
  const int32_t now = 2 * (move.worth + LowerRows(swap));
  return movesLeft > 1 ? now + BestNextWorth(move.after) : now;
}

std::optional<BotSwap> BoosterToFinish(const LevelManager& level, const PlannerBoard& board) {
  if (!level.gameData || !level.data || level.gameData->remainStep > kBoosterMoves) return std::nullopt;
  int32_t open = 0;
  // Each goal is clipped at 0 so that one overfilled cannot hide another still open: remaining
  // counts of -1 and 2 leave 2 open, which needs at least 2 hammers.
  for (const int32_t remaining : level.gameData->targetCount) open += std::max(remaining, 0);
  const int32_t hammers = PropManager::GetPropCount(PropType::HAMMER);
  if (open == 0 || open > hammers) return std::nullopt;
  for (int32_t row = board.rows() - 1; row >= 0; --row) {
    for (int32_t col = 0; col < board.cols(); ++col) {
      const Square* square = level.GetSquare(row, col);
      if (board.At(row, col).goal && square != nullptr && square->Interactable() && !square->HasUnDestoryItem()) {
        // A booster has one cell, so `from` and `to` are the same.
        return BotSwap{{row, col}, {row, col}, false, PropType::HAMMER};
      }
    }
  }
  return std::nullopt;
}

std::optional<BotSwap> Bot::Choose(const LevelManager& level) {
  const std::vector<BotSwap> swaps = LegalSwaps(level);
  if (kind_ == BotKind::Random) {
    if (swaps.empty()) return TutorialSwap();
    return swaps[static_cast<size_t>(random_.Range(0, static_cast<int>(swaps.size())))];
  }
  const PlannerBoard board = PlannerBoard::Of(level);
  if (kind_ == BotKind::Planner) {
    // A booster that was not taken (its button hidden, the cell refused) is not tried again.
    const int32_t hammers = PropManager::GetPropCount(PropType::HAMMER);
    if (hammers != hammersAtLastTry_) {
      if (auto booster = BoosterToFinish(level, board)) {
        hammersAtLastTry_ = hammers;
        return booster;
      }
    }
  }
  if (swaps.empty()) return TutorialSwap();
  if (kind_ == BotKind::Greedy) return Best(swaps, [&](const BotSwap& swap) { return SwapWorth(board, swap); });
  // Without game data one move is assumed, which leaves the look ahead out of PlannedWorth.
  const int32_t movesLeft = level.gameData ? level.gameData->remainStep : 1;
  return Best(swaps, [&](const BotSwap& swap) { return PlannedWorth(board, swap, movesLeft); });
}

}  // namespace Tessera::Tools
