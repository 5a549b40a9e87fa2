/*
 * Keeps a component's enabled flag, its live state and the scene's lists in step: SetEnabled goes
 * through SetLive, which enlists or delists the component before OnEnable or OnDisable runs.
 */
#include "runtime/core/component.h"

#include "runtime/core/game_object.h"
#include "runtime/core/scene.h"

namespace rt {

// Of the fields declared here only enabled_ is copied; the clone starts unowned and not awoken,
// and goes through its own lifecycle.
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
    SetLive(true);
    OnEnable();
  } else if (!enabled && live_) {
    SetLive(false);
    OnDisable();
  }
}

void Component::SetLive(bool live) {
  live_ = live;
  if (owner_ == nullptr || owner_->scene() == nullptr) return;
  if (live) {
    owner_->scene()->Enlist(*this);
  } else {
    owner_->scene()->Delist(*this);
  }
}

}  // namespace rt
