// Clipping viewports: the descendants of a masked element show, and take the pointer, only inside
// its rect (a scroll list's viewport). Mask may hide its own graphic; RectMask2D has none. Both clip
// to the axis-aligned world box of the element's rect.
#pragma once

#include "runtime/core/component.h"

namespace rt {

class Mask final : public ComponentOf<Mask> {
 public:
  bool showMaskGraphic = true;

 protected:
  void Awake() override;
};

class RectMask2D final : public ComponentOf<RectMask2D> {
 protected:
  void Awake() override;
};

}  // namespace rt
