// A UI scene driven like a player would: an overlay canvas scaled to the reference 480 × 800, and
// taps and drags fed through the input service, one frame per step.
#pragma once

#include "runtime/core/app.h"
#include "runtime/core/game_object.h"
#include "runtime/input/input.h"
#include "runtime/ui/button.h"
#include "runtime/ui/canvas.h"
#include "runtime/ui/canvas_scaler.h"
#include "runtime/ui/image.h"
#include "runtime/ui/rect_transform.h"

namespace rt::testing {

struct UiScene {
  App app;
  Input& input = app.Get<Input>();
  GameObject& root = app.scene().CreateObject("UIRoot");
  Canvas& canvas = root.AddComponent<Canvas>();
  CanvasScaler& scaler = root.AddComponent<CanvasScaler>();

  // An element with an image, anchored at its parent's centre; size and position in canvas units.
  static GameObject& AddImage(GameObject& parent, const char* name, Vec2 anchored, Vec2 size) {
    GameObject& object = parent.AddChild(name);
    object.AddComponent<Image>();
    RectTransform& rect = *object.GetComponent<RectTransform>();
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(anchored);
    return object;
  }
  // A button that counts its clicks.
  static Button& AddButton(GameObject& parent, const char* name, Vec2 anchored, Vec2 size, int& clicks) {
    Button& button = AddImage(parent, name, anchored, size).AddComponent<Button>();
    button.onClick.AddListener([&clicks] { ++clicks; });
    return button;
  }

  // Screen pixel of a canvas point given relative to the canvas centre (scale 1 on 480 × 800).
  static Vec2 Screen(Vec2 fromCentre) { return Vec2{240, 400} + fromCentre; }

  void Tap(Vec2 screen) {
    input.FeedPointerDown(screen);
    input.FeedPointerUp(screen);
    app.StepFrames(1);
  }
  // Press, move in even steps one frame each, release at the end (without moving further).
  void Drag(Vec2 from, Vec2 to, int steps) {
    input.FeedPointerDown(from);
    app.StepFrames(1);
    for (int i = 1; i <= steps; ++i) {
      input.FeedPointerMove(Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)));
      app.StepFrames(1);
    }
    input.FeedPointerUp(to);
    app.StepFrames(1);
  }
};

}  // namespace rt::testing
