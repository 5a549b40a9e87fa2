/*
 * Owns the pool of slots behind tweens, sequences and their callbacks, links children into
 * timelines, and restarts, completes or kills them. Create takes a slot from free_; Release raises
 * its generation, which makes handles stale at once, and queues it on pending_. Flush clears the
 * queued slots and returns them to free_ once the outermost Busy scope ends. That delay keeps a
 * slot from being reused while a caller further up the stack still refers to it, even when a user
 * callback kills or creates tweens.
 */
#include "runtime/tween/tween_runner.h"

#include "runtime/log/debug.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace rt::detail {

TweenRunner::Busy::~Busy() {
  // Scopes nest, as when Kill calls Complete and Release, and only the one that brings the count
  // to zero flushes.
  if (--runner_.busy_ == 0) runner_.Flush();
}

TweenRunner::TweenRunner(App& app, uint32_t owner, size_t capacity) : app_(app), owner_(owner) {
  Reserve(capacity);
}

// Callbacks are dropped with their slots; none runs at shutdown.
TweenRunner::~TweenRunner() = default;

void TweenRunner::Reserve(size_t capacity) {
  if (slots_.size() < capacity) Grow(capacity - slots_.size());
  free_.reserve(capacity);
  pending_.reserve(capacity);
  active_.reserve(capacity);
}

void TweenRunner::Grow(size_t count) {
  for (size_t i = 0; i < count; ++i) {
    free_.push_back(static_cast<uint32_t>(slots_.size()));
    slots_.emplace_back();
  }
}

void TweenRunner::Warn(const char* message) const { Debug::LogWarningf("Tweens: {}", message); }

TweenSlot& TweenRunner::Create(TweenKind kind, uint32_t& index) {
  if (free_.empty()) {
    if (!warnedFull_) {
      Debug::LogWarningf("Tweens: more than {} tweens alive at once; the pool grows", slots_.size());
      warnedFull_ = true;
    }
    // Grows by half the pool but by at least 64: 100 slots become 164, and 200 become 300.
    Grow(std::max<size_t>(64, slots_.size() / 2));
  }
  index = free_.back();
  free_.pop_back();
  TweenSlot& slot = slots_[index];
  slot.alive = true;
  slot.kind = kind;
  // Shakes and punches shape their own motion; timelines run at even speed.
  const bool plain = kind == TweenKind::Property || kind == TweenKind::Value;
  slot.ease = plain ? Ease::OutQuad : Ease::Linear;
  ++live_;
  // Callback slots stay off the active list, since they exist only as children of a sequence.
  if (kind != TweenKind::Callback) active_.push_back({index, slot.generation});
  return slot;
}

Tween TweenRunner::Handle(uint32_t index) const { return Tween(owner_, index, slots_[index].generation); }

Sequence TweenRunner::SequenceHandle(uint32_t index) const {
  return Sequence(owner_, index, slots_[index].generation);
}

TweenSlot* TweenRunner::Find(uint32_t index, uint32_t generation) {
  if (index >= slots_.size()) return nullptr;
  TweenSlot& slot = slots_[index];
  return slot.alive && slot.generation == generation ? &slot : nullptr;
}

// Playing time without the delay. A loopLimit set by Complete takes precedence over the loop
// count, which gives an endless tween a finite end. An endless tween of zero duration yields 0,
// not infinity.
double TweenRunner::TotalTime(const TweenSlot& slot) const {
  const double loop = slot.duration;
  if (slot.loopLimit > 0) return slot.loopLimit * loop;
  if (slot.loops < 0) return loop > 0 ? std::numeric_limits<double>::infinity() : 0.0;
  return slot.loops * loop;
}

// --- Sequence building -----------------------------------------------------------------------

bool TweenRunner::Insert(uint32_t sequence, uint32_t child, float at) {
  TweenSlot& timeline = slots_[sequence];
  TweenSlot& entry = slots_[child];
  // A timeline inside another one is frozen because its parent has already counted its length. As
  // the timeline has no parent here and the child is not the timeline itself, no cycle can form.
  if (timeline.begun || timeline.parent != kNoSlot) {
    Warn("a sequence cannot change once it has started or joined another sequence");
    return false;
  }
  if (child == sequence || entry.parent != kNoSlot || entry.begun || entry.delayElapsed > 0) {
    Warn("only a tween that has not started and belongs to no sequence can join a sequence");
    return false;
  }
  if (entry.loops < 0) {
    Warn("a tween looping forever plays once inside a sequence");
    // Must happen before TotalTime is read below, or the timeline's duration would become
    // infinite.
    entry.loops = 1;
  }
  entry.parent = static_cast<int32_t>(sequence);
  // Play is refused once the parent is set, so a tween paused before joining has to be switched on
  // here.
  entry.playing = true;
  entry.startInParent = std::max(0.0f, at);
  entry.previousSibling = timeline.lastChild;
  entry.nextSibling = kNoSlot;
  if (timeline.lastChild != kNoSlot) {
    slots_[timeline.lastChild].nextSibling = static_cast<int32_t>(child);
  } else {
    timeline.firstChild = static_cast<int32_t>(child);
  }
  timeline.lastChild = static_cast<int32_t>(child);
  // A child at 1 s with a delay of 0.5 s and two loops of 0.25 s ends at 2 s. The timeline is
  // stretched to that if shorter and never shrinks.
  const double end = entry.startInParent + entry.delay + TotalTime(entry);
  timeline.duration = std::max(timeline.duration, static_cast<float>(end));
  return true;
}

bool TweenRunner::InsertCallback(uint32_t sequence, float at, std::function<void()> callback) {
  uint32_t index = 0;
  TweenSlot& entry = Create(TweenKind::Callback, index);
  entry.onComplete = std::move(callback);
  if (Insert(sequence, index, at)) return true;
  // A refused callback has no parent that would release it later, so its slot is given back here.
  Release(index);
  return false;
}

bool TweenRunner::AppendInterval(uint32_t sequence, float seconds) {
  TweenSlot& timeline = slots_[sequence];
  if (timeline.begun || timeline.parent != kNoSlot) {
    Warn("a sequence cannot change once it has started or joined another sequence");
    return false;
  }
  // A pause takes no slot; it exists only as extra duration.
  timeline.duration += std::max(0.0f, seconds);
  return true;
}

// --- Control ---------------------------------------------------------------------------------

TweenRunner::Guard TweenRunner::GuardOf(uint32_t index) const {
  // A guard is a snapshot to compare after user code has run: Release changes the generation,
  // Restart and Complete change the version, and either makes Holds false.
  const TweenSlot& slot = slots_[index];
  return {index, slot.generation, slot.version};
}

bool TweenRunner::Holds(const Guard& guard) const {
  const TweenSlot& slot = slots_[guard.index];
  return slot.alive && slot.generation == guard.generation && slot.version == guard.version;
}

void TweenRunner::Restart(uint32_t index, bool includeDelay) {
  Busy busy(*this);
  TweenSlot& slot = slots_[index];
  // Raised before the new guard is taken, so guards held by operations already under way on this
  // tween stop matching.
  ++slot.version;
  if (Rewind(index, GuardOf(index)) == Status::Overtaken) return;
  // Drops the cap that Complete may have put on an endless tween, so it loops forever again.
  slot.loopLimit = 0;
  slot.delayElapsed = includeDelay ? 0 : slot.delay;
  slot.playing = true;
}

void TweenRunner::Complete(uint32_t index) {
  Busy busy(*this);
  TweenSlot& slot = slots_[index];
  if (slot.complete) return;
  if (slot.loops < 0 && slot.duration > 0) {
    // Ends an endless tween with its current loop: at 5 s with 2 s loops, floor(2.5) + 1 gives 3
    // loops and an end at 6 s. This has to precede the TotalTime call, which would otherwise
    // return infinity.
    slot.loopLimit = static_cast<int>(std::floor(slot.elapsed / slot.duration)) + 1;
  }
  slot.delayElapsed = slot.delay;
  ++slot.version;
  const Guard guard = GuardOf(index);
  const Status status = Advance(index, TotalTime(slot), guard);
  if (status == Status::Dead) {
    // A dead tween is released directly, which skips the onKill that Kill would run.
    Release(index);
  } else if (status == Status::Alive && slot.complete && slot.autoKill) {
    Kill(index, false);
  }
}

void TweenRunner::Kill(uint32_t index, bool complete) {
  Busy busy(*this);
  TweenSlot& slot = slots_[index];
  const uint32_t generation = slot.generation;
  if (complete && !slot.complete) {
    Complete(index);
    // Complete may already have killed the tween through auto-kill or a callback; going on would
    // release it a second time. With auto-kill off it is still alive and is killed below.
    if (!slot.alive || slot.generation != generation) return;
  }
  std::function<void()> onKill;
  // Moved out of the slot and called after Release, so the callback already sees its own handle as
  // stale.
  if (TargetsAlive(slot)) onKill = std::move(slot.onKill);
  Release(index);
  if (onKill) onKill();
}

int TweenRunner::KillTarget(const Ref<Object>& target, bool complete) {
  Busy busy(*this);
  int count = 0;
  // The count is fixed up front, so tweens that callbacks add to the end of the list are left
  // alone. Entries are copied and read by index because the list may grow during the loop.
  const size_t roots = active_.size();
  for (size_t i = 0; i < roots; ++i) {
    const Entry entry = active_[i];
    const TweenSlot& slot = slots_[entry.index];
    if (!slot.alive || slot.generation != entry.generation || slot.parent != kNoSlot) continue;
    if (!(slot.target == target) && !(slot.linked && slot.link == target)) continue;
    Kill(entry.index, complete);
    ++count;
  }
  return count;
}

bool TweenRunner::AnyEndingTween(const std::function<bool(const Object&)>& touches) const {
  const auto concerns = [&](const TweenSlot& slot) {
    const Object* target = slot.target.Get();
    const Object* link = slot.linked ? slot.link.Get() : nullptr;
    return (target != nullptr && touches(*target)) || (link != nullptr && touches(*link));
  };
  // Children keep their own active entries, so an object touched only by a nested tween is found
  // too. The outermost sequence then decides, since pausing and looping are controlled there;
  // endless ones do not count.
  for (const Entry& entry : active_) {
    const TweenSlot* slot = &slots_[entry.index];
    if (!slot->alive || slot->generation != entry.generation || !concerns(*slot)) continue;
    while (slot->parent != kNoSlot) slot = &slots_[static_cast<uint32_t>(slot->parent)];
    if (slot->playing && !slot->complete && std::isfinite(TotalTime(*slot))) return true;
  }
  return false;
}

void TweenRunner::KillAll(bool complete) {
  Busy busy(*this);
  // As in KillTarget, tweens started by callbacks during the loop survive. Children are skipped
  // here because releasing their root takes them along.
  const size_t roots = active_.size();
  for (size_t i = 0; i < roots; ++i) {
    const Entry entry = active_[i];
    const TweenSlot& slot = slots_[entry.index];
    if (slot.alive && slot.generation == entry.generation && slot.parent == kNoSlot)
      Kill(entry.index, complete);
  }
}

// Retires a slot and its whole subtree without running any callback. A second call on the same
// slot returns early, so an index is not queued twice.
void TweenRunner::Release(uint32_t index) {
  // Busy while the children are walked: clearing a slot mid-walk would cut its sibling links and
  // leave the later children alive.
  Busy busy(*this);
  TweenSlot& slot = slots_[index];
  if (!slot.alive) return;
  for (int32_t child = slot.firstChild; child != kNoSlot; child = slots_[child].nextSibling) {
    Release(static_cast<uint32_t>(child));
  }
  slot.alive = false;
  if (++slot.generation == 0) slot.generation = 1;  // 0 never names a live slot
  --live_;
  pending_.push_back(index);
}

void TweenRunner::Flush() {
  // Clearing a slot destroys its callbacks, whose captures may in turn kill tweens: keep the
  // runner busy so those land at the end of this same list.
  ++busy_;
  for (size_t i = 0; i < pending_.size(); ++i) {
    const uint32_t index = pending_[i];
    TweenSlot& slot = slots_[index];
    const uint32_t generation = slot.generation;
    slot = TweenSlot{};
    // The generation outlives the reset; starting over would let old handles match the slot's next
    // tween.
    slot.generation = generation;
    free_.push_back(index);
  }
  pending_.clear();
  // Lowered by hand, because a Busy scope here would reach zero and call Flush again without end.
  --busy_;
}

}  // namespace rt::detail
