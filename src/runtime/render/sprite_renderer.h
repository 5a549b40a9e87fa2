// Draws one sprite at its object's transform. Data only: a drawing backend reads these fields.
// Order: sorting layer first, then sortingOrder, then the position in the hierarchy (see draw_list.h).
#pragma once

#include "runtime/core/component.h"
#include "runtime/core/math.h"
#include "runtime/render/sprite.h"

#include <string>

namespace rt {

// How a renderer relates to the sprite masks whose range covers it.
enum class SpriteMaskInteraction { None, VisibleInsideMask, VisibleOutsideMask };

class SpriteRenderer : public ComponentOf<SpriteRenderer> {
 public:
  SpritePtr sprite;
  int sortingOrder = 0;
  std::string sortingLayerName = "Default";
  Color color = Color::White();
  bool flipX = false;
  bool flipY = false;
  SpriteMaskInteraction maskInteraction = SpriteMaskInteraction::None;

  // The sprite's rectangle in world space (the axis-aligned box around the transformed corners);
  // an empty rectangle at the object's position when there is no sprite.
  Rect bounds() const;
};

}  // namespace rt
