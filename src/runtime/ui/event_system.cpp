/*
 * Turns one frame's pointer state into calls on UI components. Process handles a wheel turn on its
 * own, then a press, a move and a release in that order. Raycast finds the graphic under the
 * pointer, FindHandler climbs from it to the object that will receive, and Send delivers to the
 * live components there. Press stores the gesture's receivers in pointer_, Move and Release work
 * from them, and tracking_ is set from Press until Release. Receivers are held as Refs because a
 * handler may destroy objects between events.
 */
#include "runtime/ui/event_system.h"

#include "runtime/core/game_object.h"
#include "runtime/input/input.h"
#include "runtime/ui/canvas.h"
#include "runtime/ui/canvas_system.h"
#include "runtime/ui/graphic.h"
#include "runtime/ui/graphic_walk.h"

#include <initializer_list>
#include <vector>

namespace rt {

namespace {

// Null for whatever cannot take the event now: a null, disabled or inactive component, one that is
// no PointerHandler, or one that declines this type.
PointerHandler* AsLiveHandler(Component* component, PointerEventType type) {
  if (component == nullptr || !component->isActiveAndEnabled()) return nullptr;
  auto* handler = dynamic_cast<PointerHandler*>(component);
  return handler != nullptr && handler->HandlesPointerEvent(type) ? handler : nullptr;
}

// The nearest object from `start` upwards with a live component that takes one of `types`.
GameObject* FindHandler(GameObject* start, std::initializer_list<PointerEventType> types) {
  for (GameObject* node = start; node != nullptr; node = node->parent()) {
    for (Component* component : node->GetComponents<Component>()) {
      // The types rank equally: the nearest object that takes one of them wins, whatever their
      // order in the list. A caller that prefers one type must search for it first, as Press does.
      for (const PointerEventType type : types) {
        if (AsLiveHandler(component, type) != nullptr) return node;
      }
    }
  }
  return nullptr;
}

// The switch has no default, so a type without a case here would be dropped silently. The
// receivers of one Send share the data object and see each other's changes to it.
void Deliver(PointerHandler& handler, PointerEventType type, PointerEventData& data) {
  switch (type) {
    case PointerEventType::Down:
      handler.OnPointerDown(data);
      break;
    case PointerEventType::Up:
      handler.OnPointerUp(data);
      break;
    case PointerEventType::Click:
      handler.OnPointerClick(data);
      break;
    case PointerEventType::InitializePotentialDrag:
      handler.OnInitializePotentialDrag(data);
      break;
    case PointerEventType::BeginDrag:
      handler.OnBeginDrag(data);
      break;
    case PointerEventType::Drag:
      handler.OnDrag(data);
      break;
    case PointerEventType::EndDrag:
      handler.OnEndDrag(data);
      break;
    case PointerEventType::Scroll:
      handler.OnScroll(data);
      break;
  }
}

// Sends to every component of `target` that takes the event; a handler may destroy or disable others.
void Send(const Ref<GameObject>& target, PointerEventType type, PointerEventData& data) {
  GameObject* object = target.Get();
  if (object == nullptr) return;
  std::vector<Ref<Component>> receivers;
  for (Component* component : object->GetComponents<Component>()) {
    if (AsLiveHandler(component, type) != nullptr) receivers.emplace_back(component);
  }
  // Being collected is not enough: an earlier receiver may have disabled or destroyed this one, so
  // each is checked again just before its call.
  for (const Ref<Component>& receiver : receivers) {
    if (PointerHandler* handler = AsLiveHandler(receiver.Get(), type)) Deliver(*handler, type, data);
  }
}

}  // namespace

GameObject* EventSystem::Hit::gameObject() const {
  return graphic != nullptr ? &graphic->gameObject() : nullptr;
}

EventSystem::EventSystem(App& app) : app_(app) {
  app_.Get<Input>();         // turns this frame's events into state first
  app_.Get<CanvasSystem>();  // lays the canvases out first
  hookId_ = app_.AddPhaseHook(FramePhase::Input, [this] { Process(); });
}

// The hook captures this, so it must not outlive the service.
EventSystem::~EventSystem() { app_.RemovePhaseHook(hookId_); }

EventSystem& EventSystem::Current() { return App::Current().Get<EventSystem>(); }

EventSystem::Hit EventSystem::Raycast(Vec2 screen) const {
  const std::vector<Canvas*> canvases = app_.Get<CanvasSystem>().RootCanvasesInDrawOrder();
  for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
    const Canvas& canvas = **it;
    if (canvas.eventCamera() != nullptr && !canvas.pixelRect().Contains(screen)) continue;
    const Vec2 world = canvas.ScreenToWorldPoint(screen);
    Hit hit;
    WalkGraphics(canvas, [&](const GraphicVisit& visit) {
      if (!visit.graphic.raycastTarget || !visit.blocksRaycasts) return;
      if (visit.clipped && !visit.clipRect.Contains(world)) return;
      // Keeps walking after a hit: a later graphic is drawn over an earlier one, so the last hit
      // has to win.
      if (visit.graphic.Raycast(world)) hit = {&visit.graphic, &canvas};
    });
    if (hit.graphic != nullptr) return hit;
  }
  return {};
}

bool EventSystem::IsPointerOverGameObject() const {
  return Raycast(app_.Get<Input>().mousePosition()).graphic != nullptr;
}

void EventSystem::Process() {
  const Input& input = app_.Get<Input>();
  if (input.mouseScrollDelta() != Vec2{}) Scroll(input.mousePosition(), input.mouseScrollDelta());
  // A press and release within one frame both get through, since Move and Release follow Press.
  // Press uses the place where the button went down and Move the current one, so a flick from x =
  // 100 to x = 130 counts as 30 pixels of movement.
  if (input.GetMouseButtonDown()) Press(input.pressPosition());
  if (!tracking_) return;
  Move(input.mousePosition());
  if (input.GetMouseButtonUp()) Release(input.mousePosition());
}

// Works on its own event data, so a wheel turn in mid-drag leaves pointer_ alone.
void EventSystem::Scroll(Vec2 screen, Vec2 notches) {
  PointerEventData wheel;
  wheel.position = screen;
  wheel.pressPosition = screen;
  wheel.scrollDelta = notches;
  wheel.hitObject = Raycast(screen).gameObject();
  const Ref<GameObject> target = FindHandler(wheel.hitObject.Get(), {PointerEventType::Scroll});
  Send(target, PointerEventType::Scroll, wheel);
}

void EventSystem::Press(Vec2 screen) {
  const Hit hit = Raycast(screen);
  GameObject* hitObject = hit.gameObject();
  pointer_ = {};
  pointer_.position = screen;
  pointer_.pressPosition = screen;
  pointer_.hitObject = hitObject;
  pointer_.eligibleForClick = true;
  pointer_.pressEventCamera = hit.canvas != nullptr ? hit.canvas->eventCamera() : nullptr;
  // Fixed for the whole gesture: at a canvas scale of 1.5 a threshold of 10 becomes 15 screen
  // pixels.
  dragThresholdPixels_ = dragThreshold * (hit.canvas != nullptr ? hit.canvas->scaleFactor() : 1.0f);
  tracking_ = true;

  GameObject* pressed = FindHandler(hitObject, {PointerEventType::Down});
  // A Down handler wins even when a Click handler sits nearer the hit object.
  if (pressed == nullptr) pressed = FindHandler(hitObject, {PointerEventType::Click});
  pointer_.pointerPress = pressed;
  pointer_.pointerDrag = FindHandler(
      hitObject, {PointerEventType::BeginDrag, PointerEventType::Drag, PointerEventType::EndDrag});
  Send(pointer_.pointerPress, PointerEventType::Down, pointer_);
  Send(pointer_.pointerDrag, PointerEventType::InitializePotentialDrag, pointer_);
}

void EventSystem::Move(Vec2 screen) {
  pointer_.delta = screen - pointer_.position;
  pointer_.position = screen;
  // Without a drag handler the press stays eligible for a click however far the pointer moves.
  if (!pointer_.pointerDrag.IsValid()) return;
  if (!pointer_.dragging && (screen - pointer_.pressPosition).Length() >= dragThresholdPixels_) {
    pointer_.dragging = true;
    pointer_.eligibleForClick = false;  // a swipe is never a tap
    Send(pointer_.pointerDrag, PointerEventType::BeginDrag, pointer_);
    if (!(pointer_.pointerPress == pointer_.pointerDrag)) {
      // The drag takes the pointer from the pressed element: it is released at once.
      Send(pointer_.pointerPress, PointerEventType::Up, pointer_);
      pointer_.pointerPress.Reset();
    }
  }
  if (pointer_.dragging && pointer_.delta != Vec2{}) {
    Send(pointer_.pointerDrag, PointerEventType::Drag, pointer_);
  }
}

void EventSystem::Release(Vec2 screen) {
  GameObject* hitObject = Raycast(screen).gameObject();
  pointer_.hitObject = hitObject;
  Send(pointer_.pointerPress, PointerEventType::Up, pointer_);
  GameObject* clickHandler = FindHandler(hitObject, {PointerEventType::Click});
  // Pressing one button and releasing over another finds a different click handler, so no Click is
  // sent.
  if (pointer_.eligibleForClick && clickHandler != nullptr && pointer_.pointerPress == clickHandler) {
    Send(pointer_.pointerPress, PointerEventType::Click, pointer_);
  }
  if (pointer_.dragging) Send(pointer_.pointerDrag, PointerEventType::EndDrag, pointer_);
  // Cleared only after the last event, so that handlers of Up, Click and EndDrag can still read
  // the receivers.
  pointer_.pointerPress.Reset();
  pointer_.pointerDrag.Reset();
  pointer_.dragging = false;
  pointer_.eligibleForClick = false;
  tracking_ = false;
}

}  // namespace rt
