// One step of a piece's coming fall: the square it reaches, when, and whether through a warp gate.
#pragma once

#include <cstdint>

#include "runtime/core/object.h"

namespace Tessera {

class Square;

class FallInfo {
 public:
  FallInfo(int32_t step, Square* target, bool IsDoor);

  // The fall step (in cell moves from the start of the fall) at which the piece reaches Target.
  int32_t Step() const { return step_; }
  // Null once the square is gone.
  Square* Target() const;
  bool IsDoor() const { return isDoor_; }
  bool Active() const { return Target() != nullptr; }

 private:
  int32_t step_;
  rt::Ref<Square> target_;
  bool isDoor_;
};

}  // namespace Tessera
