// What a level file and the item catalogue may hold. Past a limit the file is refused with a
// problem naming the field, so the game never builds a board it cannot show, play or bring to rest.
#pragma once

#include <cstddef>
#include <cstdint>

namespace Tessera::LevelLimits {

inline constexpr int32_t kLargestLevelNumber = 99999;
inline constexpr int32_t kMostMoves = 999;
inline constexpr int32_t kLargestStarScore = 1'000'000'000;
// The camera and the HUD fit nine by nine; taller boards also cascade without end, each fall
// lining up new pieces along the whole column.
inline constexpr int32_t kMostRows = 9;
inline constexpr int32_t kMostCols = 9;
inline constexpr int32_t kFewestColours = 2;
inline constexpr int32_t kMostColours = 6;
// Hits, layers or turns of one item.
inline constexpr int32_t kMostHits = 999;
inline constexpr int32_t kMostPerGoal = 9999;
// Goals, generation tables, generator cells, edges, roads, gates, exits and tutorial steps.
inline constexpr size_t kMostListEntries = 4 * kMostRows * kMostCols;
// The largest level file (its nesting is bounded by kDeepestNesting, json_fields.h).
inline constexpr size_t kLargestFileBytes = 1024 * 1024;

}  // namespace Tessera::LevelLimits
