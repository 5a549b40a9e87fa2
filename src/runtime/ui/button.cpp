/*
 * Turns pointer events into button state and clicks, checking at both press and click that the
 * button and its canvas groups allow interaction.
 */
#include "runtime/ui/button.h"

#include "runtime/core/game_object.h"
#include "runtime/ui/canvas_group.h"

namespace rt {

// A linked graphic wins; the result is null when there is neither a link nor a graphic here.
Graphic* Button::targetGraphic() const {
  if (Graphic* linked = targetGraphic_.Get(gameObject())) return linked;
  return gameObject().GetComponent<Graphic>();
}

bool Button::IsInteractable() const {
  return interactable && CanvasGroup::StateAt(gameObject()).interactable;
}

bool Button::HandlesPointerEvent(PointerEventType type) const {
  return type == PointerEventType::Down || type == PointerEventType::Up || type == PointerEventType::Click;
}

void Button::OnPointerDown(PointerEventData&) { pressed_ = IsInteractable(); }

void Button::OnPointerUp(PointerEventData&) { pressed_ = false; }

void Button::OnPointerClick(PointerEventData&) {
  if (isActiveAndEnabled() && IsInteractable()) onClick.Invoke();
}

}  // namespace rt
