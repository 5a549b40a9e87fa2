/*
 * Converts points between screen pixels, world space and a rect's local space, using the current
 * input's screen size for the camera. Both rectangle queries first turn the pixel into a world
 * point, so they share one rule for a null camera: the pixel already is the world point.
 */
#include "runtime/ui/rect_transform_utility.h"

#include "runtime/input/input.h"
#include "runtime/render/camera.h"
#include "runtime/ui/rect_transform.h"

namespace rt {

Vec2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, Vec3 world) {
  if (camera == nullptr) return world.xy();
  return camera->WorldToScreenPoint(world, Input::Current().screenSize()).xy();
}

Vec2 RectTransformUtility::ScreenToWorldPoint(const Camera* camera, Vec2 screen) {
  if (camera == nullptr) return screen;
  return camera->ScreenToWorldPoint({screen.x, screen.y, 0}, Input::Current().screenSize()).xy();
}

std::optional<Vec2> RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect,
                                                                             Vec2 screen,
                                                                             const Camera* camera) {
  const Matrix2D& toWorld = rect.transform().localToWorld();
  // A scale of 0 on either axis makes this determinant zero, and no inverse exists: scale (0, 1)
  // gives 0 * 1 - 0 * 0.
  if (toWorld.a * toWorld.d - toWorld.b * toWorld.c == 0) return std::nullopt;
  return toWorld.Inverse().TransformPoint(ScreenToWorldPoint(camera, screen));
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, Vec2 screen,
                                                        const Camera* camera) {
  return rect.ContainsWorldPoint(ScreenToWorldPoint(camera, screen));
}

}  // namespace rt
