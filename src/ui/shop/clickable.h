// A button the player can press or not, and looks it: an unclickable one is greyed.
#pragma once

#include "runtime/core/math.h"
#include "runtime/ui/button.h"
#include "runtime/ui/graphic.h"

namespace Bramble::UI {

inline void SetClickable(rt::Button* button, bool clickable) {
  if (button == nullptr) return;
  button->interactable = clickable;
  if (rt::Graphic* face = button->targetGraphic()) {
    face->color = clickable ? rt::Color::White() : rt::Color{0.5f, 0.5f, 0.55f, 0.75f};
  }
}

}  // namespace Bramble::UI
