// Clips the renderers that ask for it (SpriteRenderer::maskInteraction) to the opaque part of a sprite.
// Without a custom range it affects every renderer; with one, those whose sorting order lies in
// (backSortingOrder, frontSortingOrder] on the mask's own sorting layer.
#pragma once

#include "runtime/core/component.h"
#include "runtime/core/math.h"
#include "runtime/render/sprite.h"

#include <string>

namespace rt {

class SpriteRenderer;

class SpriteMask : public ComponentOf<SpriteMask> {
 public:
  SpritePtr sprite;
  // Pixels with alpha (0–1) at or below this do not mask.
  float alphaCutoff = 0.2f;
  bool isCustomRangeActive = false;
  std::string sortingLayerName = "Default";
  int backSortingOrder = 0;
  int frontSortingOrder = 0;

  // Whether this mask's range covers the renderer (ignores the renderer's interaction setting).
  bool Covers(const SpriteRenderer& renderer) const;
  // Whether a world point lies on the mask's shape: an opaque pixel of a texture sprite, or inside
  // the bounds of a resource sprite (its pixels are not loaded headless). False without a sprite.
  bool ContainsPoint(Vec2 world) const;
};

}  // namespace rt
