// Internal to the tween library: reading and writing the values that Property, Shake and Punch tweens
// drive. Single floats (angles, alphas) use x; anchored positions use x and y.
#pragma once

#include "runtime/core/math.h"
#include "runtime/tween/tween_slot.h"

namespace rt::detail {

// True when the slot's property has a live target (always true for slots without a property).
bool PropertyTargetAlive(const TweenSlot& slot);
// The property's current value. The target must be alive.
Vec3 ReadProperty(const TweenSlot& slot);
void WriteProperty(const TweenSlot& slot, Vec3 value);

}  // namespace rt::detail
