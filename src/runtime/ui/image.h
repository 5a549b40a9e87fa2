// A picture in the UI: a sprite stretched over the element's rect, tinted by colour. A filled image
// shows only part of it (the score bar, timers): fillAmount 0–1 along the fill method, starting at
// fillOrigin: Horizontal 0 left, 1 right; Vertical 0 bottom, 1 top; Radial90 0 bottom-left, 1 top-left,
// 2 top-right, 3 bottom-right; Radial180 and Radial360 0 bottom, 1 left (180) or right (360), 2 top,
// 3 right (180) or left (360).
#pragma once

#include "runtime/render/sprite.h"
#include "runtime/ui/graphic.h"

namespace rt {

enum class ImageType { Simple, Filled };
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

class Image : public ComponentOf<Image, Graphic> {
 public:
  SpritePtr sprite;
  ImageType type = ImageType::Simple;
  FillMethod fillMethod = FillMethod::Radial360;
  int fillOrigin = 0;
  bool fillClockwise = true;
  bool preserveAspect = false;

  float fillAmount() const { return fillAmount_; }
  // Clamped to 0–1; a value that is not a number gives 0.
  void SetFillAmount(float amount);

  // Sizes the element to the sprite's pixels (at 100 pixels per unit, one pixel is one canvas unit);
  // the anchors collapse to a point. Nothing without a sprite.
  void SetNativeSize();

  // The part of the rect a horizontal or vertical fill shows (local space); the whole rect for a
  // simple image or a radial fill, which the drawing code cuts itself.
  Rect FilledRect() const;

 private:
  float fillAmount_ = 1;
};

}  // namespace rt
