// Internal to the tween library: the pool of tween slots and the stepping of timelines.
//
// Slots live in a deque so that references stay valid while the pool grows (a callback may create
// tweens in the middle of a step). A killed slot gets a new generation at once, so its handles go
// stale at once, but it is only cleared and reused when no step or control call is running: a
// callback may kill the very tween that is calling it.
#pragma once

#include "runtime/core/app.h"
#include "runtime/core/random.h"
#include "runtime/tween/sequence.h"
#include "runtime/tween/tween.h"
#include "runtime/tween/tween_slot.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

namespace rt::detail {

class TweenRunner {
 public:
  TweenRunner(App& app, uint32_t owner, size_t capacity);
  ~TweenRunner();
  TweenRunner(const TweenRunner&) = delete;
  TweenRunner& operator=(const TweenRunner&) = delete;

  uint32_t owner() const { return owner_; }
  int liveCount() const { return live_; }
  // Grows the pool to at least `capacity` slots.
  void Reserve(size_t capacity);

  // --- Making tweens --------------------------------------------------------------------------
  // A fresh slot of that kind with default settings, running from the next step. Transient reference.
  TweenSlot& Create(TweenKind kind, uint32_t& index);
  Tween Handle(uint32_t index) const;
  Sequence SequenceHandle(uint32_t index) const;
  // The slot a handle names, or null when it is stale.
  TweenSlot* Find(uint32_t index, uint32_t generation);
  Random& random() { return app_.Get<Random>(); }

  // Sequence building; false (with a warning) when the request is refused.
  bool Insert(uint32_t sequence, uint32_t child, float at);
  bool InsertCallback(uint32_t sequence, float at, std::function<void()> callback);
  bool AppendInterval(uint32_t sequence, float seconds);

  // --- Control --------------------------------------------------------------------------------
  void Restart(uint32_t index, bool includeDelay);
  void Complete(uint32_t index);
  void Kill(uint32_t index, bool complete);
  int KillTarget(const Ref<Object>& target, bool complete);
  void KillAll(bool complete);

  // --- Queries --------------------------------------------------------------------------------
  // Whether a tween that will end is running (or waiting out its delay) on an object `touches` accepts:
  // its target, its link, or those of any tween inside it. Roots that loop forever, paused ones and
  // completed ones do not count.
  bool AnyEndingTween(const std::function<bool(const Object&)>& touches) const;

  // One frame: seconds of game time and of unscaled time.
  void Step(double gameSeconds, double unscaledSeconds);

 private:
  enum class Status {
    Alive,      // stepped normally
    Dead,       // a target is gone: the root dies quietly
    Overtaken,  // a callback killed, restarted or completed the root: stop this step
  };
  // The root tween of a step in progress, as it was when the step began.
  struct Guard {
    uint32_t index;
    uint32_t generation;
    uint32_t version;
  };
  struct Entry {
    uint32_t index;
    uint32_t generation;
  };
  // Defers the reuse of killed slots until the outermost call returns.
  class Busy {
   public:
    explicit Busy(TweenRunner& runner) : runner_(runner) { ++runner_.busy_; }
    ~Busy();
    Busy(const Busy&) = delete;
    Busy& operator=(const Busy&) = delete;

   private:
    TweenRunner& runner_;
  };

  bool Holds(const Guard& guard) const;
  Guard GuardOf(uint32_t index) const;
  bool TargetsAlive(const TweenSlot& slot) const;
  double TotalTime(const TweenSlot& slot) const;

  Status Advance(uint32_t index, double time, const Guard& root);
  Status AdvanceSequence(uint32_t index, double previous, double time, const Guard& root);
  Status AdvanceChildren(uint32_t sequence, double position, bool forward, const Guard& root);
  Status Rewind(uint32_t index, const Guard& root);
  Status RewindChildren(uint32_t sequence, const Guard& root);
  Status Capture(uint32_t index, const Guard& root);
  Status Write(uint32_t index, double time, const Guard& root);
  // Eased progress (0–1) of a leaf tween at `time` past its delay, loops and yoyo applied.
  float Progress(const TweenSlot& slot, double time) const;
  // Runs a stored callback; it may kill or restart anything, or replace itself.
  template <typename Member, typename... Args>
  auto Invoke(uint32_t index, Member member, Args... args);
  Status InvokeChecked(uint32_t index, std::function<void()> TweenSlot::*member, const Guard& root);

  void Release(uint32_t index);
  void Flush();
  void Grow(size_t count);
  void Warn(const char* message) const;

  App& app_;
  uint32_t owner_;
  std::deque<TweenSlot> slots_;
  std::vector<uint32_t> free_;
  std::vector<uint32_t> pending_;  // killed, waiting to be cleared
  std::vector<Entry> active_;      // root tweens in creation order; stale entries removed after a step
  int live_ = 0;
  int busy_ = 0;
  bool warnedFull_ = false;
};

}  // namespace rt::detail
