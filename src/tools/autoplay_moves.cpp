/*
 * Finds the swaps a bot may make on the current board. LegalSwaps tries the engine's own line and
 * special patterns at each cell, so the bots follow the same matching rules as the game.
 * TutorialSwap reads the running tutorial step instead, and serves the bot when the scan finds
 * nothing.
 */
#include "tools/autoplay_moves.h"

#include <algorithm>

#include "board/square.h"
#include "engine/ai.h"
#include "engine/ai_patterns.h"
#include "engine/level_guide_manager.h"
#include "engine/level_manager.h"

namespace Tessera::Tools {
namespace {

// Direction does not matter: (2,3) to (2,4) is the same swap as (2,4) to (2,3).
bool SamePair(const BotSwap& a, const Square& first, const Square& second) {
  const auto is = [](BoardCell cell, const Square& square) {
    return cell.row == square.row() && cell.col == square.col();
  };
  return (is(a.from, first) && is(a.to, second)) || (is(a.from, second) && is(a.to, first));
}

}  // namespace

std::vector<BotSwap> LegalSwaps(const LevelManager& level) {
  const AI& ai = AI::Instance();
  std::vector<BotSwap> swaps;
  const auto add = [&swaps](const Square& moving, const Square& into, bool special) {
    // A tutorial step leaves only its own squares to touch.
    if (!moving.Interactable() || !into.Interactable()) return;
    // Several patterns can find one swap; the first finding stands, with its direction and special
    // flag. Duplicates would also make the random bot favour that swap.
    const bool known = std::any_of(swaps.begin(), swaps.end(),
                                   [&](const BotSwap& swap) { return SamePair(swap, moving, into); });
    if (!known) swaps.push_back({{moving.row(), moving.col()}, {into.row(), into.col()}, special});
  };
  // The fixed scanning order matters: both bots rely on it to repeat their choices for a seed.
  for (int32_t row = 0; row < level.maxRows(); ++row) {
    for (int32_t col = 0; col < level.maxCols(); ++col) {
      for (const LinePattern& pattern : LinePatterns()) {
        const auto [here, moving, match1, match2] = PatternSquares(ai, row, col, pattern);
        if (ai.CheckSquaresMatch(here, moving, match1, match2)) add(*moving, *here, false);
      }
      for (const SpecialPattern& pattern : SpecialPatterns()) {
        const Square* first = ai.GetSquare(row + pattern.first.row, col + pattern.first.col);
        const Square* second = ai.GetSquare(row + pattern.second.row, col + pattern.second.col);
        if (ai.CheckSpecialMatch(first, second)) add(*second, *first, true);
      }
    }
  }
  return swaps;
}

std::optional<BotSwap> TutorialSwap() {
  const LevelGuideManager* guide = LevelGuideManager::Instance();
  if (guide == nullptr || !guide->guideing()) return std::nullopt;
  const auto& steps = guide->guideDataList();
  // A negative index becomes a huge value in the cast, so the bounds check below rejects it too.
  const auto current = static_cast<size_t>(guide->current());
  if (current >= steps.size() || steps[current].inputPoints.size() < 2) return std::nullopt;
  const Point& from = steps[current].inputPoints[0];
  const Point& to = steps[current].inputPoints[1];
  // In these points x is the row and y the column.
  return BotSwap{{from.x, from.y}, {to.x, to.y}};
}

}  // namespace Tessera::Tools
