/*
 * Keeps checked references to enabled colliders and answers a point query by scanning them all for
 * the lowest z.
 */
#include "runtime/input/physics_2d.h"

#include "runtime/core/game_object.h"
#include "runtime/input/box_collider_2d.h"

#include <algorithm>

namespace rt {

namespace {

bool InMask(int layer, uint32_t mask) {
  // Layers outside 0 to 31 have no bit, so only the full mask accepts them.
  if (mask == Physics2D::kAllLayers) return true;
  return layer >= 0 && layer < 32 && (mask & (1u << static_cast<unsigned>(layer))) != 0;
}

}  // namespace

BoxCollider2D* Physics2D::OverlapPoint(Vec2 world, uint32_t layerMask) {
  return App::Current().Get<Physics2D>().Overlap(world, layerMask);
}

BoxCollider2D* Physics2D::Overlap(Vec2 world, uint32_t layerMask) {
  // Must come first: the loop uses Get without a null check.
  std::erase_if(colliders_, [](const Ref<BoxCollider2D>& ref) { return !ref.IsValid(); });
  BoxCollider2D* best = nullptr;
  float bestZ = 0;
  for (const Ref<BoxCollider2D>& ref : colliders_) {
    BoxCollider2D* collider = ref.Get();
    if (!collider->isActiveAndEnabled() || !InMask(collider->gameObject().layer(), layerMask)) continue;
    if (!collider->OverlapPoint(world)) continue;
    const float z = collider->transform().position().z;
    // The <= lets a later collider win a tie.
    if (best == nullptr || z <= bestZ) {
      best = collider;
      bestZ = z;
    }
  }
  return best;
}

void Physics2D::Add(BoxCollider2D& collider) {
  // Prevents duplicates and moves a collider added again to the end, where it wins ties.
  Remove(collider);
  colliders_.emplace_back(&collider);
}

void Physics2D::Remove(BoxCollider2D& collider) {
  const Ref<BoxCollider2D> target(&collider);
  std::erase(colliders_, target);
}

}  // namespace rt
