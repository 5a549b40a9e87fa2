// The picture a screen shows for a collect goal.
#pragma once

#include "levels/level_data.h"
#include "runtime/render/sprite.h"

namespace Bramble::UI {

// The first sprite of the goal item's template, or for a plain piece (id 0) the one of its colour;
// null when the item has no template or no such sprite.
rt::SpritePtr GoalSprite(const Tessera::CollectData& goal);

}  // namespace Bramble::UI
