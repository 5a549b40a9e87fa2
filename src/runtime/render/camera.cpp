/*
 * Finds the main camera and converts between world units and screen pixels. main() asks a cache
 * held by the App first and falls back to FindMain, a depth-first walk of the scene. The
 * conversions start from PixelRect, which scales the viewport to the screen; the two point
 * functions are inverses of each other while the pixel height and orthographicSize are positive.
 */
#include "runtime/render/camera.h"

#include "runtime/core/app.h"
#include "runtime/core/game_object.h"
#include "runtime/core/scene.h"

namespace rt {

namespace {

constexpr const char* kMainTag = "MainCamera";

// The main camera found last: the HUD asks for it for every goal piece a clear sends flying, and
// finding it walks the whole scene.
struct MainCameraCache : Service {
  Ref<Camera> found;
};

bool IsMain(const Camera& camera) { return camera.isActiveAndEnabled() && camera.gameObject().tag == kMainTag; }

Camera* FindMainIn(const GameObject& object) {
  if (!object.activeSelf()) return nullptr;
  if (object.tag == kMainTag) {
    for (Camera* camera : object.GetComponents<Camera>()) {
      if (camera->enabled()) return camera;
    }
  }
  for (const auto& child : object.children()) {
    if (Camera* found = FindMainIn(*child)) return found;
  }
  return nullptr;
}

Vec2 Rotate(Vec2 v, float degrees) {
  const float radians = degrees * kDegToRad;
  const float cs = std::cos(radians);
  const float sn = std::sin(radians);
  return {cs * v.x - sn * v.y, sn * v.x + cs * v.y};
}

}  // namespace

Camera* Camera::main() {
  App* app = App::TryCurrent();
  if (app == nullptr) return nullptr;
  MainCameraCache& cache = app->Get<MainCameraCache>();
  // The cached camera is checked again on each call, since it may have been disabled, deactivated
  // or retagged. When there is no main camera, every call walks the scene.
  if (Camera* known = cache.found.Get(); known != nullptr && IsMain(*known)) return known;
  cache.found = FindMain(app->scene());
  return cache.found.Get();
}

Camera* Camera::FindMain(const Scene& scene) {
  for (const auto& root : scene.roots()) {
    if (Camera* found = FindMainIn(*root)) return found;
  }
  return nullptr;
}

bool Camera::Sees(int layer) const {
  // The range test must come before the shift: shifting a 32-bit value by a negative count or by
  // 32 or more is undefined.
  return layer >= 0 && layer < 32 && (cullingMask & (1u << static_cast<unsigned>(layer))) != 0;
}

Rect Camera::PixelRect(Vec2 screenSize) const {
  return {viewport.x * screenSize.x, viewport.y * screenSize.y, viewport.width * screenSize.x,
          viewport.height * screenSize.y};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world, Vec2 screenSize) const {
  const Rect pixels = PixelRect(screenSize);
  // Written as a negated comparison so that NaN is caught along with zero and negative sizes,
  // before either is used as a divisor or scale.
  if (!(pixels.height > 0) || !(orthographicSize > 0)) return {pixels.x, pixels.y, world.z};
  // With orthographicSize 5 and 1000 pixels of height, one unit covers 1000 / 10 = 100 pixels.
  const float pixelsPerUnit = pixels.height / (2 * orthographicSize);
  // Turning the offset by the negative angle expresses it along the camera's own axes.
  const Vec2 relative = Rotate(world.xy() - transform().position().xy(), -transform().rotation());
  return {pixels.center().x + relative.x * pixelsPerUnit, pixels.center().y + relative.y * pixelsPerUnit, world.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen, Vec2 screenSize) const {
  const Rect pixels = PixelRect(screenSize);
  const Vec2 eye = transform().position().xy();
  if (!(pixels.height > 0) || !(orthographicSize > 0)) return {eye.x, eye.y, screen.z};
  const float unitsPerPixel = (2 * orthographicSize) / pixels.height;
  const Vec2 relative = (screen.xy() - pixels.center()) * unitsPerPixel;
  const Vec2 world = eye + Rotate(relative, transform().rotation());
  return {world.x, world.y, screen.z};
}

Rect Camera::ViewRect(Vec2 screenSize) const {
  const Rect pixels = PixelRect(screenSize);
  const float aspect = pixels.height > 0 ? pixels.width / pixels.height : 0;
  // The width follows the aspect: size 5 on 1600 by 800 pixels gives half extents of 10 and 5, a
  // view of 20 by 10.
  const Vec2 half{orthographicSize * aspect, orthographicSize};
  const Vec2 eye = transform().position().xy();
  return {eye.x - half.x, eye.y - half.y, 2 * half.x, 2 * half.y};
}

}  // namespace rt
