// Where a booster's button of the in-game HUD is on the screen, so that a script presses it as a
// player's finger would.
#pragma once

#include <optional>

#include "levels/game_enums.h"
#include "runtime/core/math.h"

namespace Tessera::Tools {

// The centre of the HUD's button for `booster`, in screen pixels; none while the HUD or the button
// is not showing.
std::optional<rt::Vec2> BoosterButtonOnScreen(PropType booster);

}  // namespace Tessera::Tools
