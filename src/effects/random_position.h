// Lets its object drift on slow sine waves, each axis with its own amplitude and a random phase.
// Decoration that screen and effect content may carry. The drift per frame is dt · sin(time + phase)
// · amplitude · dt, so it grows with the square of the frame time.
#pragma once

#include "runtime/core/component.h"

namespace Tessera {

class RandomPosition : public rt::ComponentOf<RandomPosition> {
 public:
  // Amplitudes.
  float x = 1;
  float y = 2;
  float z = 3;
  // Phases, drawn in [0, amplitude] before the first frame.
  float rangeX = 0;
  float rangeY = 0;
  float rangeZ = 0;

 protected:
  void Start() override;
  void Update() override;
};

}  // namespace Tessera
