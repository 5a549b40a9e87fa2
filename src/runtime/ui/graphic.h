// Base of the UI elements that draw (Image, Text). A graphic covers its RectTransform's rect; with
// raycastTarget set it catches the pointer there, for itself and the handlers above it.
#pragma once

#include "runtime/core/component.h"
#include "runtime/core/math.h"

namespace rt {

class RectTransform;

class Graphic : public Component {
 public:
  Color color = Color::White();
  bool raycastTarget = true;

  // The element's rect; every graphic in the scene has one (added on Awake).
  RectTransform* rectTransform() const;
  // Whether a world point on its canvas's plane falls on this graphic.
  bool Raycast(Vec2 world) const;

 protected:
  Graphic() = default;
  Graphic(const Graphic&) = default;
  void Awake() override;
};

}  // namespace rt
