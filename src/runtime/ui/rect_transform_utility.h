// Conversions between screen pixels (origin bottom-left), world points and points in a UI element's
// rect. `camera` is the camera that shows the canvas (Canvas::eventCamera) or, for a world point of
// the board, the main camera; null means screen space: world points are screen pixels (overlay).
#pragma once

#include "runtime/core/math.h"

#include <optional>

namespace rt {

class Camera;
class RectTransform;

class RectTransformUtility {
 public:
  // The screen pixel of a world point.
  static Vec2 WorldToScreenPoint(const Camera* camera, Vec3 world);
  // The world point on the camera's plane under a screen pixel.
  static Vec2 ScreenToWorldPoint(const Camera* camera, Vec2 screen);
  // The point under a screen pixel in the rect's local space (its pivot is the origin); none when the
  // element is squashed to nothing.
  static std::optional<Vec2> ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vec2 screen,
                                                                const Camera* camera);
  static bool RectangleContainsScreenPoint(const RectTransform& rect, Vec2 screen, const Camera* camera);
};

}  // namespace rt
