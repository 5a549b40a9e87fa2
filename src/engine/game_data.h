// The counters of one game, made new for every game from its level.
#pragma once

#include <cstdint>
#include <vector>

#include "levels/level_data.h"

namespace Tessera {

struct GameData {
  int32_t level = 0;
  int32_t totalScore = 0;
  int32_t remainStep = 0;    // moves left
  int32_t currentCombo = 0;  // cascade multiplier of the squares' scoring
  int32_t matchCombo = 0;    // matches since the engine last entered PLAYING
  std::vector<int32_t> targetCount;  // per collect target, in the level's order

  explicit GameData(const LevelData& data);
};

}  // namespace Tessera
