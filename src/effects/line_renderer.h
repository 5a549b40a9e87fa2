// A polyline in world space: the lightning of the colourful piece is drawn with one. Data only: a
// drawing backend reads the points, width, colour and sorting.
#pragma once

#include <string>
#include <vector>

#include "runtime/core/component.h"
#include "runtime/core/math.h"

namespace Tessera {

class LineRenderer : public rt::ComponentOf<LineRenderer> {
 public:
  std::vector<rt::Vec3> positions;  // world units, in drawing order
  float width = 0.1f;               // world units
  rt::Color color = rt::Color::White();
  std::string sortingLayerName = "Default";
  int sortingOrder = 0;
};

}  // namespace Tessera
