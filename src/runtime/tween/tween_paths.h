// Internal to the tween library: the paths of shakes and punches, as offsets from the start value.
// A path has `swings` equal segments between way points; the first and last way points are the start
// value itself, so every path begins and ends with a zero offset.
#pragma once

#include "runtime/core/math.h"

#include <cstdint>

namespace rt::detail {

// Way point segments of a shake or punch: vibrato per second, at least two.
int SwingCount(int vibrato, float duration);

// Offset at progress p (0–1) of a shake in the view plane. The seed fixes the directions.
Vec3 ShakeOffset(float strength, int swings, float randomness, bool fadeOut, uint32_t seed, float progress);

// Offset at progress p (0–1) of a punch: out to `punch`, back past the start by `elasticity` of the
// swing, and so on, each swing shorter than the last.
Vec3 PunchOffset(Vec3 punch, int swings, float elasticity, float progress);

}  // namespace rt::detail
