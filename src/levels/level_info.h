// Carries a loaded level to the pre-level gift page before the game starts, with the level's
// place on the map: 48 levels per map page.
#pragma once

#include <cstdint>

#include "levels/level_data.h"

namespace Tessera {

struct LevelInfo {
  static constexpr int32_t LEVELS_PER_PAGE = 48;

  LevelData data;
  int32_t small_level = 0;  // 1 ... 48: the level's place on its map page
  int32_t big_level = 0;    // the zero-based map page

  LevelInfo() = default;
  LevelInfo(LevelData data, int32_t small_level, int32_t big_level);
  // Places the level by its own number ("level").
  explicit LevelInfo(LevelData data);

  // level mod 48, with 48 in place of 0.
  static int32_t SmallLevelOf(int32_t level);
  // (level - 1) / 48, integer division.
  static int32_t BigLevelOf(int32_t level);
};

}  // namespace Tessera
