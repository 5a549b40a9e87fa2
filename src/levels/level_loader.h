// Loading a level by its number from the resources, checked before any board is built.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "levels/level_data.h"

namespace Tessera {

// "Levels/" + the number in decimal, e.g. "Levels/7".
std::string LevelResourcePath(int32_t level);

// Loads and checks "Levels/" + n against the item catalogue (Data::ItemDatas). None when the
// resource is missing (the resource layer logs it once) or the level has problems (each logged
// as an error "Levels/7: JSON-PATH: message"). No parsed level is kept: every call builds fresh
// records, so a restart never sees the item records a previous game wrote into.
std::optional<LevelData> LoadLevel(int32_t level);

}  // namespace Tessera
