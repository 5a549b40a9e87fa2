/*
 * Turns drags, wheel turns and leftover velocity into changes of the content's anchoredPosition.
 * While a drag lasts, LateUpdate estimates velocity_ from how far the content moved; afterwards it
 * spends that velocity or springs the content back. CalculateOffset supplies the correction at the
 * edges for dragging, wheel and LateUpdate alike, from boxes that ViewBounds and ContentBounds
 * give in the viewport's space. The state kept from the previous LateUpdate serves both the drag
 * velocity and the decision to raise onValueChanged.
 */
#include "runtime/ui/scroll_rect.h"

#include "runtime/core/game_object.h"
#include "runtime/time/time.h"
#include "runtime/ui/canvas.h"
#include "runtime/ui/rect_transform.h"
#include "runtime/ui/rect_transform_utility.h"

#include <algorithm>
#include <cmath>

namespace rt {

namespace {

float& At(Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }
float At(const Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }

// Resistance felt when dragging content past its edge: the further, the stiffer, never beyond the view.
float RubberDelta(float overStretching, float viewSize) {
  // Written so that a NaN size also returns 0, ahead of the division. Being 100 units past the
  // edge of a view of 200 gives 1 - 1/1.275, about 0.216, so the content shows about 43 units past
  // it.
  if (!(viewSize > 0)) return 0;
  const float magnitude = (1 - 1 / ((std::abs(overStretching) * 0.55f / viewSize) + 1)) * viewSize;
  return overStretching < 0 ? -magnitude : magnitude;
}

// A critically damped spring towards `target`, reaching it in about `smoothTime` seconds.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2 / smoothTime;
  const float x = omega * dt;
  // Approximates exp(-x): a smoothTime of 0.1 and a dt of 0.02 give x = 0.4 and a decay of about
  // 0.67. It stays below 1 for a positive x, however long the frame.
  const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target;
  const float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * decay;
  float output = target + (change + temp) * decay;
  // Both sides are true when it came from below and ended above the target, both false when it
  // came from above and ended at or below it.
  if ((target - current > 0) == (output > target)) {  // overshot
    output = target;
    velocity = 0;
  }
  return output;
}

}  // namespace

RectTransform* ScrollRect::content() const { return content_.Get(gameObject()); }
void ScrollRect::SetContent(RectTransform* content) { content_.Set(gameObject(), content); }

RectTransform* ScrollRect::viewport() const {
  if (RectTransform* set = viewport_.Get(gameObject())) return set;
  return gameObject().GetComponent<RectTransform>();
}
void ScrollRect::SetViewport(RectTransform* viewport) { viewport_.Set(gameObject(), viewport); }

void ScrollRect::Awake() { RectTransform::Require(gameObject()); }

void ScrollRect::OnDisable() {
  dragging_ = false;
  velocity_ = {};
}

ScrollRect::Bounds ScrollRect::ViewBounds() const {
  const RectTransform* view = viewport();
  if (view == nullptr) return {};
  const Rect r = view->rect();
  return {{r.x, r.y}, {r.xMax(), r.yMax()}};
}

ScrollRect::Bounds ScrollRect::ContentBounds() const {
  const RectTransform* box = content();
  const RectTransform* view = viewport();
  if (box == nullptr || view == nullptr) return {};
  Bounds bounds{};
  bool first = true;
  // The corners go through world space, so scaled or rotated content still gives an axis-aligned
  // box. The first corner seeds it, as starting from zero would always include the origin.
  for (const Vec2 corner : box->GetWorldCorners()) {
    const Vec2 local = view->transform().InverseTransformPoint(corner);
    bounds.min = first ? local : Vec2{std::min(bounds.min.x, local.x), std::min(bounds.min.y, local.y)};
    bounds.max = first ? local : Vec2{std::max(bounds.max.x, local.x), std::max(bounds.max.y, local.y)};
    first = false;
  }
  const Vec2 viewSize = ViewBounds().size();
  Vec2 size = bounds.size();
  Vec2 center = (bounds.min + bounds.max) / 2;
  for (int axis = 0; axis < 2; ++axis) {
    const float excess = At(viewSize, axis) - At(size, axis);
    if (excess > 0) {
      // Grows the box away from the pivot: content 60 high in a view of 100 with pivot y 1 has an
      // excess of 40, so the centre drops by 20 and the top edge stays where it was.
      At(center, axis) -= excess * (At(box->pivot(), axis) - 0.5f);
      At(size, axis) = At(viewSize, axis);
    }
  }
  return {center - size / 2, center + size / 2};
}

Vec2 ScrollRect::CalculateOffset(Vec2 delta) const {
  Vec2 offset{};
  if (movementType == MovementType::Unrestricted) return offset;
  const Bounds view = ViewBounds();
  Bounds box = ContentBounds();
  box.min += delta;
  box.max += delta;
  if (horizontal) {
    // Left edges first: content that is too narrow keeps to the left.
    const float toMin = view.min.x - box.min.x;
    const float toMax = view.max.x - box.max.x;
    // A view starting at 0 and a box starting at 20 give -20, the move that closes the gap. The
    // small tolerance keeps rounding errors from counting as a gap.
    if (toMin < -0.001f) {
      offset.x = toMin;
    } else if (toMax > 0.001f) {
      offset.x = toMax;
    }
  }
  if (vertical) {
    // Top edges first: content that is too short keeps to the top.
    const float toMin = view.min.y - box.min.y;
    const float toMax = view.max.y - box.max.y;
    if (toMax > 0.001f) {
      offset.y = toMax;
    } else if (toMin < -0.001f) {
      offset.y = toMin;
    }
  }
  return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vec2 position) {
  RectTransform* box = content();
  if (box == nullptr) return;
  const Vec2 current = box->anchoredPosition();
  if (!horizontal) position.x = current.x;
  if (!vertical) position.y = current.y;
  if (position != current) box->SetAnchoredPosition(position);
}

float ScrollRect::NormalizedPosition(int axis) const {
  const Bounds view = ViewBounds();
  const Bounds box = ContentBounds();
  const float hidden = At(box.size(), axis) - At(view.size(), axis);
  if (hidden <= 0.0001f) return At(view.min, axis) > At(box.min, axis) ? 1.0f : 0.0f;
  // A box of 300 in a view of 100 hides 200; starting 50 before the view gives 0.25.
  return (At(view.min, axis) - At(box.min, axis)) / hidden;
}

void ScrollRect::SetNormalizedPosition(Vec2 position) {
  SetNormalizedPosition(position.x, 0);
  SetNormalizedPosition(position.y, 1);
}

void ScrollRect::SetNormalizedPosition(float value, int axis) {
  RectTransform* box = content();
  if (box == nullptr || !std::isfinite(value)) return;
  const Bounds view = ViewBounds();
  const Bounds bounds = ContentBounds();
  const float hidden = At(bounds.size(), axis) - At(view.size(), axis);
  // The inverse of NormalizedPosition: 0.25 of 200 hidden units puts the box's start 50 before the
  // view's.
  const float wantedMin = At(view.min, axis) - value * hidden;
  Vec2 anchored = box->anchoredPosition();
  const float moved = At(anchored, axis) + wantedMin - At(bounds.min, axis);
  if (std::abs(At(anchored, axis) - moved) > 0.01f) {
    At(anchored, axis) = moved;
    box->SetAnchoredPosition(anchored);
    // Otherwise leftover inertia would carry the content on from the position just set.
    At(velocity_, axis) = 0;
  }
}

std::optional<Vec2> ScrollRect::PointerInViewport(const PointerEventData& data) const {
  const RectTransform* view = viewport();
  if (view == nullptr) return std::nullopt;
  const Canvas* canvas = gameObject().GetComponentInParent<Canvas>();
  const Camera* camera = canvas != nullptr ? canvas->eventCamera() : nullptr;
  return RectTransformUtility::ScreenPointToLocalPointInRectangle(*view, data.position, camera);
}

bool ScrollRect::HandlesPointerEvent(PointerEventType type) const {
  return type == PointerEventType::InitializePotentialDrag || type == PointerEventType::BeginDrag ||
         type == PointerEventType::Drag || type == PointerEventType::EndDrag || type == PointerEventType::Scroll;
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) { velocity_ = {}; }

void ScrollRect::OnBeginDrag(PointerEventData& data) {
  const RectTransform* box = content();
  const std::optional<Vec2> local = PointerInViewport(data);
  if (!isActiveAndEnabled() || box == nullptr || !local) return;
  pointerStartLocal_ = *local;
  contentStartPosition_ = box->anchoredPosition();
  dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& data) {
  const RectTransform* box = content();
  const std::optional<Vec2> local = PointerInViewport(data);
  if (!dragging_ || !isActiveAndEnabled() || box == nullptr || !local) return;
  // Counted from where the drag began rather than added up event by event, so the content lines up
  // with the pointer again after being held at an edge.
  Vec2 position = contentStartPosition_ + (*local - pointerStartLocal_);
  const Vec2 offset = CalculateOffset(position - box->anchoredPosition());
  position += offset;
  // The position now sits at the edge; taking off the damped part of the offset lets it go past
  // again, by less than the pointer did.
  if (movementType == MovementType::Elastic) {
    const Vec2 viewSize = ViewBounds().size();
    if (offset.x != 0) position.x -= RubberDelta(offset.x, viewSize.x);
    if (offset.y != 0) position.y -= RubberDelta(offset.y, viewSize.y);
  }
  SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollRect::OnScroll(PointerEventData& data) {
  const RectTransform* box = content();
  if (!isActiveAndEnabled() || box == nullptr || dragging_) return;
  const Vec2 wheel = data.scrollDelta;
  // Turning the wheel towards the player goes on through the content: down a vertical list, along a
  // horizontal one; a list that scrolls one way only takes either wheel axis.
  Vec2 delta{-wheel.x, -wheel.y};
  if (vertical && !horizontal) {
    delta = {0, std::abs(wheel.x) > std::abs(wheel.y) ? wheel.x : -wheel.y};
  } else if (horizontal && !vertical) {
    delta = {std::abs(wheel.y) > std::abs(wheel.x) ? wheel.y : -wheel.x, 0};
  }
  Vec2 position = box->anchoredPosition() + delta * scrollSensitivity;
  // Elastic content is held at the edges here too, so a wheel turn does not stretch it.
  if (movementType == MovementType::Clamped || movementType == MovementType::Elastic) {
    position += CalculateOffset(position - box->anchoredPosition());
  }
  velocity_ = {};
  SetContentAnchoredPosition(position);
}

void ScrollRect::LateUpdate() {
  RectTransform* box = content();
  if (box == nullptr) return;
  const float dt = Time::unscaledDeltaTime();
  // A frame without elapsed time moves nothing and skips the division by dt, but changes made
  // elsewhere are still announced below.
  if (dt > 0) {
    const Vec2 offset = CalculateOffset({});
    if (!dragging_ && (offset != Vec2{} || velocity_ != Vec2{})) {
      Vec2 position = box->anchoredPosition();
      for (int axis = 0; axis < 2; ++axis) {
        float& speed = At(velocity_, axis);
        if (movementType == MovementType::Elastic && At(offset, axis) != 0) {
          At(position, axis) =
              SmoothDamp(At(position, axis), At(position, axis) + At(offset, axis), speed, elasticity, dt);
          if (std::abs(speed) < 1) speed = 0;
        } else if (inertia) {
          // Raising to the power dt makes the slowdown independent of the frame rate: at 0.135,
          // two frames of half a second keep about 0.367 each, together 0.135.
          speed *= std::pow(decelerationRate, dt);
          if (std::abs(speed) < 1) speed = 0;
          At(position, axis) += speed * dt;
        } else {
          speed = 0;
        }
      }
      if (movementType == MovementType::Clamped)
        position += CalculateOffset(position - box->anchoredPosition());
      SetContentAnchoredPosition(position);
    }
    if (dragging_ && inertia && hasPrevious_) {
      // previousPosition_ still holds the place from the last run here. Blending in 10 * dt of the
      // measured speed, 20% at a dt of 0.02, leaves a smoothed velocity for the release.
      const Vec2 dragVelocity = (box->anchoredPosition() - previousPosition_) / dt;
      velocity_ = Lerp(velocity_, dragVelocity, std::min(1.0f, dt * 10));
    }
  }
  const Bounds view = ViewBounds();
  const Bounds bounds = ContentBounds();
  const Vec2 position = box->anchoredPosition();
  const bool changed =
      !hasPrevious_ || view != previousView_ || bounds != previousContent_ || position != previousPosition_;
  const bool announce = hasPrevious_ && changed;
  hasPrevious_ = true;
  previousView_ = view;
  previousContent_ = bounds;
  previousPosition_ = position;
  // Comes last, after the state is stored: a listener may move the content, which the next run
  // then sees as a new change, or destroy this object.
  if (announce) onValueChanged.Invoke(normalizedPosition());
}

}  // namespace rt
