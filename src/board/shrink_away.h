// The destruction of floors and covers: sets DESTROYING, announces "ItemDestroy", shrinks the item
// to nothing in DESTROY_TIME, then clears its layer (if it still holds the item) and destroys it.
#pragma once

#include "levels/item_enums.h"

namespace Tessera {

class Item;

// `layer` is BOTTOM or UP (the cover).
void ShrinkAway(Item& item, LayerType layer);

}  // namespace Tessera
