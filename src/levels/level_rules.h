// The board rules a level must keep beyond the JSON types of its values (see ValidateLevel).
#pragma once

#include <cstdint>
#include <optional>

#include "levels/data_problem.h"
#include "levels/item_catalogue.h"
#include "levels/level_data.h"
#include "levels/level_limits.h"

namespace Tessera {

// Appends the broken rules of `level` to `problems`. A place that already has a problem (a value
// of the wrong type, a missing list) is not reported again.
void CheckLevelRules(const LevelData& level, const ItemDataMap& catalogue, std::optional<int32_t> fileNumber,
                     DataProblems& problems);

}  // namespace Tessera
