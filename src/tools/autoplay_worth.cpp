/*
 * Puts numbers on matches and items, so that moves can be compared by adding up what they reach.
 */
#include "tools/autoplay_worth.h"

#include "board/item.h"
#include "engine/level_manager.h"

namespace Tessera::Tools {

int32_t WorthOfMatch(MatchType type) {
  switch (type) {
    case MatchType::LINE: return 10;
    case MatchType::ROW_STRIPE:
    case MatchType::COL_STRIPE: return 40;
    case MatchType::BOMB: return 50;
    case MatchType::COLORFUL: return 70;
    case MatchType::NONE: break;
  }
  return 0;
}

bool AdvancesGoal(const LevelManager& level, const BaseItemData* item) {
  if (item == nullptr || !level.data || !level.gameData) return false;
  const auto& goals = level.data->targetList;
  const auto& remaining = level.gameData->targetCount;
  // Goals and their remaining counts are matched by position; stopping at the shorter list keeps
  // both indexes in range.
  for (size_t i = 0; i < goals.size() && i < remaining.size(); ++i) {
    if (remaining[i] > 0 && goals[i].Counts(*item)) return true;
  }
  return false;
}

int32_t WorthOfItem(const LevelManager& level, const Item* item, int32_t asBlocker) {
  if (item == nullptr) return 0;
  // A blocker passed with kWorthBlocker that also advances a goal is worth 8 + 12 = 20.
  return asBlocker + (AdvancesGoal(level, item->baseData.get()) ? kWorthGoalPiece : 0);
}

}  // namespace Tessera::Tools
