/*
 * Turns a horizontal drag into a step of one page. The drag handlers sum the travel in deltaX, and
 * OnEndDrag picks the new page from its sign and has the SliderControl that Awake found or added
 * move there.
 */
#include "ui/framework/page_scroll_rect.h"

#include <algorithm>
#include <vector>

#include "app/sound_manager.h"
#include "runtime/core/game_object.h"
#include "runtime/ui/rect_transform.h"
#include "ui/framework/slider_control.h"

namespace Bramble::UI {

void PageScrollRect::Awake() {
  rt::ScrollRect::Awake();
  current = 0;
  deltaX = 0;
  SliderControl* control = gameObject().GetComponent<SliderControl>();
  if (control == nullptr) control = &gameObject().AddComponent<SliderControl>();
  control_ = control;
  control->Init(content(), viewport(), this);
}

void PageScrollRect::LateUpdate() {
  rt::ScrollRect::LateUpdate();
  value = normalizedPosition();
}

void PageScrollRect::OnBeginDrag(rt::PointerEventData& data) {
  deltaX = 0;
  rt::ScrollRect::OnBeginDrag(data);
}

void PageScrollRect::OnDrag(rt::PointerEventData& data) {
  deltaX += data.delta.x;
  rt::ScrollRect::OnDrag(data);
}

void PageScrollRect::OnEndDrag(rt::PointerEventData& data) {
  rt::ScrollRect::OnEndDrag(data);
  // This is net travel: 30 right and then 25 left leaves 5, which turns no page.
  const float travelled = deltaX;
  deltaX = 0;
  if (travelled >= -kSwipeThreshold && travelled <= kSwipeThreshold) return;
  SliderControl* control = control_.Get();
  const std::vector<rt::RectTransform*> pages = control != nullptr ? control->Childs() : std::vector<rt::RectTransform*>{};
  const auto last = static_cast<int32_t>(pages.size()) - 1;
  // Stops at both ends: on the last of three pages a left swipe gives min(3, 2) = 2.
  current = travelled < 0 ? std::min(current + 1, std::max(0, last)) : std::max(current - 1, 0);
  SoundManager::PlayEffect(kPageSound);
  // Without a control the list is empty and last is −1, so this test also keeps the null pointer
  // from being used.
  if (current <= last) control->CenterOnItem(*pages[static_cast<size_t>(current)]);
}

}  // namespace Bramble::UI
