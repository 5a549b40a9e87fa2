// How a root canvas scales to the screen. The game's canvas scales with the screen against a
// reference of 480 × 800 and matches height: scale = screen height / 800.
#pragma once

#include "runtime/core/component.h"
#include "runtime/core/math.h"

namespace rt {

enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

class CanvasScaler final : public ComponentOf<CanvasScaler> {
 public:
  ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
  float scaleFactor = 1;               // ConstantPixelSize
  Vec2 referenceResolution{480, 800};  // ScaleWithScreenSize
  float matchWidthOrHeight = 1;        // 0 follows the width, 1 the height, between: a blend

  // Screen pixels per canvas unit for a canvas covering `pixelSize`; 1 for sizes or settings that
  // give no positive finite scale.
  float ScaleFor(Vec2 pixelSize) const;
};

}  // namespace rt
