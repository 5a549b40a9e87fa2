// Turns the pointer into UI events, every frame right after input.
//
// Raycast: the pointer hits the topmost raycast target — an enabled Image or Text with raycastTarget,
// on an active object under a root canvas, not under a canvas group that lets raycasts through, and
// inside every mask above it. Topmost means drawn last: canvases in their draw order (canvas.h), then
// hierarchy order, later siblings on top.
//
// Gestures (see pointer_event.h for who receives what): a press sends Down to the pressed handler and
// InitializePotentialDrag to the drag handler; moving dragThreshold canvas units from the press begins
// a drag (BeginDrag, then Drag each frame the pointer moves); the release sends Up, then Click when the
// pointer is still over the pressed handler and no drag took it, then EndDrag. A wheel turn sends
// Scroll to the nearest handler of it above the target under the pointer.
#pragma once

#include "runtime/core/app.h"
#include "runtime/core/math.h"
#include "runtime/ui/pointer_event.h"

namespace rt {

class Canvas;
class GameObject;
class Graphic;

class EventSystem : public Service {
 public:
  explicit EventSystem(App& app);
  ~EventSystem() override;
  EventSystem(const EventSystem&) = delete;
  EventSystem& operator=(const EventSystem&) = delete;

  static EventSystem& Current();

  // Reference pixels: canvas units of the pressed canvas (10 is 10 screen pixels on a 480 × 800 screen).
  float dragThreshold = 10;

  struct Hit {
    Graphic* graphic = nullptr;
    const Canvas* canvas = nullptr;  // the root canvas of the graphic
    GameObject* gameObject() const;
  };
  // The topmost raycast target under a screen point, if any. Transient: do not store.
  Hit Raycast(Vec2 screen) const;
  // Whether the pointer is over a UI raycast target now: the game skips board touches then.
  bool IsPointerOverGameObject() const;
  // The pointer's current gesture: what was pressed, what is dragged.
  const PointerEventData& pointer() const { return pointer_; }

  // Processes this frame's pointer state; the Input phase of every frame runs it.
  void Process();

 private:
  void Scroll(Vec2 screen, Vec2 notches);
  void Press(Vec2 screen);
  void Move(Vec2 screen);
  void Release(Vec2 screen);

  App& app_;
  int hookId_ = 0;
  PointerEventData pointer_;
  bool tracking_ = false;
  float dragThresholdPixels_ = 10;
};

}  // namespace rt
