// A rectangle that point queries can hit (the board's squares carry one). It is found by
// Physics2D::OverlapPoint while it is enabled and its object is active in the scene.
#pragma once

#include "runtime/core/component.h"
#include "runtime/core/math.h"

namespace rt {

class BoxCollider2D : public ComponentOf<BoxCollider2D> {
 public:
  // Local units, centred on the object's origin plus offset; the transform's rotation and scale apply.
  Vec2 size{1, 1};
  Vec2 offset{};

  // Whether a world point lies inside the box (edges included). A transform that squashes the box
  // to nothing contains no point.
  bool OverlapPoint(Vec2 world) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace rt
