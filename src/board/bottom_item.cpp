/*
 * Gives floor items their removal from the bottom layer and their life-dependent sprite.
 */
#include "board/bottom_item.h"

#include "board/shrink_away.h"

namespace Tessera {

void BottomItem::Destroy() { ShrinkAway(*this, LayerType::BOTTOM); }

void FloorItem::Refresh() { ShowSprite(itemSprites, life - 1); }

}  // namespace Tessera
