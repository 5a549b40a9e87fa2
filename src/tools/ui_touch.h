// Where a finger touches a UI object: the screen pixel at the centre of its rect, as its canvas draws it.
#pragma once

#include <optional>

#include "runtime/core/math.h"

namespace rt {
class GameObject;
}

namespace Tessera::Tools {

// The centre of the object's rect in screen pixels; none for an object without a rect or outside a canvas.
std::optional<rt::Vec2> ScreenCentreOf(const rt::GameObject& object);

}  // namespace Tessera::Tools
