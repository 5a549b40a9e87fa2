// What the UI event system sends to components under the pointer, and the interface that receives it.
//
// A press goes to the nearest object, from the one hit upwards, with a component that takes presses
// (else clicks); drags go to the nearest one that takes any drag event, so a scroll list still scrolls
// when the press lands on a button inside it; a wheel turn goes to the nearest one that takes Scroll. Once a drag begins no click follows; when another object
// than the pressed one takes the drag, the pressed one gets Up at once.
#pragma once

#include "runtime/core/math.h"
#include "runtime/core/object.h"

namespace rt {

class Camera;
class GameObject;

enum class PointerEventType {
  Down,                     // the pointer went down on the element
  Up,                       // the pointer that went down on it went up (or a drag took it over)
  Click,                    // down and up on the same element, without a drag in between
  InitializePotentialDrag,  // a press that may become a drag (scroll areas stop their inertia)
  BeginDrag,                // the pointer moved past the drag threshold
  Drag,                     // each frame the pointer moves while dragging
  EndDrag,                  // the dragging pointer went up
  Scroll,                   // the mouse wheel turned over the element
};
constexpr int kPointerEventTypeCount = 8;

// One pointer's gesture. Screen pixels, origin bottom-left.
struct PointerEventData {
  Vec2 position;       // now
  Vec2 delta;          // moved since the previous frame
  Vec2 pressPosition;  // where the gesture began
  Vec2 scrollDelta;    // wheel notches of this frame (Scroll only)
  // The camera of the canvas that was pressed: null for an overlay canvas or a press on nothing.
  Ref<Camera> pressEventCamera;
  Ref<GameObject> pointerPress;  // receives Up and Click; cleared when a drag takes over
  Ref<GameObject> pointerDrag;   // receives the drag events
  Ref<GameObject> hitObject;     // the raycast target under the pointer at the last press or release
  bool eligibleForClick = false;
  bool dragging = false;
};

// Mixed into components that take pointer events. The dispatcher asks HandlesPointerEvent to find
// the receiving object, then calls the matching method on every enabled component of it that takes it.
class PointerHandler {
 public:
  virtual ~PointerHandler() = default;

  virtual bool HandlesPointerEvent(PointerEventType type) const = 0;
  virtual void OnPointerDown(PointerEventData&) {}
  virtual void OnPointerUp(PointerEventData&) {}
  virtual void OnPointerClick(PointerEventData&) {}
  virtual void OnInitializePotentialDrag(PointerEventData&) {}
  virtual void OnBeginDrag(PointerEventData&) {}
  virtual void OnDrag(PointerEventData&) {}
  virtual void OnEndDrag(PointerEventData&) {}
  virtual void OnScroll(PointerEventData&) {}
};

}  // namespace rt
