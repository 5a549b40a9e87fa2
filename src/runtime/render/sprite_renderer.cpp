/*
 * Computes the world-space box of a sprite from its local bounds and its object's transform.
 */
#include "runtime/render/sprite_renderer.h"

#include "runtime/core/game_object.h"

#include <algorithm>

namespace rt {

Rect SpriteRenderer::bounds() const {
  const Matrix2D& world = transform().localToWorld();
  if (sprite == nullptr) return {world.tx, world.ty, 0, 0};
  const Rect local = sprite->localBounds();
  // All four corners are needed because rotation can make any of them the extreme: a unit square
  // turned by 45 degrees needs a box about 1.41 wide.
  const Vec2 corners[] = {world.TransformPoint({local.x, local.y}), world.TransformPoint({local.xMax(), local.y}),
                          world.TransformPoint({local.x, local.yMax()}),
                          world.TransformPoint({local.xMax(), local.yMax()})};
  Vec2 low = corners[0];
  Vec2 high = corners[0];
  for (const Vec2& corner : corners) {
    low = {std::min(low.x, corner.x), std::min(low.y, corner.y)};
    high = {std::max(high.x, corner.x), std::max(high.y, corner.y)};
  }
  return {low.x, low.y, high.x - low.x, high.y - low.y};
}

}  // namespace rt
