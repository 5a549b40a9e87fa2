// A link from a component to another component of its own object tree (a scroll area's content, a
// button's target graphic) that survives Instantiate: the copy links to the matching component of the
// copied tree, found by the path of child indices from the owner, not to the original's. A link to
// something outside the owner's subtree (a camera) stays as it is in the copy.
#pragma once

#include "runtime/core/game_object.h"
#include "runtime/core/object.h"

#include <vector>

namespace rt {

template <typename T>
class TreeRef {
 public:
  TreeRef() = default;
  TreeRef(const TreeRef& other)
      : target_(other.target_), resolvePath_(other.resolvePath_), pathFromOwner_(other.pathFromOwner_) {
    if (resolvePath_) return;  // a copy of a copy that was never used: same path
    if (const T* target = other.target_.Get(); target != nullptr && other.owner_ != nullptr) {
      if (PathBetween(*other.owner_, target->gameObject(), pathFromOwner_)) {
        target_.Reset();
        resolvePath_ = true;
      }
    }
  }
  TreeRef& operator=(const TreeRef&) = delete;

  // The linked component, seen from the component's own object. Transient: do not store.
  T* Get(const GameObject& owner) const {
    owner_ = &owner;
    if (resolvePath_) {
      resolvePath_ = false;
      target_ = Resolve(owner);
    }
    return target_.Get();
  }
  void Set(const GameObject& owner, T* target) {
    owner_ = &owner;
    resolvePath_ = false;
    target_ = target;
  }

 private:
  static bool PathBetween(const GameObject& owner, const GameObject& target, std::vector<size_t>& path) {
    path.clear();
    for (const GameObject* node = &target; node != &owner; node = node->parent()) {
      if (node == nullptr) return false;
      path.insert(path.begin(), node->GetSiblingIndex());
    }
    return true;
  }
  T* Resolve(const GameObject& owner) const {
    const GameObject* node = &owner;
    for (const size_t index : pathFromOwner_) {
      if (index >= node->childCount()) return nullptr;
      node = &node->GetChild(index);
    }
    return node->GetComponent<T>();
  }

  mutable Ref<T> target_;
  mutable const GameObject* owner_ = nullptr;  // the holder's own object; set by every Get and Set
  mutable bool resolvePath_ = false;
  std::vector<size_t> pathFromOwner_;
};

}  // namespace rt
