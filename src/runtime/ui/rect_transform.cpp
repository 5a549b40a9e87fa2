/*
 * Works out an element's rect from its parent's and keeps the transform's local position in step
 * with it. Sync asks the parent for its rect, which syncs the parent first, so a read climbs the
 * chain of rects and changes spread back down through SyncChildren. parentRect_ and
 * anchorReference_ cache the last layout; code that measures against them calls Sync first, as
 * Change does before it alters anchors, pivot or size. Const reads such as rect() may therefore
 * move the element.
 */
#include "runtime/ui/rect_transform.h"

#include "runtime/core/game_object.h"
#include "runtime/ui/canvas.h"

#include <algorithm>

namespace rt {

namespace {

Vec2 Mul(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }

}  // namespace

// The layout cache is not copied, as the copy may land under another parent: it carries the
// source's anchoredPosition, which its first sync turns into a local position there. Reading that
// value syncs the source.
RectTransform::RectTransform(const RectTransform& other)
    : ComponentOf<RectTransform>(other),
      anchorMin_(other.anchorMin_),
      anchorMax_(other.anchorMax_),
      pivot_(other.pivot_),
      sizeDelta_(other.sizeDelta_),
      placement_(Placement::UseAnchoredPosition),
      pendingAnchoredPosition_(other.anchoredPosition()) {}

RectTransform& RectTransform::Require(GameObject& object) {
  if (RectTransform* existing = object.GetComponent<RectTransform>()) return *existing;
  return object.AddComponent<RectTransform>();
}

void RectTransform::OnEnable() { Canvas::MarkLayoutChanged(gameObject()); }
void RectTransform::OnDestroy() { Canvas::MarkLayoutChanged(gameObject()); }
void RectTransform::OnTransformParentChanged() { Canvas::MarkLayoutChanged(gameObject()); }

Rect RectTransform::ParentRect() const {
  const GameObject* parent = gameObject().parent();
  if (parent == nullptr) return {};
  const RectTransform* parentRect = parent->GetComponent<RectTransform>();
  return parentRect != nullptr ? parentRect->rect() : Rect{};
}

Vec2 RectTransform::SizeIn(const Rect& parentRect) const {
  const Vec2 span = Mul(anchorMax_ - anchorMin_, {parentRect.width, parentRect.height});
  return span + sizeDelta_;
}

// With a parent from x -100 to 100 and anchors 0.25 and 0.75, low is -50 and high 50; a pivot of
// 0.5 gives 0, a pivot of 0 gives -50.
Vec2 RectTransform::ReferencePointIn(const Rect& parentRect) const {
  const Vec2 origin{parentRect.x, parentRect.y};
  const Vec2 parentSize{parentRect.width, parentRect.height};
  const Vec2 low = origin + Mul(anchorMin_, parentSize);
  const Vec2 high = origin + Mul(anchorMax_, parentSize);
  return low + Mul(high - low, pivot_);
}

Rect RectTransform::LocalRectIn(const Rect& parentRect) const {
  const Vec2 size = SizeIn(parentRect);
  return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

void RectTransform::SetLocalXY(Vec2 position) const {
  Transform& t = transform();
  const Vec3 local = t.localPosition();
  if (local.x == position.x && local.y == position.y) return;
  t.SetLocalPosition({position.x, position.y, local.z});
}

void RectTransform::Sync() const {
  SyncWithin(ParentRect());  // may lay out the parent, and through it this element
}

void RectTransform::SyncWithin(const Rect& parentRect) const {
  GameObject* parent = gameObject().parent();
  const Ref<GameObject> parentRef(parent);
  const Rect before = LocalRectIn(parentRect_);
  const Vec2 reference = ReferencePointIn(parentRect);
  switch (placement_) {
    case Placement::KeepLocalPosition:
      break;
    case Placement::UseAnchoredPosition:
      SetLocalXY(reference + pendingAnchoredPosition_);
      break;
    case Placement::Placed:
      if (!(layoutParent_ == parentRef)) break;  // re-parented: SetParent chose the local position
      if (parentRect == parentRect_) return;
      // Keeps anchoredPosition: at local x 10, with the reference moving from 0 to 50, the element
      // goes to 60.
      SetLocalXY(transform().localPosition().xy() - anchorReference_ + reference);
      break;
  }
  const bool first = placement_ != Placement::Placed;
  // The cache is complete before the children sync, since each of them asks this element for its
  // rect again; that nested call must find it placed and return early instead of recursing.
  placement_ = Placement::Placed;
  layoutParent_ = parentRef;
  parentRect_ = parentRect;
  anchorReference_ = reference;
  // A parent rect that only shifts moves this element without changing its own rect, so the
  // children, being relative to it, are left alone.
  if (first || LocalRectIn(parentRect) != before) SyncChildren();
}

void RectTransform::SyncChildren() const {
  for (const auto& child : gameObject().children()) {
    if (const RectTransform* childRect = child->GetComponent<RectTransform>()) childRect->Sync();
  }
}

template <typename Mutate>
void RectTransform::Change(Mutate mutate) {
  // Brings the cache up to date with the current parent, otherwise the offset would be measured
  // from a stale reference. If new anchors then move the reference from 0 to -100, an element at
  // 10 goes to -90 and still reads back 10.
  Sync();
  const Vec2 anchored = transform().localPosition().xy() - anchorReference_;
  const Rect before = LocalRectIn(parentRect_);
  mutate();
  anchorReference_ = ReferencePointIn(parentRect_);
  SetLocalXY(anchorReference_ + anchored);
  if (LocalRectIn(parentRect_) != before) SyncChildren();
}

Vec2 RectTransform::anchoredPosition() const {
  Sync();
  return transform().localPosition().xy() - anchorReference_;
}

void RectTransform::SetAnchorMin(Vec2 anchor) { SetAnchors(anchor, anchorMax_); }
void RectTransform::SetAnchorMax(Vec2 anchor) { SetAnchors(anchorMin_, anchor); }

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
  if (min == anchorMin_ && max == anchorMax_) return;
  Change([&] {
    anchorMin_ = min;
    anchorMax_ = max;
  });
}

void RectTransform::SetPivot(Vec2 pivot) {
  if (pivot == pivot_) return;
  Change([&] { pivot_ = pivot; });
}

void RectTransform::SetSizeDelta(Vec2 sizeDelta) {
  if (sizeDelta == sizeDelta_) return;
  Change([&] { sizeDelta_ = sizeDelta; });
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
  Sync();
  SetLocalXY(anchorReference_ + position);
}

Vec2 RectTransform::offsetMin() const { return anchoredPosition() - Mul(sizeDelta_, pivot_); }

Vec2 RectTransform::offsetMax() const { return anchoredPosition() + Mul(sizeDelta_, Vec2{1, 1} - pivot_); }

void RectTransform::SetOffsetMin(Vec2 offset) {
  const Vec2 shift = offset - offsetMin();
  const Vec2 anchored = anchoredPosition();
  SetSizeDelta(sizeDelta_ - shift);
  SetAnchoredPosition(anchored + Mul(shift, Vec2{1, 1} - pivot_));
}

void RectTransform::SetOffsetMax(Vec2 offset) {
  const Vec2 shift = offset - offsetMax();
  const Vec2 anchored = anchoredPosition();
  SetSizeDelta(sizeDelta_ + shift);
  SetAnchoredPosition(anchored + Mul(shift, pivot_));
}

void RectTransform::SetSizeWithCurrentAnchors(RectAxis axis, float size) {
  // parentRect_ must match the current parent before the span is taken; a span of 200 and a wanted
  // size of 150 give a delta of -50.
  Sync();
  const Vec2 span = Mul(anchorMax_ - anchorMin_, {parentRect_.width, parentRect_.height});
  Vec2 delta = sizeDelta_;
  if (axis == RectAxis::Horizontal) {
    delta.x = size - span.x;
  } else {
    delta.y = size - span.y;
  }
  SetSizeDelta(delta);
}

void RectTransform::StretchToParent() {
  SetAnchors({0, 0}, {1, 1});
  SetSizeDelta({0, 0});
  SetAnchoredPosition({0, 0});
}

Rect RectTransform::rect() const {
  Sync();
  return LocalRectIn(parentRect_);
}

Vec2 RectTransform::size() const {
  const Rect r = rect();
  return {r.width, r.height};
}

std::array<Vec2, 4> RectTransform::GetWorldCorners() const {
  // Fetched before the transform is used, because the sync inside may move the element.
  const Rect r = rect();
  const Transform& t = transform();
  return {t.TransformPoint({r.x, r.y}), t.TransformPoint({r.x, r.yMax()}),
          t.TransformPoint({r.xMax(), r.yMax()}), t.TransformPoint({r.xMax(), r.y})};
}

bool RectTransform::ContainsWorldPoint(Vec2 world) const {
  const Rect r = rect();
  const Matrix2D& toWorld = transform().localToWorld();
  // A zero determinant means the rect is flattened, and such a matrix has no inverse.
  if (toWorld.a * toWorld.d - toWorld.b * toWorld.c == 0) return false;
  const Vec2 local = toWorld.Inverse().TransformPoint(world);
  // Negative sizes flip the rect; test against its normalised extent.
  const float x0 = std::min(r.x, r.xMax()), x1 = std::max(r.x, r.xMax());
  const float y0 = std::min(r.y, r.yMax()), y1 = std::max(r.y, r.yMax());
  return local.x >= x0 && local.x <= x1 && local.y >= y0 && local.y <= y1;
}

}  // namespace rt
