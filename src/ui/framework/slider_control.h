// Scrolls a scroll area so that one of its items comes into view: straight to an entry of its
// recycling list, or by a short tween that brings a child's centre to the viewport's centre (the
// paging of PageScrollRect).
#pragma once

#include <cstdint>
#include <vector>

#include "runtime/core/component.h"
#include "runtime/core/math.h"
#include "runtime/core/object.h"
#include "runtime/tween/tween.h"

namespace rt {
class RectTransform;
class ScrollRect;
class Transform;
}  // namespace rt

namespace Bramble::UI {

class LoopScrollView;

class SliderControl : public rt::ComponentOf<SliderControl> {
 public:
  float speed = 0.5f;  // seconds of the tween of CenterOnItem(target)

  // The content, viewport and scroll area it drives; the content's children become the items.
  void Init(rt::RectTransform* content, rt::RectTransform* viewport, rt::ScrollRect* scrollrect);

  // The content's anchored y goes to the row of `index` of the recycling list on the same object
  // (nothing without one); coasting is not stopped.
  void CenterOnItem(int32_t index);
  // Tweens the scroll area's normalised position so that the centre of `target` comes to the
  // viewport's centre, as far as the content reaches.
  void CenterOnItem(rt::RectTransform& target);

  // The centre of a rect in world space.
  static rt::Vec2 GetWidgetWorldPoint(const rt::RectTransform& target);
  // A world point in the local space of `target`.
  static rt::Vec2 GetWorldPointInWidget(const rt::Transform& target, rt::Vec2 worldPoint);

  rt::RectTransform* ContentTransform() const { return contentTransform_.Get(); }
  rt::RectTransform* ViewPointTransform() const { return viewPointTransform_.Get(); }
  rt::ScrollRect* ScrollRect() const { return scrollRect_.Get(); }
  // The content's children as Init found them. Transient: do not store.
  std::vector<rt::RectTransform*> Childs() const;

 protected:
  void Awake() override;

 private:
  rt::Ref<rt::RectTransform> contentTransform_;
  rt::Ref<rt::RectTransform> viewPointTransform_;
  rt::Ref<rt::ScrollRect> scrollRect_;
  rt::Ref<LoopScrollView> loopScroll_;
  std::vector<rt::Ref<rt::RectTransform>> childs_;
  rt::Tween tween_;
};

}  // namespace Bramble::UI
