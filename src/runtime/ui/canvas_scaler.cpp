#include "runtime/ui/canvas_scaler.h"

#include <algorithm>
#include <cmath>

namespace rt {

float CanvasScaler::ScaleFor(Vec2 pixelSize) const {
  float scale = scaleFactor;
  if (uiScaleMode == ScaleMode::ScaleWithScreenSize) {
    if (!(pixelSize.x > 0 && pixelSize.y > 0 && referenceResolution.x > 0 && referenceResolution.y > 0)) {
      return 1;
    }
    // Blend in log space so that a half-way match treats doubling either side alike.
    const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    const float logWidth = std::log2(pixelSize.x / referenceResolution.x);
    const float logHeight = std::log2(pixelSize.y / referenceResolution.y);
    scale = std::exp2(Lerp(logWidth, logHeight, match));
  }
  return std::isfinite(scale) && scale > 0 ? scale : 1;
}

}  // namespace rt
