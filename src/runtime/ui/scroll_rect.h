// A scroll area: dragging moves its content inside the viewport, with inertia after release and an
// elastic (or clamped) stop at the content's edges.
//
// The content is laid out in the viewport's space (a child of the viewport, as the templates build
// it): offsets measured in the viewport move the content's anchoredPosition unchanged. Velocity is in
// canvas units per second; movement runs on unscaled time, so it continues while the game is paused.
// normalizedPosition is 0–1 per axis: x 0 shows the content's left edge, y 0 its bottom edge.
#pragma once

#include "runtime/core/component.h"
#include "runtime/core/math.h"
#include "runtime/ui/multicast.h"
#include "runtime/ui/pointer_event.h"
#include "runtime/ui/tree_ref.h"

#include <optional>

namespace rt {

class RectTransform;

enum class MovementType { Unrestricted, Elastic, Clamped };

class ScrollRect : public ComponentOf<ScrollRect>, public PointerHandler {
 public:
  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  float elasticity = 0.1f;  // seconds the content takes to spring back inside
  bool inertia = true;
  float decelerationRate = 0.135f;  // share of the velocity kept after one second
  float scrollSensitivity = 40;     // canvas units the content moves per wheel notch
  // Raised with normalizedPosition in the frame the content or its bounds moved.
  Multicast<Vec2> onValueChanged;

  RectTransform* content() const;
  void SetContent(RectTransform* content);
  // The viewport; the scroll area's own rect when none is set.
  RectTransform* viewport() const;
  void SetViewport(RectTransform* viewport);

  Vec2 velocity() const { return velocity_; }
  void SetVelocity(Vec2 velocity) { velocity_ = velocity; }
  void StopMovement() { velocity_ = {}; }
  bool isDragging() const { return dragging_; }

  Vec2 normalizedPosition() const { return {NormalizedPosition(0), NormalizedPosition(1)}; }
  void SetNormalizedPosition(Vec2 position);
  float horizontalNormalizedPosition() const { return NormalizedPosition(0); }
  float verticalNormalizedPosition() const { return NormalizedPosition(1); }
  void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(value, 0); }
  void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(value, 1); }

  bool HandlesPointerEvent(PointerEventType type) const override;
  // Scroll areas derived for paging extend these and call them.
  void OnInitializePotentialDrag(PointerEventData& data) override;
  void OnBeginDrag(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;
  void OnEndDrag(PointerEventData& data) override;
  // A wheel notch moves the content scrollSensitivity units, never past its edges.
  void OnScroll(PointerEventData& data) override;

 protected:
  void Awake() override;
  void LateUpdate() override;
  void OnDisable() override;

 private:
  // Axis-aligned box in the viewport's local space.
  struct Bounds {
    Vec2 min;
    Vec2 max;
    Vec2 size() const { return max - min; }
    bool operator==(const Bounds&) const = default;
  };
  Bounds ViewBounds() const;
  // The content's box; content smaller than the view counts as view-sized, grown around its pivot.
  Bounds ContentBounds() const;
  // How far the content, moved by `delta`, must go back to sit inside the view (0 where it does).
  Vec2 CalculateOffset(Vec2 delta) const;
  void SetContentAnchoredPosition(Vec2 position);
  float NormalizedPosition(int axis) const;
  void SetNormalizedPosition(float value, int axis);
  std::optional<Vec2> PointerInViewport(const PointerEventData& data) const;

  TreeRef<RectTransform> content_;
  TreeRef<RectTransform> viewport_;
  Vec2 velocity_{};
  bool dragging_ = false;
  Vec2 pointerStartLocal_{};
  Vec2 contentStartPosition_{};
  bool hasPrevious_ = false;
  Vec2 previousPosition_{};
  Bounds previousView_{};
  Bounds previousContent_{};
};

}  // namespace rt
