/*
 * Works out a level's map page and its place there from its number.
 */
#include "levels/level_info.h"

#include <utility>

namespace Tessera {

LevelInfo::LevelInfo(LevelData data, int32_t small_level, int32_t big_level)
    : data(std::move(data)), small_level(small_level), big_level(big_level) {}

LevelInfo::LevelInfo(LevelData levelData)
    : LevelInfo(std::move(levelData), 0, 0) {
  small_level = SmallLevelOf(data.level);
  big_level = BigLevelOf(data.level);
}

int32_t LevelInfo::SmallLevelOf(int32_t level) {
  // Level 48 leaves 0 and becomes place 48, level 49 leaves 1; BigLevelOf subtracts 1 first so
  // that 48 stays on page 0 and 49 opens page 1.
  const int32_t small = level % LEVELS_PER_PAGE;
  return small == 0 ? LEVELS_PER_PAGE : small;
}

int32_t LevelInfo::BigLevelOf(int32_t level) {
  // In 64 bits: level - 1 overflows for the smallest 32-bit level.
  return static_cast<int32_t>((static_cast<int64_t>(level) - 1) / LEVELS_PER_PAGE);
}

}  // namespace Tessera
