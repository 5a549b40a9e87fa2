// Draws a polyline through world points (the lightning of the colourful piece is one). Data only: a
// drawing backend reads these fields. The picture, when there is one, is stretched once along the
// whole line and across its width; without one the line is a band of its colour.
// Order: with the sprites and particles, by sorting layer, sortingOrder and hierarchy (see draw_list.h).
#pragma once

#include "runtime/core/component.h"
#include "runtime/core/math.h"
#include "runtime/render/sprite.h"

#include <string>
#include <vector>

namespace rt {

class LineRenderer : public ComponentOf<LineRenderer> {
 public:
  std::vector<Vec3> positions;  // world units, in drawing order
  float width = 0.1f;           // world units
  Color color = Color::White();
  SpritePtr sprite;  // along x: its left edge at the first point
  std::string sortingLayerName = "Default";
  int sortingOrder = 0;
};

}  // namespace rt
