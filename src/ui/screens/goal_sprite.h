// The picture a screen shows for a collect goal.
#pragma once

#include "levels/level_data.h"
#include "runtime/render/sprite.h"

namespace Bramble::UI {

// The sprite of the goal's colour for a coloured piece (a plain, countdown or bubble piece …), the
// first sprite of the item's template for any other; null when the item has no template or sprite.
rt::SpritePtr GoalSprite(const Tessera::CollectData& goal);

}  // namespace Bramble::UI
