// A clickable element: a press and release on it, without a drag taking the pointer away, invokes
// onClick — while it is interactable and the canvas groups above it allow interaction. A button that
// is not interactable still catches the pointer: the click goes nowhere.
#pragma once

#include "runtime/core/component.h"
#include "runtime/ui/graphic.h"
#include "runtime/ui/multicast.h"
#include "runtime/ui/pointer_event.h"
#include "runtime/ui/tree_ref.h"

namespace rt {

class Button : public ComponentOf<Button>, public PointerHandler {
 public:
  bool interactable = true;
  Multicast<> onClick;

  // The graphic that shows the button's state; by default a graphic on the button's own object.
  Graphic* targetGraphic() const;
  void SetTargetGraphic(Graphic* graphic) { targetGraphic_.Set(gameObject(), graphic); }

  bool IsInteractable() const;
  // Held down by the pointer now.
  bool isPressed() const { return pressed_; }

  bool HandlesPointerEvent(PointerEventType type) const override;
  void OnPointerDown(PointerEventData& data) override;
  void OnPointerUp(PointerEventData& data) override;
  void OnPointerClick(PointerEventData& data) override;

 protected:
  void OnDisable() override { pressed_ = false; }

 private:
  TreeRef<Graphic> targetGraphic_;
  bool pressed_ = false;
};

}  // namespace rt
