/*
 * Records the picture's starting size, or its scale when it has no rect, then sets its width from
 * the screen's aspect at start and on each screen change.
 */
#include "ui/framework/self_adaption_image.h"

#include "app/global_delegate.h"
#include "runtime/core/game_object.h"
#include "runtime/input/input.h"
#include "runtime/ui/rect_transform.h"

namespace Bramble::UI {

// Takes over only the recorded size; the rect reference and the listening stay empty until the
// copy's own Start.
SelfAdaptionImage::SelfAdaptionImage(const SelfAdaptionImage& other)
    : rt::ComponentOf<SelfAdaptionImage>(other), originalScale(other.originalScale) {}

void SelfAdaptionImage::Start() {
  rt::RectTransform* rect = gameObject().GetComponent<rt::RectTransform>();
  rectTransform_ = rect;
  if (rect != nullptr) {
    originalScale = rect->size();
  } else {
    const rt::Vec3 scale = transform().localScale();
    originalScale = {scale.x, scale.y};
  }
  const rt::Input& input = rt::Input::Current();
  AdjustImage(input.screenWidth(), input.screenHeight());
  rt::Ref<SelfAdaptionImage> self = this;
  // The callback holds a Ref rather than this, so a call after the component is gone does nothing.
  screenChanges_ = GlobalDelegate::ScreenChangeEvent().Listen([self](int32_t width, int32_t height) {
    if (SelfAdaptionImage* live = self.Get()) live->OnScreenChange(width, height);
  });
}

void SelfAdaptionImage::AdjustImage(int32_t width, int32_t height) {
  if (height <= 0 || width <= 0) return;
  // Applied to originalScale, not the current size, so repeated changes do not add up. An 800 ×
  // 1000 screen gives 0.8 / 0.6 ≈ 1.33, and a width of 480 becomes 640.
  const float f = (static_cast<float>(width) / static_cast<float>(height)) / kReferenceAspect;
  if (rt::RectTransform* rect = rectTransform_.Get()) {
    rect->SetSizeWithCurrentAnchors(rt::RectAxis::Horizontal, f * originalScale.x);
    rect->SetSizeWithCurrentAnchors(rt::RectAxis::Vertical, originalScale.y);
  } else {
    transform().SetLocalScale({f * originalScale.x, originalScale.y, 1});
  }
}

}  // namespace Bramble::UI
