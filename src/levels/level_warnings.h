// What a valid level can still get wrong in play: pieces of colours that never fall, goals nothing
// can give, countdowns without a picture for their count, roads that never move or lose what they
// carry. The level loads and plays; these are for the designer (`tessera-cli lint` prints them).
#pragma once

#include <cstddef>
#include <optional>

#include "levels/data_problem.h"
#include "levels/level_data.h"

namespace Tessera {

// What the checks need to know beyond the level itself.
struct LevelWarningFacts {
  // How many count pictures the countdown piece has (it shows counts 0 ... pictures - 1); none
  // when its template could not be read, and then counts are not checked.
  std::optional<size_t> countdownPictures;
};

// The warnings of a level that passed validation, each at the JSON path it is about.
DataProblems FindLevelWarnings(const LevelData& level, const LevelWarningFacts& facts);

}  // namespace Tessera
