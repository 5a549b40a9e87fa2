// The outline of a radially filled image: the sector of its rect that fillAmount uncovers, swept from
// the fill origin (see runtime/ui/image.h for the origins of each method).
#pragma once

#include "runtime/core/math.h"
#include "runtime/ui/image.h"

#include <vector>

namespace rt::sdl {

// The sector's corner first, then points along the rect's border in the order of the sweep, so that a
// fan from the first point covers the sector exactly. Empty for an amount of 0, an empty rect, or a
// method that is not radial.
std::vector<Vec2> RadialFillOutline(const Rect& rect, FillMethod method, int origin, bool clockwise, float amount);

}  // namespace rt::sdl
