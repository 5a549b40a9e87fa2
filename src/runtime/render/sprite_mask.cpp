/*
 * Answers two separate questions about a mask: whether its range covers a renderer, and whether a
 * world point lies on its shape.
 */
#include "runtime/render/sprite_mask.h"

#include "runtime/core/game_object.h"
#include "runtime/render/sorting_layers.h"
#include "runtime/render/sprite_renderer.h"

namespace rt {

bool SpriteMask::Covers(const SpriteRenderer& renderer) const {
  if (!isCustomRangeActive) return true;
  if (SortingLayerIndex(renderer.sortingLayerName) != SortingLayerIndex(sortingLayerName)) return false;
  // With back 0 and front 5, orders 1 to 5 are covered and 0 is not, so adjoining ranges do not
  // overlap.
  return renderer.sortingOrder > backSortingOrder && renderer.sortingOrder <= frontSortingOrder;
}

bool SpriteMask::ContainsPoint(Vec2 world) const {
  if (sprite == nullptr) return false;
  const Vec2 local = transform().InverseTransformPoint(world);
  if (sprite->texture() == nullptr) return sprite->localBounds().Contains(local);
  return static_cast<float>(sprite->PixelAtLocalPoint(local).a) / 255.0f > alphaCutoff;
}

}  // namespace rt
