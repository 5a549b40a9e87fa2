/*
 * Keeps a component's live_ state in step with its enabled flag and its object's activity, and
 * takes it out of the scene's registration when it dies.
 */
#include "runtime/core/component.h"

#include "runtime/core/game_object.h"
#include "runtime/core/scene.h"

namespace rt {

// Only enabled_ is copied; the copy starts unowned, not awoken and not live.
Component::Component(const Component& other) : Object(other), enabled_(other.enabled_) {}

Component::~Component() {
  if (owner_ != nullptr && owner_->scene() != nullptr) owner_->scene()->Unregister(*this);
}

Transform& Component::transform() const { return owner_->transform(); }

bool Component::isActiveAndEnabled() const {
  return enabled_ && !destroyed_ && owner_ != nullptr && owner_->scene() != nullptr &&
         owner_->activeInHierarchy();
}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (owner_ == nullptr || owner_->scene() == nullptr || destroyed_) return;
  if (enabled && !live_ && owner_->activeInHierarchy()) {
    // Set before the callback, so a nested SetEnabled or ApplyActivity does not run OnEnable
    // twice.
    live_ = true;
    OnEnable();
  } else if (!enabled && live_) {
    live_ = false;
    OnDisable();
  }
}

}  // namespace rt
