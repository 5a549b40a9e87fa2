// Sequences of tweens, made with rt::Tweens::NewSequence().
#pragma once

#include "runtime/tween/tween.h"

#include <functional>

namespace rt {

// A timeline of tweens, intervals and callbacks that plays as one tween. It is built before its
// first step; once it has started, further Append/Insert calls are refused with a warning.
// A tween added to a sequence leaves the running tweens and is driven by the sequence from then on.
class Sequence : public Tween {
 public:
  Sequence() = default;

  // Adds the tween at the end of the timeline.
  Sequence& Append(const Tween& tween);
  // Adds the tween at the start time of the tween added last (plays alongside it).
  Sequence& Join(const Tween& tween);
  // Adds the tween at `seconds` from the start of the timeline.
  Sequence& Insert(float seconds, const Tween& tween);
  // Adds a pause of `seconds` at the end of the timeline.
  Sequence& AppendInterval(float seconds);
  // Calls `callback` when the timeline reaches its current end / the time `seconds`.
  Sequence& AppendCallback(std::function<void()> callback);
  Sequence& InsertCallback(float seconds, std::function<void()> callback);

 private:
  friend class detail::TweenRunner;
  using Tween::Tween;
};

}  // namespace rt
