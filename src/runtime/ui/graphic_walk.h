// The graphics of a root canvas in draw order, with what the canvas groups and masks above each make
// of it. The pointer raycast and the drawing backend both walk it.
#pragma once

#include "runtime/core/math.h"

#include <functional>

namespace rt {

class Canvas;
class Graphic;

struct GraphicVisit {
  Graphic& graphic;
  const Canvas& canvas;  // the root canvas
  float alpha;           // the canvas groups' alpha product
  bool interactable;
  bool blocksRaycasts;
  bool clipped;   // a mask above it limits it to clipRect
  Rect clipRect;  // world space, axis-aligned
};

// Visits the enabled graphics of active objects under a root canvas, parents before children and
// earlier siblings first: later visits are drawn on top. Transient: the visit is valid during the call.
void WalkGraphics(const Canvas& root, const std::function<void(const GraphicVisit&)>& visit);

}  // namespace rt
