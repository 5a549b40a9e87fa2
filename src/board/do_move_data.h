// The push of the "BE_BOOM_AWAY" animation: a direction and how hard.
#pragma once

#include "runtime/core/math.h"

namespace Tessera {

struct DoMoveData {
  rt::Vec3 dir{};
  float strength = 0;
};

}  // namespace Tessera
