/*
 * Samples a curve by finding the two keys around a time and blending linearly between them.
 */
#include "runtime/render/animation_clip.h"

#include "runtime/core/math.h"

#include <algorithm>
#include <cmath>

namespace rt {

float AnimationCurve::Evaluate(float time) const {
  if (keys.empty()) return 0;
  if (!std::isfinite(time) || time <= keys.front().time) return keys.front().value;
  if (time >= keys.back().time) return keys.back().value;
  // The time now lies strictly between the end keys, so next has a neighbour before it. Keys (0,
  // 10) and (2, 20) at 0.5 give 12.5.
  const auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                     [](float t, const Keyframe& key) { return t < key.time; });
  const Keyframe& a = *(next - 1);
  const Keyframe& b = *next;
  const float span = b.time - a.time;
  return span > 0 ? Lerp(a.value, b.value, (time - a.time) / span) : b.value;
}

}  // namespace rt
