/*
 * Tests world points by bringing them into the box's local space, and keeps the collider
 * registered with Physics2D between OnEnable and OnDisable.
 */
#include "runtime/input/box_collider_2d.h"

#include "runtime/core/app.h"
#include "runtime/core/game_object.h"
#include "runtime/input/physics_2d.h"

#include <cmath>

namespace rt {

bool BoxCollider2D::OverlapPoint(Vec2 world) const {
  const Matrix2D& toWorld = transform().localToWorld();
  // A zero determinant leaves no inverse to bring the point into local space.
  if (toWorld.a * toWorld.d - toWorld.b * toWorld.c == 0) return false;
  const Vec2 local = toWorld.Inverse().TransformPoint(world) - offset;
  return std::abs(local.x) <= std::abs(size.x) / 2 && std::abs(local.y) <= std::abs(size.y) / 2;
}

void BoxCollider2D::OnEnable() { App::Current().Get<Physics2D>().Add(*this); }

void BoxCollider2D::OnDisable() {
  if (Physics2D* physics = App::Current().Find<Physics2D>()) physics->Remove(*this);
}

}  // namespace rt
