// A won level as the match engine reports it: the level, the stars earned (1–3) and the score.
#pragma once

#include <cstdint>

namespace Tessera {

struct LevelCompleteData {
  int32_t level = 0;
  int32_t starCount = 0;
  int32_t score = 0;
};

}  // namespace Tessera
