/*
 * Builds a sequence's timeline by resolving its handle and passing each addition to the
 * TweenRunner with a start time. The slot's lastInsertTime carries the start of the latest
 * appended or inserted tween over to Join. Calls through a stale handle, or with a stale tween,
 * change nothing.
 */
#include "runtime/tween/sequence.h"

#include "runtime/tween/tween_runner.h"

#include <algorithm>
#include <utility>

namespace rt {

using detail::TweenRunner;
using detail::TweenSlot;

Sequence& Sequence::Append(const Tween& tween) {
  TweenRunner* runner = nullptr;
  TweenSlot* sequence = Resolve(&runner);
  if (sequence != nullptr && tween.Resolve() != nullptr) {
    // Read before inserting, so the tween's own length can't shift its start. On a 0.5 s timeline
    // it starts at 0.5, and so does a following Join.
    const float at = sequence->duration;
    if (runner->Insert(index_, tween.index_, at)) sequence->lastInsertTime = at;
  }
  return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
  TweenRunner* runner = nullptr;
  TweenSlot* sequence = Resolve(&runner);
  if (sequence != nullptr && tween.Resolve() != nullptr)
    runner->Insert(index_, tween.index_, sequence->lastInsertTime);
  return *this;
}

Sequence& Sequence::Insert(float seconds, const Tween& tween) {
  TweenRunner* runner = nullptr;
  TweenSlot* sequence = Resolve(&runner);
  if (sequence != nullptr && tween.Resolve() != nullptr && runner->Insert(index_, tween.index_, seconds)) {
    // Changed only after a successful insert; a negative time is recorded as 0.
    sequence->lastInsertTime = std::max(0.0f, seconds);
  }
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  TweenRunner* runner = nullptr;
  if (Resolve(&runner) != nullptr) runner->AppendInterval(index_, seconds);
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
  TweenRunner* runner = nullptr;
  // Leaves lastInsertTime alone, so a Join after a callback still lines up with the last tween.
  if (TweenSlot* sequence = Resolve(&runner))
    runner->InsertCallback(index_, sequence->duration, std::move(callback));
  return *this;
}

Sequence& Sequence::InsertCallback(float seconds, std::function<void()> callback) {
  TweenRunner* runner = nullptr;
  if (Resolve(&runner) != nullptr) runner->InsertCallback(index_, seconds, std::move(callback));
  return *this;
}

}  // namespace rt
