// Callbacks for pointer events on an element (a full-screen "tap anywhere to close" backdrop).
// A trigger takes only the events it has callbacks for, so a trigger with a click callback inside a
// scroll list leaves the drags to the list.
#pragma once

#include "runtime/core/component.h"
#include "runtime/ui/multicast.h"
#include "runtime/ui/pointer_event.h"

#include <array>
#include <functional>

namespace rt {

class EventTrigger : public ComponentOf<EventTrigger>, public PointerHandler {
 public:
  using Callback = std::function<void(const PointerEventData&)>;

  // Returns an id for RemoveListener.
  int AddListener(PointerEventType type, Callback callback);
  void RemoveListener(PointerEventType type, int id);
  void RemoveAllListeners();

  bool HandlesPointerEvent(PointerEventType type) const override;
  void OnPointerDown(PointerEventData& data) override { Raise(PointerEventType::Down, data); }
  void OnPointerUp(PointerEventData& data) override { Raise(PointerEventType::Up, data); }
  void OnPointerClick(PointerEventData& data) override { Raise(PointerEventType::Click, data); }
  void OnInitializePotentialDrag(PointerEventData& data) override {
    Raise(PointerEventType::InitializePotentialDrag, data);
  }
  void OnBeginDrag(PointerEventData& data) override { Raise(PointerEventType::BeginDrag, data); }
  void OnDrag(PointerEventData& data) override { Raise(PointerEventType::Drag, data); }
  void OnEndDrag(PointerEventData& data) override { Raise(PointerEventType::EndDrag, data); }
  void OnScroll(PointerEventData& data) override { Raise(PointerEventType::Scroll, data); }

 private:
  void Raise(PointerEventType type, const PointerEventData& data) const;

  std::array<Multicast<const PointerEventData&>, kPointerEventTypeCount> entries_;
};

}  // namespace rt
