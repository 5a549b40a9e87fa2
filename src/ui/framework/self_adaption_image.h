// Stretches a picture sideways to the screen's shape: made for the 480 × 800 reference (aspect 0.6),
// it widens on wider screens and narrows on taller ones, so a backdrop never shows bars at its sides.
// Its height is left alone (the canvas scales by height).
#pragma once

#include <cstdint>

#include "app/event_slot.h"
#include "runtime/core/component.h"
#include "runtime/core/math.h"
#include "runtime/core/object.h"

namespace rt {
class RectTransform;
}

namespace Bramble::UI {

class SelfAdaptionImage : public rt::ComponentOf<SelfAdaptionImage> {
 public:
  static constexpr float kReferenceAspect = 480.0f / 800.0f;

  // The size (or, without a rect, the local scale) found when the component started.
  rt::Vec2 originalScale{};

  // Width (or x scale) = (width / height) / 0.6 × the original; a screen without height is ignored.
  void AdjustImage(int32_t width, int32_t height);
  void OnScreenChange(int32_t width, int32_t height) { AdjustImage(width, height); }

  SelfAdaptionImage() = default;
  SelfAdaptionImage(const SelfAdaptionImage& other);
  SelfAdaptionImage& operator=(const SelfAdaptionImage&) = delete;

 protected:
  void Start() override;

 private:
  rt::Ref<rt::RectTransform> rectTransform_;
  EventListening screenChanges_;  // on GlobalDelegate::ScreenChangeEvent()
};

}  // namespace Bramble::UI
