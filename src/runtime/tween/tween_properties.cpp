/*
 * Connects tween slots to the objects they animate: the slot's property selects both the type its
 * target is cast to and the accessor used. All values pass through a Vec3, which lets the stepping
 * code interpolate angles, alphas and positions alike. Reads and writes go to the target without
 * checking it, so PropertyTargetAlive has to be true first.
 */
#include "runtime/tween/tween_properties.h"

#include "runtime/core/game_object.h"
#include "runtime/render/sprite_renderer.h"
#include "runtime/ui/canvas_group.h"
#include "runtime/ui/graphic.h"
#include "runtime/ui/rect_transform.h"

#include <algorithm>

namespace rt::detail {
namespace {

// The cast is unchecked: the stored object must be of the type that the slot's property implies,
// or the reference is invalid.
template <typename T>
T& TargetAs(const TweenSlot& slot) {
  return *static_cast<T*>(slot.target.Get());
}

Transform& TransformOf(const TweenSlot& slot) { return TargetAs<GameObject>(slot).transform(); }

// Eases such as back overshoot; a colour channel stays in range.
float ClampAlpha(float alpha) { return std::clamp(alpha, 0.0f, 1.0f); }

}  // namespace

bool PropertyTargetAlive(const TweenSlot& slot) {
  return slot.property == TweenProperty::None || slot.target.IsValid();
}

Vec3 ReadProperty(const TweenSlot& slot) {
  switch (slot.property) {
    case TweenProperty::None: return {};
    case TweenProperty::Position: return TransformOf(slot).position();
    case TweenProperty::LocalPosition: return TransformOf(slot).localPosition();
    case TweenProperty::LocalScale: return TransformOf(slot).localScale();
    case TweenProperty::Rotation: return {TransformOf(slot).rotation(), 0};
    case TweenProperty::LocalRotation: return {TransformOf(slot).localRotation(), 0};
    case TweenProperty::SpriteAlpha: return {TargetAs<SpriteRenderer>(slot).color.a, 0};
    case TweenProperty::GraphicAlpha: return {TargetAs<Graphic>(slot).color.a, 0};
    case TweenProperty::CanvasGroupAlpha: return {TargetAs<CanvasGroup>(slot).alpha, 0};
    case TweenProperty::AnchoredPosition: return TargetAs<RectTransform>(slot).anchoredPosition();
  }
  return {};
}

void WriteProperty(const TweenSlot& slot, Vec3 value) {
  switch (slot.property) {
    case TweenProperty::None: return;
    case TweenProperty::Position: TransformOf(slot).SetPosition(value); return;
    case TweenProperty::LocalPosition: TransformOf(slot).SetLocalPosition(value); return;
    case TweenProperty::LocalScale: TransformOf(slot).SetLocalScale(value); return;
    // Angles are passed on unwrapped, so a turn that ends at 370 degrees arrives as 370.
    case TweenProperty::Rotation: TransformOf(slot).SetRotation(value.x); return;
    case TweenProperty::LocalRotation: TransformOf(slot).SetLocalRotation(value.x); return;
    // Only the alpha channel is written, so changes others make to the colour during a fade
    // survive. An eased value of 1.1 is stored as 1.
    case TweenProperty::SpriteAlpha: TargetAs<SpriteRenderer>(slot).color.a = ClampAlpha(value.x); return;
    case TweenProperty::GraphicAlpha: TargetAs<Graphic>(slot).color.a = ClampAlpha(value.x); return;
    case TweenProperty::CanvasGroupAlpha: TargetAs<CanvasGroup>(slot).alpha = ClampAlpha(value.x); return;
    case TweenProperty::AnchoredPosition:
      // Only x and y are used; z is dropped.
      TargetAs<RectTransform>(slot).SetAnchoredPosition(value.xy());
      return;
  }
}

}  // namespace rt::detail
