// A list of callbacks invoked together: a button's onClick, a scroll area's onValueChanged.
//
// Listeners may add or remove listeners, or destroy the owner, while being invoked: an invocation
// calls the listeners present when it started, skipping any removed meanwhile.
// A copy starts with no listeners: callbacks capture the object they were wired for, so a clone of
// a UI template is wired by its own code, like a freshly built one.
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace rt {

template <typename... Args>
class Multicast {
 public:
  using Listener = std::function<void(Args...)>;

  Multicast() = default;
  Multicast(const Multicast&) : Multicast() {}
  Multicast& operator=(const Multicast&) = delete;
  ~Multicast() { RemoveAllListeners(); }

  // Returns an id for RemoveListener. An empty function is ignored (id 0).
  int AddListener(Listener listener) {
    if (!listener) return 0;
    const int id = state_->nextId++;
    state_->entries.push_back(std::make_shared<Entry>(Entry{id, std::move(listener), false}));
    return id;
  }
  void RemoveListener(int id) {
    std::erase_if(state_->entries, [id](const std::shared_ptr<Entry>& entry) {
      if (entry->id != id) return false;
      entry->removed = true;
      return true;
    });
  }
  void RemoveAllListeners() {
    for (const auto& entry : state_->entries) entry->removed = true;
    state_->entries.clear();
  }
  size_t listenerCount() const { return state_->entries.size(); }

  void Invoke(Args... args) const {
    const std::vector<std::shared_ptr<Entry>> snapshot = state_->entries;
    for (const auto& entry : snapshot) {
      if (!entry->removed) entry->listener(args...);
    }
  }

 private:
  struct Entry {
    int id;
    Listener listener;
    bool removed;
  };
  struct State {
    std::vector<std::shared_ptr<Entry>> entries;
    int nextId = 1;
  };
  std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace rt
