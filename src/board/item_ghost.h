// A look-alike of an item that plays a short exit move while the item itself is elsewhere (a piece
// sinking into a warp gate). It carries the item's sprites and no item behaviour.
#pragma once

#include "runtime/core/game_object.h"

namespace Tessera {

class Item;

// A copy of the item's object tree without its item components, next to the item (same parent,
// same place). Destroyed by whoever made it.
rt::GameObject& MakeItemGhost(const Item& item);

}  // namespace Tessera
