/*
 * Finds the root of a canvas tree by walking up the parents, and fits that root to the screen or
 * to its camera's viewport. Camera, pixel rect and scale are worked out for the root alone, and
 * canvases below pass such questions up to it. Only enabled canvases count on the way up, so
 * enabling or disabling one can change which canvas is the root. The layoutChanged_ flag, set here
 * on a new size, on enabling and on request, tells the canvas pass to walk the tree again.
 */
#include "runtime/ui/canvas.h"

#include "runtime/core/app.h"
#include "runtime/core/game_object.h"
#include "runtime/input/input.h"
#include "runtime/ui/canvas_scaler.h"
#include "runtime/ui/canvas_system.h"
#include "runtime/ui/event_system.h"
#include "runtime/ui/rect_transform.h"
#include "runtime/ui/rect_transform_utility.h"

namespace rt {

namespace {

Canvas* EnabledCanvasOn(const GameObject& object) {
  for (Canvas* canvas : object.GetComponents<Canvas>()) {
    if (canvas->enabled()) return canvas;
  }
  return nullptr;
}

// What a root canvas shows through and covers; the rest of a tree asks its root.
Camera* CameraOfRoot(const Canvas& root) {
  // A null worldCamera gives the same answer as an overlay, which makes the canvas behave as one.
  return root.renderMode == RenderMode::ScreenSpaceCamera ? root.worldCamera.Get() : nullptr;
}

Rect PixelRectOfRoot(const Canvas& root) {
  const Vec2 screen = Input::Current().screenSize();
  const Camera* camera = CameraOfRoot(root);
  return camera != nullptr ? camera->PixelRect(screen) : Rect{0, 0, screen.x, screen.y};
}

// A disabled scaler counts as none, giving one canvas unit per pixel.
float ScaleOfRoot(const Canvas& root, const Rect& pixels) {
  const CanvasScaler* scaler = root.gameObject().GetComponent<CanvasScaler>();
  if (scaler == nullptr || !scaler->enabled()) return 1;
  return scaler->ScaleFor({pixels.width, pixels.height});
}

}  // namespace

// Looks only above: this canvas's own enabled state plays no part.
bool Canvas::isRootCanvas() const {
  for (const GameObject* node = gameObject().parent(); node != nullptr; node = node->parent()) {
    if (EnabledCanvasOn(*node) != nullptr) return false;
  }
  return true;
}

// The walk does not stop at the first canvas found; each higher one replaces it, so the topmost
// wins.
const Canvas& Canvas::rootCanvas() const {
  const Canvas* root = this;
  for (const GameObject* node = gameObject().parent(); node != nullptr; node = node->parent()) {
    if (const Canvas* above = EnabledCanvasOn(*node)) root = above;
  }
  return *root;
}

Camera* Canvas::eventCamera() const { return CameraOfRoot(rootCanvas()); }

Rect Canvas::pixelRect() const { return PixelRectOfRoot(rootCanvas()); }

float Canvas::scaleFactor() const {
  const Canvas& root = rootCanvas();
  return ScaleOfRoot(root, PixelRectOfRoot(root));
}

Vec2 Canvas::ScreenToWorldPoint(Vec2 screen) const {
  return RectTransformUtility::ScreenToWorldPoint(eventCamera(), screen);
}

Vec2 Canvas::WorldToScreenPoint(Vec2 world) const {
  return RectTransformUtility::WorldToScreenPoint(eventCamera(), {world.x, world.y, 0});
}

// With 1920×1080 pixels and a scale of 1.5 the rect becomes 1280×720 units. An overlay then gets
// world scale 1.5, covering 1920×1080 world units. With a camera of orthographicSize 5 the world
// scale is 1.5 × 10 / 1080, about 0.0139, and 720 units span the 10 world units the camera sees.
void Canvas::FitToScreen() {
  if (!isRootCanvas()) return;
  const Rect pixels = PixelRectOfRoot(*this);
  const float scale = ScaleOfRoot(*this, pixels);
  RectTransform& rect = RectTransform::Require(gameObject());
  // With both anchors on one point sizeDelta is the full size, whatever the parent's rect; the
  // centred pivot lets the position below be the middle of the screen or view.
  rect.SetAnchors({0, 0}, {0, 0});
  rect.SetPivot({0.5f, 0.5f});
  const Vec2 size = Vec2{pixels.width, pixels.height} / scale;
  // The rects below follow at once; the grids among them wait for the walk.
  if (rect.sizeDelta() != size) layoutChanged_ = true;
  rect.SetSizeDelta(size);

  Transform& t = transform();
  Vec3 position{pixels.center().x, pixels.center().y, t.position().z};
  float rotation = 0;
  float worldScale = scale;
  const Camera* camera = CameraOfRoot(*this);
  if (camera != nullptr) {
    const Vec3 eye = camera->transform().position();
    position = {eye.x, eye.y, eye.z + planeDistance};
    rotation = camera->transform().rotation();
    // A viewport of no height keeps the plain scale instead of dividing by zero.
    if (pixels.height > 0) worldScale = scale * (2 * camera->orthographicSize / pixels.height);
  }
  // A camera the canvas carries moves with it: following it would chase its own tail.
  const bool carriesCamera = camera != nullptr && camera->gameObject().IsChildOf(gameObject());
  // Written only on change: every write marks the whole canvas's world matrices dirty.
  if (!carriesCamera && t.position() != position) t.SetPosition(position);
  if (!carriesCamera && t.rotation() != rotation) t.SetRotation(rotation);
  const Transform* up = t.parent();
  const Vec3 parentScale = up != nullptr ? up->lossyScale() : Vec3{1, 1, 1};
  // Divides out the parent's scale, so the canvas ends at worldScale in the world: 1.5 under a
  // parent scaled by 2 gives 0.75. An axis the parent scales to 0 takes worldScale undivided.
  const Vec3 local{parentScale.x != 0 ? worldScale / parentScale.x : worldScale,
                   parentScale.y != 0 ? worldScale / parentScale.y : worldScale, 1};
  if (t.localScale() != local) t.SetLocalScale(local);
}

void Canvas::ForceUpdateCanvases() { CanvasSystem::Current().UpdateLayout(CanvasSystem::Walk::Every); }

// Unlike rootCanvas, this begins at the element itself, skips a disabled canvas there too, and
// gives null when no enabled canvas is found.
Canvas* Canvas::RootOf(const GameObject& element) {
  Canvas* root = nullptr;
  for (const GameObject* node = &element; node != nullptr; node = node->parent()) {
    if (Canvas* canvas = EnabledCanvasOn(*node)) root = canvas;
  }
  return root;
}

// Sets the flag on the root, since the pass lays out whole trees from there.
void Canvas::MarkLayoutChanged(const GameObject& element) {
  if (Canvas* root = RootOf(element)) root->layoutChanged_ = true;
}

void Canvas::Awake() { RectTransform::Require(gameObject()); }

void Canvas::OnEnable() {
  layoutChanged_ = true;  // it may have become the root of elements laid out under another canvas
  CanvasSystem::Current().Register(*this);
  App::Current().Get<EventSystem>();  // a scene with a canvas takes pointer events
}

void Canvas::OnDisable() {
  // Uses Find, not Get, so that disabling a canvas does not create a canvas system merely to
  // unregister from it.
  if (CanvasSystem* canvases = App::Current().Find<CanvasSystem>()) canvases->Unregister(*this);
}

}  // namespace rt
