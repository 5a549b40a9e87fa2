// The root of a UI tree: where its elements appear on the screen.
//
// A root canvas (one with no canvas above it) sizes its rect to the screen, divided by the scale
// factor of its CanvasScaler, and places itself every frame: an overlay canvas lives in screen space
// (one world unit is one screen pixel, origin bottom-left); a camera canvas stands in front of its
// camera, planeDistance ahead, scaled so that it fills the camera's view (a canvas that carries its
// camera as a descendant keeps its place: the camera is expected at its local x, y 0). A camera canvas
// without a camera behaves as an overlay. A canvas below another is an ordinary element of its root's
// tree. A new canvas is fitted by the next canvas pass, once its settings are in place.
//
// The canvas pass fits every root canvas each time, but walks a canvas's tree only when something
// the walk would change has changed: the canvas's size, an element entering the tree, activated in it
// or moved into it, a rect removed from it, a grid whose children, settings or rect are not as it last
// laid them out. Rect changes themselves lay the descendants out at once (rect_transform.h).
//
// Canvases draw, and take pointer hits, in this order (later on top): camera canvases by their
// camera's depth, then overlays; then by sortingOrder; then by their place in the hierarchy.
#pragma once

#include "runtime/core/component.h"
#include "runtime/core/math.h"
#include "runtime/core/object.h"
#include "runtime/render/camera.h"

#include <utility>

namespace rt {

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera };

class Canvas final : public ComponentOf<Canvas> {
 public:
  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
  Ref<Camera> worldCamera;
  float planeDistance = 100;  // world units in front of the camera
  int sortingOrder = 0;

  bool isRootCanvas() const;
  // This canvas or the topmost canvas above it.
  const Canvas& rootCanvas() const;
  // The camera that shows the root canvas: null for an overlay (or a camera canvas without camera).
  Camera* eventCamera() const;
  // Screen pixels per canvas unit: the root's CanvasScaler, 1 without one.
  float scaleFactor() const;
  // The screen pixels the root canvas covers: the whole screen, or its camera's viewport.
  Rect pixelRect() const;

  // Screen pixels ↔ points of the root canvas's world plane.
  Vec2 ScreenToWorldPoint(Vec2 screen) const;
  Vec2 WorldToScreenPoint(Vec2 world) const;

  // Sizes and places a root canvas for the current screen; the canvas pass does it every frame.
  void FitToScreen();
  // Lays out every canvas of the current App now, changed or not.
  static void ForceUpdateCanvases();

  // The root canvas `element` shows in (the topmost enabled canvas on it or above it), or null.
  static Canvas* RootOf(const GameObject& element);
  // The tree of the root canvas `element` shows in is laid out again at the next canvas pass; an
  // element outside any canvas asks nothing.
  static void MarkLayoutChanged(const GameObject& element);
  // Whether the tree changed since the canvas pass last laid it out; taking it clears it.
  bool TakeLayoutChanged() { return std::exchange(layoutChanged_, false); }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool layoutChanged_ = true;  // a new canvas (or a copy) has never been laid out
};

}  // namespace rt
