// Event slots of the game. An EventSlot holds one handler: assigning replaces the previous one.
// A MulticastEvent holds any number, called in the order they were added, each for as long as the
// listener keeps the hold Listen gave it. Raising an empty slot does nothing, and a handler may
// replace or remove handlers while it runs.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

template <typename... Args>
class EventSlot {
 public:
  using Handler = std::function<void(Args...)>;

  EventSlot& operator=(Handler handler) {
    handler_ = std::move(handler);
    return *this;
  }
  explicit operator bool() const { return static_cast<bool>(handler_); }
  void Clear() { handler_ = nullptr; }

  void operator()(Args... args) const {
    if (!handler_) return;
    // A copy: the handler may assign the slot, which would destroy the function mid-call.
    const Handler running = handler_;
    running(args...);
  }

 private:
  Handler handler_;
};

// A listener's hold on a MulticastEvent: the listener is removed when the hold ends (or is reset).
// It may outlive its event (the world that owned it has gone); then it does nothing.
class EventListening {
 public:
  EventListening() = default;
  EventListening(std::weak_ptr<void> event, std::function<void()> remove)
      : event_(std::move(event)), remove_(std::move(remove)) {}
  ~EventListening() { Reset(); }
  EventListening(EventListening&& other) noexcept { *this = std::move(other); }
  EventListening& operator=(EventListening&& other) noexcept {
    if (this != &other) {
      Reset();
      event_ = std::move(other.event_);
      remove_ = std::move(other.remove_);
      other.remove_ = nullptr;
    }
    return *this;
  }
  EventListening(const EventListening&) = delete;
  EventListening& operator=(const EventListening&) = delete;

  // Still listening: set, and the event is there.
  bool Active() const { return remove_ != nullptr && !event_.expired(); }
  void Reset() {
    if (remove_ && !event_.expired()) remove_();
    remove_ = nullptr;
    event_.reset();
  }

 private:
  std::weak_ptr<void> event_;
  std::function<void()> remove_;
};

template <typename... Args>
class MulticastEvent {
 public:
  using Handler = std::function<void(Args...)>;

  MulticastEvent() = default;
  // A copy (a cloned component's) starts without listeners: a hold belongs to the event that gave it.
  MulticastEvent(const MulticastEvent&) {}
  MulticastEvent& operator=(const MulticastEvent&) { return *this; }

  // The handler listens while the returned hold lives. An empty handler is not added (the hold is
  // inactive).
  [[nodiscard]] EventListening Listen(Handler handler) {
    if (!handler) return {};
    const uint64_t id = state_->nextId++;
    state_->listeners.push_back({id, std::move(handler)});
    std::weak_ptr<State> state = state_;
    return EventListening(state, [state, id] {
      if (const std::shared_ptr<State> live = state.lock()) {
        std::erase_if(live->listeners, [id](const Listener& listener) { return listener.id == id; });
      }
    });
  }
  void Clear() { state_->listeners.clear(); }
  size_t Count() const { return state_->listeners.size(); }

  // Calls the listeners present when raising began; one removed meanwhile is skipped.
  void operator()(Args... args) const {
    const std::shared_ptr<State> keep = state_;  // a listener may end the event's owner
    const std::vector<Listener> present = keep->listeners;
    for (const Listener& listener : present) {
      if (keep->IsListening(listener.id)) listener.handler(args...);
    }
  }

 private:
  struct Listener {
    uint64_t id;
    Handler handler;
  };
  struct State {
    std::vector<Listener> listeners;
    uint64_t nextId = 1;
    bool IsListening(uint64_t id) const {
      return std::any_of(listeners.begin(), listeners.end(), [id](const Listener& l) { return l.id == id; });
    }
  };
  std::shared_ptr<State> state_ = std::make_shared<State>();
};
