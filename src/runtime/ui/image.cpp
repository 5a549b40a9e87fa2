/*
 * Holds the arithmetic of an image's size and fill: sizing the element to its sprite, and cutting
 * its rect for straight fills.
 */
#include "runtime/ui/image.h"

#include "runtime/ui/rect_transform.h"

#include <algorithm>
#include <cmath>

namespace rt {

void Image::SetFillAmount(float amount) {
  // Clamping alone would let NaN through, as its comparisons are all false.
  fillAmount_ = std::isnan(amount) ? 0 : std::clamp(amount, 0.0f, 1.0f);
}

void Image::SetNativeSize() {
  RectTransform* rect = rectTransform();
  if (sprite == nullptr || rect == nullptr || !(sprite->pixelsPerUnit() > 0)) return;
  const float unitsPerPixel = 100 / sprite->pixelsPerUnit();
  // With the anchors together, the size delta below is the whole size, whatever the parent's.
  rect->SetAnchorMax(rect->anchorMin());
  rect->SetSizeDelta(Vec2{sprite->rect().width, sprite->rect().height} * unitsPerPixel);
}

Rect Image::FilledRect() const {
  const RectTransform* rectTransform_ = rectTransform();
  if (rectTransform_ == nullptr) return {};
  Rect r = rectTransform_->rect();
  if (type != ImageType::Filled) return r;
  if (fillMethod == FillMethod::Horizontal) {
    const float shown = r.width * fillAmount_;
    // The far edge stays put: width 200 filled to 0.25 shows 50, starting 150 further right.
    if (fillOrigin == 1) r.x = r.xMax() - shown;
    r.width = shown;
  } else if (fillMethod == FillMethod::Vertical) {
    const float shown = r.height * fillAmount_;
    if (fillOrigin == 1) r.y = r.yMax() - shown;
    r.height = shown;
  }
  return r;
}

}  // namespace rt
