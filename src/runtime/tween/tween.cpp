/*
 * Implements the chainable handle that game code uses to configure and control a tween. Each call
 * looks its slot up again through Resolve, so a handle that no longer matches does nothing, and
 * the setters still return it so that a chain can go on. Settings are written straight into the
 * slot, while Restart, Complete and Kill go to the runner. Timing and control calls first pass
 * RefuseNested, which turns them away once a sequence holds the tween.
 */
#include "runtime/tween/tween.h"

#include "runtime/core/app.h"
#include "runtime/log/debug.h"
#include "runtime/tween/tween_runner.h"
#include "runtime/tween/tweens.h"

#include <algorithm>

namespace rt {
namespace {

using detail::TweenRunner;
using detail::TweenSlot;

bool IsNested(const TweenSlot& slot) { return slot.parent != detail::kNoSlot; }

// Timing and control belong to the sequence once a tween is inside one.
bool RefuseNested(const TweenSlot& slot, const char* what) {
  if (!IsNested(slot)) return false;
  Debug::LogWarningf("Tweens: {} of a tween inside a sequence is ignored; use the sequence", what);
  return true;
}

}  // namespace

// Checks the pool first, then the slot: a default handle has owner 0 and stops at once. `runner`
// is filled before the slot lookup, so the returned pointer, not `runner`, tells whether the
// handle is live.
TweenSlot* Tween::Resolve(TweenRunner** runner) const {
  if (owner_ == 0) return nullptr;
  Tweens* tweens = Tweens::FindCurrent(owner_);
  if (tweens == nullptr) return nullptr;
  if (runner != nullptr) *runner = &tweens->runner();
  return tweens->runner().Find(index_, generation_);
}

bool Tween::IsValid() const { return Resolve() != nullptr; }

bool Tween::IsPlaying() const {
  const TweenSlot* slot = Resolve();
  return slot != nullptr && slot->playing && !slot->complete;
}

bool Tween::IsComplete() const {
  const TweenSlot* slot = Resolve();
  return slot != nullptr && slot->complete;
}

Tween& Tween::SetEase(Ease ease) {
  if (TweenSlot* slot = Resolve()) slot->ease = ease;
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  // Refused inside a sequence because TweenRunner::Insert has already worked the delay and loop
  // count into the timeline's duration.
  if (TweenSlot* slot = Resolve(); slot != nullptr && !RefuseNested(*slot, "the delay")) {
    slot->delay = std::max(0.0f, seconds);
  }
  return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
  if (TweenSlot* slot = Resolve(); slot != nullptr && !RefuseNested(*slot, "the loop count")) {
    // All negative counts become -1 and zero becomes 1, so -5 loops forever and 0 plays once.
    slot->loops = loops == 0 ? 1 : (loops < 0 ? -1 : loops);
    slot->loopType = type;
  }
  return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
  if (TweenSlot* slot = Resolve()) slot->autoKill = autoKill;
  return *this;
}

Tween& Tween::SetUpdate(bool ignoreTimeScale) {
  if (TweenSlot* slot = Resolve()) slot->ignoreTimeScale = ignoreTimeScale;
  return *this;
}

Tween& Tween::SetRelative(bool relative) {
  if (TweenSlot* slot = Resolve()) slot->relative = relative;
  return *this;
}

Tween& Tween::SetLink(Object& object) {
  if (TweenSlot* slot = Resolve()) {
    slot->link = Ref<Object>(&object);
    // The flag stays set when the object dies, which tells a lost link from one that was never
    // made.
    slot->linked = true;
  }
  return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
  if (TweenSlot* slot = Resolve()) slot->onUpdate = std::move(callback);
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
  if (TweenSlot* slot = Resolve()) slot->onComplete = std::move(callback);
  return *this;
}

Tween& Tween::OnKill(std::function<void()> callback) {
  if (TweenSlot* slot = Resolve()) slot->onKill = std::move(callback);
  return *this;
}

void Tween::Play() {
  // Only lifts a pause: a complete tween stays complete, and needs Restart to run again.
  if (TweenSlot* slot = Resolve(); slot != nullptr && !RefuseNested(*slot, "Play")) slot->playing = true;
}

void Tween::Pause() {
  if (TweenSlot* slot = Resolve(); slot != nullptr && !RefuseNested(*slot, "Pause")) slot->playing = false;
}

void Tween::Restart(bool includeDelay) {
  TweenRunner* runner = nullptr;
  if (TweenSlot* slot = Resolve(&runner); slot != nullptr && !RefuseNested(*slot, "Restart")) {
    // The runner's control methods take a bare index and check no generation, so the Resolve just
    // above is what ties the index to this handle.
    runner->Restart(index_, includeDelay);
  }
}

void Tween::Complete() {
  TweenRunner* runner = nullptr;
  if (TweenSlot* slot = Resolve(&runner); slot != nullptr && !RefuseNested(*slot, "Complete")) {
    runner->Complete(index_);
  }
}

void Tween::Kill(bool complete) {
  TweenRunner* runner = nullptr;
  if (TweenSlot* slot = Resolve(&runner); slot != nullptr && !RefuseNested(*slot, "Kill")) {
    runner->Kill(index_, complete);
  }
}

}  // namespace rt
