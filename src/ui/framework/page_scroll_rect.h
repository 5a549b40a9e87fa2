// A scroll area that pages: a swipe of more than ten units left or right goes to the next or the
// previous child of its content, and the content glides there (SliderControl on the same object).
// A shorter swipe leaves the page where it is.
#pragma once

#include <cstdint>
#include <string_view>

#include "runtime/core/math.h"
#include "runtime/core/object.h"
#include "runtime/ui/scroll_rect.h"

namespace Bramble::UI {

class SliderControl;

class PageScrollRect : public rt::ComponentOf<PageScrollRect, rt::ScrollRect> {
 public:
  static constexpr float kSwipeThreshold = 10;
  static constexpr std::string_view kPageSound = "Sounds/sound_throw";

  int32_t current = 0;  // the page shown
  float deltaX = 0;     // horizontal travel of the drag under way
  rt::Vec2 value{};     // the normalised position last reported

  void OnBeginDrag(rt::PointerEventData& data) override;
  void OnDrag(rt::PointerEventData& data) override;
  void OnEndDrag(rt::PointerEventData& data) override;

 protected:
  void Awake() override;
  void LateUpdate() override;

 private:
  rt::Ref<SliderControl> control_;
};

}  // namespace Bramble::UI
