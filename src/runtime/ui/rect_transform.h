// The rectangle of a UI element inside its parent's rectangle.
//
// Anchors are fractions of the parent's rect: equal anchors pin the element to a point, different ones
// stretch it with the parent. The pivot is the fraction of the element's own rect that sits at its
// local position. anchoredPosition is the pivot's offset from the anchor reference point (the point
// at pivot fraction inside the anchor rect); sizeDelta is the size minus the anchor span.
// Units are canvas units (reference pixels under a scaled canvas).
//
// The rect drives the transform: every setter moves the object's local position at once, and a
// change of size or pivot lays out the descendants that depend on it, so world positions of UI
// elements are always right. The transform's local position stays the truth for where the element
// is (tweens and SetParent may move it directly); anchoredPosition is read back from it. After a
// re-parent the element keeps the local position SetParent chose and its size follows the new parent;
// any read, or the canvas pass of each frame, notices the new parent.
// A copy (Instantiate) keeps anchoredPosition and size, wherever it is placed.
#pragma once

#include "runtime/core/component.h"
#include "runtime/core/math.h"
#include "runtime/core/object.h"

#include <array>

namespace rt {

class GameObject;

enum class RectAxis { Horizontal, Vertical };

class RectTransform final : public ComponentOf<RectTransform> {
 public:
  RectTransform() = default;
  RectTransform(const RectTransform& other);

  // The object's RectTransform, added when it has none.
  static RectTransform& Require(GameObject& object);

  Vec2 anchorMin() const { return anchorMin_; }
  Vec2 anchorMax() const { return anchorMax_; }
  Vec2 pivot() const { return pivot_; }
  Vec2 sizeDelta() const { return sizeDelta_; }
  Vec2 anchoredPosition() const;
  void SetAnchorMin(Vec2 anchor);
  void SetAnchorMax(Vec2 anchor);
  void SetAnchors(Vec2 min, Vec2 max);
  // The element keeps its anchoredPosition: the rect moves around the new pivot.
  void SetPivot(Vec2 pivot);
  void SetSizeDelta(Vec2 sizeDelta);
  void SetAnchoredPosition(Vec2 position);

  // Insets of the lower-left and upper-right corners from the anchor rect's corners.
  Vec2 offsetMin() const;
  Vec2 offsetMax() const;
  void SetOffsetMin(Vec2 offset);
  void SetOffsetMax(Vec2 offset);
  // The size along one axis becomes `size`, whatever the anchors.
  void SetSizeWithCurrentAnchors(RectAxis axis, float size);
  // Anchors (0,0)–(1,1), no insets: the element covers its parent.
  void StretchToParent();

  // The rect in the object's local space: its origin is the pivot.
  Rect rect() const;
  Vec2 size() const;
  // World corners: bottom-left, top-left, top-right, bottom-right.
  std::array<Vec2, 4> GetWorldCorners() const;
  // Whether a world point is inside the rect (rotation and scale applied; a flat rect holds none).
  bool ContainsWorldPoint(Vec2 world) const;

  // Lays this element out against its parent now (also done by every read).
  void ForceUpdate() const { Sync(); }
  // The same inside a pass from the canvas down that has just laid out the parent: `parentRect` is
  // the parent's rect (an empty one when the parent has none), so the chain above is not walked again.
  void ForceUpdateWithin(const Rect& parentRect) const { SyncWithin(parentRect); }
  // The rect as last laid out, for such a pass.
  Rect laidOutRect() const { return LocalRectIn(parentRect_); }

 protected:
  void Awake() override { Sync(); }
  // The canvas pass lays out what it has not seen yet: an element shown or moved under another
  // parent, and the children of a rect that goes.
  void OnEnable() override;
  void OnDestroy() override;
  void OnTransformParentChanged() override;

 private:
  enum class Placement : unsigned char { KeepLocalPosition, UseAnchoredPosition, Placed };

  Rect ParentRect() const;
  Vec2 SizeIn(const Rect& parentRect) const;
  Vec2 ReferencePointIn(const Rect& parentRect) const;
  Rect LocalRectIn(const Rect& parentRect) const;
  void SetLocalXY(Vec2 position) const;
  // Follows the parent: its identity and its rect.
  void Sync() const;
  void SyncWithin(const Rect& parentRect) const;
  void SyncChildren() const;
  // Applies a change of anchors, pivot or size, keeping anchoredPosition.
  template <typename Mutate>
  void Change(Mutate mutate);

  Vec2 anchorMin_{0.5f, 0.5f};
  Vec2 anchorMax_{0.5f, 0.5f};
  Vec2 pivot_{0.5f, 0.5f};
  Vec2 sizeDelta_{100, 100};

  // Layout cache: the parent and its rect this element was last placed against.
  mutable Placement placement_ = Placement::KeepLocalPosition;
  mutable Ref<GameObject> layoutParent_;
  mutable Rect parentRect_{};
  mutable Vec2 anchorReference_{};
  mutable Vec2 pendingAnchoredPosition_{};
};

}  // namespace rt
