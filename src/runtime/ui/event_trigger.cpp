/*
 * Keeps one listener list per pointer event type, picked by the enum's value, so that adding,
 * querying and raising one type leaves the others alone.
 */
#include "runtime/ui/event_trigger.h"

namespace rt {

int EventTrigger::AddListener(PointerEventType type, Callback callback) {
  return entries_[static_cast<size_t>(type)].AddListener(std::move(callback));
}

// Ids are numbered separately per type, so the type must match the one given to AddListener.
void EventTrigger::RemoveListener(PointerEventType type, int id) {
  entries_[static_cast<size_t>(type)].RemoveListener(id);
}

void EventTrigger::RemoveAllListeners() {
  for (auto& entry : entries_) entry.RemoveAllListeners();
}

bool EventTrigger::HandlesPointerEvent(PointerEventType type) const {
  return entries_[static_cast<size_t>(type)].listenerCount() > 0;
}

void EventTrigger::Raise(PointerEventType type, const PointerEventData& data) const {
  entries_[static_cast<size_t>(type)].Invoke(data);
}

}  // namespace rt
