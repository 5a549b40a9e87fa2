/*
 * Starts a game's counters from its level: number, moves and the count of each target.
 */
#include "engine/game_data.h"

namespace Tessera {

GameData::GameData(const LevelData& data) : level(data.level), remainStep(data.moves) {
  targetCount.reserve(data.targetList.size());
  for (const CollectData& target : data.targetList) targetCount.push_back(target.count);
}

}  // namespace Tessera
