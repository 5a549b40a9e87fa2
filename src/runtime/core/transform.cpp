/*
 * Derives world values from local ones, caching each world matrix until this transform or one
 * above it changes. Computing a matrix first computes the parent's, so a clean transform has clean
 * ancestors; this is what lets MarkDirty stop at one already dirty. Setters must go through
 * MarkDirty, or descendants keep old matrices.
 */
#include "runtime/core/transform.h"

#include "runtime/core/game_object.h"

namespace rt {

Transform* Transform::parent() const {
  GameObject* parentObject = owner_->parent();
  return parentObject != nullptr ? &parentObject->transform() : nullptr;
}

void Transform::SetLocalPosition(Vec3 position) {
  localPosition_ = position;
  MarkDirty();
}

void Transform::SetLocalRotation(float degrees) {
  localRotation_ = degrees;
  MarkDirty();
}

void Transform::SetLocalScale(Vec3 scale) {
  localScale_ = scale;
  MarkDirty();
}

void Transform::MarkDirty() const {
  if (dirty_) return;  // descendants of a dirty transform are dirty already
  dirty_ = true;
  for (const auto& child : owner_->children()) child->transform().MarkDirty();
}

const Matrix2D& Transform::localToWorld() const {
  if (dirty_) {
    const Matrix2D local =
        Matrix2D::TRS(localPosition_.xy(), localRotation_, {localScale_.x, localScale_.y});
    const Transform* up = parent();
    world_ = up != nullptr ? up->localToWorld() * local : local;
    dirty_ = false;
  }
  return world_;
}

float Transform::worldZ() const {
  const Transform* up = parent();
  return localPosition_.z + (up != nullptr ? up->worldZ() : 0.0f);
}

Vec3 Transform::position() const {
  const Matrix2D& m = localToWorld();
  return {m.tx, m.ty, worldZ()};
}

float Transform::rotation() const { return localToWorld().RotationDegrees(); }

Vec3 Transform::lossyScale() const {
  const Vec2 scale = localToWorld().Scale();
  return {scale.x, scale.y, localScale_.z};
}

void Transform::SetPosition(Vec3 world) {
  const Transform* up = parent();
  if (up == nullptr) {
    SetLocalPosition(world);
    return;
  }
  const Vec2 local = up->InverseTransformPoint(world.xy());
  // World z is a plain sum: for world z 5 under a parent at 2, local z becomes 3.
  SetLocalPosition({local.x, local.y, world.z - up->worldZ()});
}

void Transform::SetRotation(float worldDegrees) {
  const Transform* up = parent();
  // With the parent at 30 degrees, a world rotation of 90 is stored as 60.
  SetLocalRotation(up != nullptr ? worldDegrees - up->rotation() : worldDegrees);
}

void Transform::CopyLocalFrom(const Transform& other) {
  localPosition_ = other.localPosition_;
  localRotation_ = other.localRotation_;
  localScale_ = other.localScale_;
  // Lowered first, or MarkDirty would return at once on a transform already dirty and not visit
  // the children.
  dirty_ = false;
  MarkDirty();
}

}  // namespace rt
