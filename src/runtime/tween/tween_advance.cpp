// Stepping: how time moves tweens, sequences and their entries, and when callbacks run.
#include "runtime/tween/tween_paths.h"
#include "runtime/tween/tween_properties.h"
#include "runtime/tween/tween_runner.h"

#include <algorithm>
#include <cmath>
#include <type_traits>

namespace rt::detail {
namespace {

// Seconds. Fixed frame steps do not add up exactly to the times they are meant to reach (three steps
// of 0.1 fall short of 0.3 in floats); anything this close counts as reached.
constexpr double kEpsilon = 1e-5;

}  // namespace

// A tween with neither a property nor a link has nothing to lose, so this holds for it throughout.
bool TweenRunner::TargetsAlive(const TweenSlot& slot) const {
  return PropertyTargetAlive(slot) && (!slot.linked || slot.link.IsValid());
}

// Moves the callback into a local, leaves the member empty while it runs, then puts it back. The
// emptiness also stops recursion: an onUpdate that completes its own tween is not called again by
// the nested Advance. Callers check first that the member is set, since an empty std::function
// cannot be called.
template <typename Member, typename... Args>
auto TweenRunner::Invoke(uint32_t index, Member member, Args... args) {
  TweenSlot& slot = slots_[index];
  const uint32_t generation = slot.generation;
  // Called from a local so that the callback may replace itself or kill its tween while it runs.
  using Callback = std::remove_reference_t<decltype(slot.*member)>;
  Callback callback = std::move(slot.*member);
  slot.*member = nullptr;
  struct PutBack {
    TweenSlot& slot;
    Member member;
    uint32_t generation;
    Callback& held;
    ~PutBack() {
      // A kill raises the generation, so the callback of a killed tween is not restored and dies
      // with the local. A member the callback has filled again keeps its new value. putBack is
      // declared after the local and so is destroyed while that still exists.
      if (slot.generation == generation && !(slot.*member)) slot.*member = std::move(held);
    }
  } putBack{slot, member, generation, callback};
  return callback(args...);
}

// The check is against the root of the step, not the tween at index: when an entry's callback
// kills or restarts the enclosing sequence, the whole walk has to stop.
TweenRunner::Status TweenRunner::InvokeChecked(uint32_t index, std::function<void()> TweenSlot::*member,
                                               const Guard& root) {
  if (!(slots_[index].*member)) return Status::Alive;
  Invoke(index, member);
  return Holds(root) ? Status::Alive : Status::Overtaken;
}

// Steps only root tweens; entries of a sequence get their time from their parent through
// AdvanceChildren.
void TweenRunner::Step(double gameSeconds, double unscaledSeconds) {
  Busy busy(*this);
  // Tweens made by callbacks during this step start with the next one.
  const size_t roots = active_.size();
  for (size_t i = 0; i < roots; ++i) {
    // Copied, and reached by index, because a callback may create tweens and make active_
    // reallocate.
    const Entry entry = active_[i];
    TweenSlot& slot = slots_[entry.index];
    if (!slot.alive || slot.generation != entry.generation || slot.parent != kNoSlot) continue;
    if (!slot.playing || slot.complete) {
      // A tween that waits (paused, or finished and kept) still goes with its target.
      if (!TargetsAlive(slot)) Release(entry.index);
      continue;
    }
    double seconds = slot.ignoreTimeScale ? unscaledSeconds : gameSeconds;
    // Time left over from the delay goes to the tween: with a delay of 0.5, 0.49 already waited
    // and a step of 0.02, the tween starts 0.01 in. The max covers a delay counted as reached
    // while still a hair short.
    if (slot.delayElapsed < slot.delay) {
      slot.delayElapsed += seconds;
      if (slot.delayElapsed < slot.delay - kEpsilon) continue;
      seconds = std::max(0.0, slot.delayElapsed - slot.delay);
      slot.delayElapsed = slot.delay;
    }
    // The first step runs even with zero seconds, so that the start value is read. After that a
    // stopped clock causes no writes and no onUpdate.
    if (slot.begun && seconds <= 0) continue;
    const double total = TotalTime(slot);
    double time = slot.elapsed + seconds;
    // Landing exactly on total matters, because Advance completes a tween only when time is not
    // below it. An endless tween has an infinite total and is never snapped.
    if (time >= total - kEpsilon) time = total;
    const Status status = Advance(entry.index, time, GuardOf(entry.index));
    // Overtaken needs nothing here: the callback that killed, restarted or completed the tween has
    // already left the slot as it should be.
    if (status == Status::Dead) {
      Release(entry.index);
    } else if (status == Status::Alive && slot.complete && slot.autoKill) {
      Kill(entry.index, false);
    }
  }
  // Removal waits for the end because the loop above goes by index. Tweens that have joined a
  // sequence since their creation drop out here too.
  std::erase_if(active_, [this](const Entry& entry) {
    const TweenSlot& slot = slots_[entry.index];
    return !slot.alive || slot.generation != entry.generation || slot.parent != kNoSlot;
  });
}

// Moves a tween to an absolute time past its delay: value first, then state, then onUpdate, then
// onComplete. Any result but Alive goes straight up to the root's caller.
TweenRunner::Status TweenRunner::Advance(uint32_t index, double time, const Guard& root) {
  TweenSlot& slot = slots_[index];
  if (!TargetsAlive(slot)) return Status::Dead;
  Status status = Status::Alive;
  if (slot.kind == TweenKind::Sequence) {
    // A previous time of -1 marks a sequence that has not begun, so its walk starts in loop 0.
    status = AdvanceSequence(index, slot.begun ? slot.elapsed : -1.0, time, root);
  } else if (slot.kind != TweenKind::Callback) {
    if (!slot.captured) status = Capture(index, root);
    if (status == Status::Alive) status = Write(index, time, root);
  }
  // Must come before the state is stored: a setter that restarted the tween has just reset elapsed
  // and begun.
  if (status != Status::Alive) return status;
  slot.elapsed = time;
  slot.begun = true;
  const double total = TotalTime(slot);
  // Moving back from the end, as in a yoyo sequence, lets the tween complete again later.
  if (time < total) slot.complete = false;
  status = InvokeChecked(index, &TweenSlot::onUpdate, root);
  if (status != Status::Alive || slot.complete || time < total) return status;
  // Set before the callback, so that a Complete() call from inside onComplete returns at once.
  slot.complete = true;
  return InvokeChecked(index, &TweenSlot::onComplete, root);
}

// Finishes the loop that holds previous before entering the next. With length 2 and several loops,
// going from 1.5 to 2.5 plays loop 0 to position 2, rewinds the entries unless yoyo, then plays
// loop 1 to 0.5. Going from loop 0 to loop 5 visits 0, 4 and 5.
TweenRunner::Status TweenRunner::AdvanceSequence(uint32_t index, double previous, double time,
                                                 const Guard& root) {
  const TweenSlot& sequence = slots_[index];
  const double length = sequence.duration;
  // Without length there are no loops to locate, and the divisions by length below would fail.
  if (length <= 0) return AdvanceChildren(index, 0, true, root);
  const double total = TotalTime(sequence);
  const int loops = sequence.loopLimit > 0 ? sequence.loopLimit : sequence.loops;
  const bool yoyo = sequence.loopType == LoopType::Yoyo;
  auto locate = [&](double t, int64_t& loop, double& position) {
    // At the end, floor would name a loop too many: three loops of length 2 at time 6 give loop 3,
    // position 0, where loop 2, position 2 is wanted.
    if (t >= total) {
      loop = loops - 1;
      position = length;
    } else {
      loop = static_cast<int64_t>(std::floor(t / length));
      position = t - static_cast<double>(loop) * length;
    }
  };
  int64_t loop = 0;
  double position = 0;
  if (previous >= 0) locate(previous, loop, position);
  int64_t lastLoop = 0;
  locate(time, lastLoop, position);
  for (;;) {
    const bool forward = !(yoyo && loop % 2 == 1);
    const double raw = loop == lastLoop ? position : length;
    // Odd yoyo loops run backwards: with length 2 and time 2.5, raw is 0.5 and along is 1.5.
    const double along = forward ? raw : length - raw;
    const double eased = length * EvaluateEase(sequence.ease, static_cast<float>(along / length));
    Status status = AdvanceChildren(index, eased, forward, root);
    if (status != Status::Alive || loop >= lastLoop) return status;
    // A restarting loop needs its entries back before their start so that they play and call back
    // again; a yoyo loop carries on from where the last one ended.
    if (!yoyo) {
      status = RewindChildren(index, root);
      if (status != Status::Alive) return status;
    }
    // A frame longer than a whole loop skips the loops in between (and their callbacks).
    loop = std::max(loop + 1, lastLoop - 1);
  }
}

TweenRunner::Status TweenRunner::AdvanceChildren(uint32_t sequence, double position, bool forward,
                                                 const Guard& root) {
  // Forwards in the order they were added, backwards in reverse, so that of two entries on the same
  // value the later one is read and written after the earlier one has reached its end.
  const TweenSlot& timeline = slots_[sequence];
  int32_t child = forward ? timeline.firstChild : timeline.lastChild;
  while (child != kNoSlot) {
    const uint32_t index = static_cast<uint32_t>(child);
    const TweenSlot& entry = slots_[index];
    child = forward ? entry.nextSibling : entry.previousSibling;
    // An entry's delay is a plain offset here and delayElapsed plays no part. An entry at 1 with
    // delay 0.5 is at local time 0.5 when the sequence is at 2.
    double local = position - entry.startInParent - entry.delay;
    Status status = Status::Alive;
    if (local < -kEpsilon) {
      // Playback has gone back past the start of this entry. One that has not begun is left alone,
      // so its start value is not read too early.
      if (entry.begun) status = Rewind(index, root);
    } else {
      const double total = TotalTime(entry);
      // A callback entry has a total of 0, so it completes as soon as the position reaches it.
      local = total - local <= kEpsilon ? total : std::clamp(local, 0.0, total);
      // Entries resting at their end are skipped; otherwise they would overwrite later entries and
      // run onUpdate on every frame.
      if (!entry.begun || local != entry.elapsed) status = Advance(index, local, root);
    }
    if (status != Status::Alive) return status;
  }
  return Status::Alive;
}

// Returns a tween to its state before the first step, without onUpdate or onComplete. A Value
// tween's setter does run, so the result can be Overtaken, but never Dead: a lost target is just
// not written.
TweenRunner::Status TweenRunner::Rewind(uint32_t index, const Guard& root) {
  TweenSlot& slot = slots_[index];
  Status status = Status::Alive;
  if (slot.kind == TweenKind::Sequence) {
    status = RewindChildren(index, root);
  } else if (slot.captured && slot.kind != TweenKind::Callback && TargetsAlive(slot)) {
    status = Write(index, 0, root);
  }
  if (status != Status::Alive) return status;
  slot.elapsed = 0;
  slot.begun = false;
  slot.complete = false;
  return Status::Alive;
}

TweenRunner::Status TweenRunner::RewindChildren(uint32_t sequence, const Guard& root) {
  // Last to first, so that the earliest entry on a shared value writes last: after x went 0 to 1
  // and then 1 to 5, the second entry writes 1 and the first then writes 0.
  for (int32_t child = slots_[sequence].lastChild; child != kNoSlot;) {
    const uint32_t index = static_cast<uint32_t>(child);
    child = slots_[index].previousSibling;
    if (!slots_[index].begun) continue;
    const Status status = Rewind(index, root);
    if (status != Status::Alive) return status;
  }
  return Status::Alive;
}

// Runs once, at the first Advance, so the start value is the one found after the delay. Rewind
// keeps captured set; a second run would add a relative offset to `to` again.
TweenRunner::Status TweenRunner::Capture(uint32_t index, const Guard& root) {
  TweenSlot& slot = slots_[index];
  slot.captured = true;
  switch (slot.kind) {
    case TweenKind::Property:
      slot.start = slot.from = ReadProperty(slot);
      if (slot.relative) {
        slot.to = slot.from + slot.to;
      } else if (slot.shortestTurn) {
        // remainder gives the turn nearest to zero: from 350 to 10 the difference of -340 becomes
        // 20, and the end angle becomes 370.
        slot.to.x = slot.from.x + std::remainder(slot.to.x - slot.from.x, 360.0f);
      }
      return Status::Alive;
    case TweenKind::Shake:
    case TweenKind::Punch: slot.start = ReadProperty(slot); return Status::Alive;
    case TweenKind::Value:
      if (!slot.fixedFrom && slot.getter) {
        // Held in a local until the guard is checked, since the getter may kill or restart the
        // root.
        const float from = Invoke(index, &TweenSlot::getter);
        if (!Holds(root)) return Status::Overtaken;
        slot.from.x = from;
      }
      if (slot.relative) slot.to.x += slot.from.x;
      return Status::Alive;
    case TweenKind::Callback:
    case TweenKind::Sequence: return Status::Alive;
  }
  return Status::Alive;
}

// Without a duration raw stays 1, so the tween jumps to its end. With duration 2 and yoyo, time
// 2.5 is loop 1 at 0.25, mirrored to 0.75.
float TweenRunner::Progress(const TweenSlot& slot, double time) const {
  double raw = 1;
  if (slot.duration > 0) {
    double loop = std::floor(time / slot.duration);
    double position = time - loop * slot.duration;
    // At the end the last loop is held at its full length; floor alone would wrap round to
    // position 0.
    if (time >= TotalTime(slot)) {
      loop = (slot.loopLimit > 0 ? slot.loopLimit : slot.loops) - 1;
      position = slot.duration;
    }
    raw = position / slot.duration;
    if (slot.loopType == LoopType::Yoyo && std::fmod(loop, 2.0) == 1.0) raw = 1 - raw;
  }
  return EvaluateEase(slot.ease, static_cast<float>(raw));
}

// Values are computed from the stored start, not from the current value, so steps build up no
// error. Of these kinds only Value runs a callback, its setter, and so only it can be overtaken.
TweenRunner::Status TweenRunner::Write(uint32_t index, double time, const Guard& root) {
  const TweenSlot& slot = slots_[index];
  const float progress = Progress(slot, time);
  switch (slot.kind) {
    case TweenKind::Property: WriteProperty(slot, Lerp(slot.from, slot.to, progress)); break;
    case TweenKind::Shake:
      WriteProperty(slot, slot.start + ShakeOffset(slot.amount.x, SwingCount(slot.vibrato, slot.duration),
                                                   slot.shape, slot.fadeOut, slot.seed, progress));
      break;
    case TweenKind::Punch:
      WriteProperty(slot, slot.start + PunchOffset(slot.amount, SwingCount(slot.vibrato, slot.duration),
                                                   slot.shape, progress));
      break;
    case TweenKind::Value:
      if (!slot.setter) break;
      Invoke(index, &TweenSlot::setter, Lerp(slot.from.x, slot.to.x, progress));
      return Holds(root) ? Status::Alive : Status::Overtaken;
    case TweenKind::Callback:
    case TweenKind::Sequence: break;
  }
  return Status::Alive;
}

}  // namespace rt::detail
