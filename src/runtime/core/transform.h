// Position, rotation and scale of a GameObject relative to its parent. The world matrix is derived on
// demand and cached behind a dirty flag that changes of this transform or any ancestor raise.
#pragma once

#include "runtime/core/math.h"

namespace rt {

class GameObject;

class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(&owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject& gameObject() const { return *owner_; }
  Transform* parent() const;

  // Local space, relative to the parent. Rotation in degrees about the view axis.
  Vec3 localPosition() const { return localPosition_; }
  float localRotation() const { return localRotation_; }
  Vec3 localScale() const { return localScale_; }
  void SetLocalPosition(Vec3 position);
  void SetLocalRotation(float degrees);
  void SetLocalScale(Vec3 scale);

  // World space. z adds up along the hierarchy unscaled; it never affects drawing order by itself.
  Vec3 position() const;
  float rotation() const;
  Vec3 lossyScale() const;
  void SetPosition(Vec3 world);
  void SetRotation(float worldDegrees);

  const Matrix2D& localToWorld() const;
  Matrix2D worldToLocal() const { return localToWorld().Inverse(); }
  Vec2 TransformPoint(Vec2 local) const { return localToWorld().TransformPoint(local); }
  Vec2 InverseTransformPoint(Vec2 world) const { return worldToLocal().TransformPoint(world); }

  // Copies the local values of another transform (Instantiate).
  void CopyLocalFrom(const Transform& other);
  // Marks this and every descendant for recomputation; the hierarchy calls it on reparenting.
  void MarkDirty() const;

 private:
  float worldZ() const;

  GameObject* owner_;
  Vec3 localPosition_{};
  float localRotation_ = 0;
  Vec3 localScale_{1, 1, 1};
  mutable Matrix2D world_{};
  mutable bool dirty_ = true;
};

}  // namespace rt
