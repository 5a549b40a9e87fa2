// Event slots of the game. An EventSlot holds one handler: assigning replaces the previous one.
// A MulticastEvent holds any number, called in the order they were added. Raising an empty slot
// does nothing, and a handler may replace or remove handlers while it runs.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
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

template <typename... Args>
class MulticastEvent {
 public:
  using Handler = std::function<void(Args...)>;
  using Subscription = uint64_t;  // 0 is never a subscription

  // Returns what Remove needs. An empty handler is not added (returns 0).
  Subscription Add(Handler handler) {
    if (!handler) return 0;
    const Subscription id = nextId_++;
    listeners_.push_back({id, std::move(handler)});
    return id;
  }
  void Remove(Subscription id) {
    std::erase_if(listeners_, [id](const Listener& listener) { return listener.id == id; });
  }
  void Clear() { listeners_.clear(); }
  size_t Count() const { return listeners_.size(); }

  // Calls the listeners present when raising began; one removed meanwhile is skipped.
  void operator()(Args... args) const {
    const std::vector<Listener> present = listeners_;
    for (const Listener& listener : present) {
      if (IsListening(listener.id)) listener.handler(args...);
    }
  }

 private:
  struct Listener {
    Subscription id;
    Handler handler;
  };
  bool IsListening(Subscription id) const {
    return std::any_of(listeners_.begin(), listeners_.end(), [id](const Listener& l) { return l.id == id; });
  }

  std::vector<Listener> listeners_;
  Subscription nextId_ = 1;
};
