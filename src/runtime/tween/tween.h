// Handles to running tweens and sequences, made by rt::Tweens (tweens.h).
//
// A handle is a small value: copy it, keep it, ask it. Every tween lives in the Tweens pool and is
// recycled when it dies, so a handle carries a generation: once its tween has been killed (or
// recycled for another) the handle is stale, IsValid() is false and every call on it does nothing.
//
// Settings return the handle so that calls chain:
//   rt::Tweens::Move(transform, target, 0.3f).SetEase(rt::Ease::OutBack).OnComplete(fn);
// A tween starts playing on the next Tweens step; its start value is read when it starts (after its
// delay; inside a sequence, when the sequence reaches it), so tweens queued behind one another pick up
// where the previous one left the value.
//
// Lifetime rules:
//   - A finished tween is killed at once (auto-kill) unless SetAutoKill(false): then it stays, complete,
//     and Restart() plays it again.
//   - A tween whose target object (or SetLink object) has been destroyed dies quietly: no OnUpdate,
//     OnComplete or OnKill runs once the object is gone, and its slot returns to the pool.
//   - A tween inside a sequence is driven by the sequence: pausing, restarting or killing it directly is
//     refused with a warning; control the sequence instead.
//   - Handles belong to the App whose Tweens made them; under another App they are stale.
// Moves, scales, rotations, fades and value tweens ease out (quad) unless SetEase says otherwise;
// shakes, punches and sequences run at even speed.
#pragma once

#include "runtime/tween/ease.h"

#include <cstdint>
#include <functional>

namespace rt {

class Object;

namespace detail {
struct TweenSlot;
class TweenRunner;
}  // namespace detail

enum class LoopType {
  Restart,  // every loop starts again from the start value
  Yoyo,     // every other loop plays backwards
};

class Tween {
 public:
  Tween() = default;

  // True while the tween exists (playing, paused, waiting for its delay, or complete with auto-kill off).
  bool IsValid() const;
  bool IsPlaying() const;   // valid, not paused and not complete
  bool IsComplete() const;  // valid and at its end

  // --- Settings -------------------------------------------------------------------------------
  Tween& SetEase(Ease ease);
  // Seconds to wait before the first loop; it does not repeat between loops. Restart() waits again.
  Tween& SetDelay(float seconds);
  // Plays `loops` times in all (0 counts as 1); −1 (any negative) loops forever. Inside a sequence,
  // forever means once.
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
  Tween& SetAutoKill(bool autoKill);
  // True: advances by unscaled (real) frame time, so it runs while the time scale is 0.
  Tween& SetUpdate(bool ignoreTimeScale);
  // Moves, scales, rotations and value tweens: the end value is taken as an offset from the start.
  Tween& SetRelative(bool relative = true);
  // Ties the tween to an object: it dies quietly with it, and Tweens::Kill(object) finds it.
  Tween& SetLink(Object& object);

  // Called after every step that changed the tween.
  Tween& OnUpdate(std::function<void()> callback);
  // Called once when the tween reaches its end (again after every Restart()).
  Tween& OnComplete(std::function<void()> callback);
  // Called when the tween is killed: by Kill(), by auto-kill after completing, by Tweens::Kill*.
  // Not called when it dies with its target, nor for tweens inside a sequence.
  Tween& OnKill(std::function<void()> callback);

  // --- Control --------------------------------------------------------------------------------
  void Play();
  void Pause();
  // Back to the start value and playing again; the delay is waited again unless includeDelay is false.
  void Restart(bool includeDelay = true);
  // Jumps to the end (of the current loop when looping forever) and runs OnComplete.
  void Complete();
  // Kills the tween, after jumping to its end when `complete` is true. The handle becomes stale.
  void Kill(bool complete = false);

  bool operator==(const Tween&) const = default;

 protected:
  friend class detail::TweenRunner;
  friend class Sequence;
  Tween(uint32_t owner, uint32_t index, uint32_t generation)
      : owner_(owner), index_(index), generation_(generation) {}

  // The slot this handle names, or null when stale. Transient: do not store.
  detail::TweenSlot* Resolve(detail::TweenRunner** runner = nullptr) const;

  uint32_t owner_ = 0;  // which Tweens pool; 0 = none
  uint32_t index_ = 0;
  uint32_t generation_ = 0;
};

}  // namespace rt
