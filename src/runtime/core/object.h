// Generation-checked weak handles. Anything that may outlive what it points at (a tween, a routine,
// a callback, a pool entry) keeps a Ref<T> and asks it before use; a destroyed target reads as null.
#pragma once

#include <cstdint>
#include <type_traits>
#include <vector>

namespace rt {

// Base of everything a Ref can point at. Copies get a handle of their own.
class Object {
 public:
  Object();
  Object(const Object&);
  Object& operator=(const Object&) { return *this; }  // the handle stays with its object
  virtual ~Object();

  uint32_t HandleIndex() const { return index_; }
  uint32_t HandleGeneration() const { return generation_; }

 private:
  uint32_t index_ = 0;
  uint32_t generation_ = 0;
};

namespace detail {
struct HandleSlot {
  Object* object = nullptr;
  uint32_t generation = 1;
};
// Every object's slot by handle index. Read inline: the board resolves thousands of handles a frame.
// Constant-initialised, so it outlives every object with static storage.
constinit inline std::vector<HandleSlot> handleSlots;

inline Object* ResolveHandle(uint32_t index, uint32_t generation) {
  if (index >= handleSlots.size()) return nullptr;
  const HandleSlot& slot = handleSlots[index];
  return slot.generation == generation ? slot.object : nullptr;
}
}  // namespace detail

template <typename T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}  // NOLINT: null converts like a pointer
  Ref(T* target) {        // NOLINT: a pointer converts to its handle
    if (target != nullptr) {
      index_ = target->HandleIndex();
      generation_ = target->HandleGeneration();
    }
  }
  Ref(T& target) : Ref(&target) {}  // NOLINT
  template <typename U>
    requires std::is_convertible_v<U*, T*>
  Ref(const Ref<U>& other) : Ref(other.Get()) {}  // NOLINT

  // The target, or null when it was never set or has been destroyed. Transient: do not store.
  T* Get() const {
    if (generation_ == 0) return nullptr;
    return static_cast<T*>(detail::ResolveHandle(index_, generation_));
  }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  bool IsValid() const { return Get() != nullptr; }
  explicit operator bool() const { return IsValid(); }
  void Reset() { index_ = generation_ = 0; }

  // Two handles are equal when they were made from the same object (alive or not).
  bool operator==(const Ref& o) const { return index_ == o.index_ && generation_ == o.generation_; }
  bool operator==(const T* p) const { return Get() == p; }

 private:
  uint32_t index_ = 0;
  uint32_t generation_ = 0;
};

// How many objects are alive; tests use it to find leaks of whole trees.
uint32_t LiveObjectCount();

}  // namespace rt
