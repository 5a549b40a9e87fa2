/*
 * Picks a goal's picture from the item factory, using the colour as sprite index for a plain match
 * item and index 0 for every other item.
 */
#include "ui/screens/goal_sprite.h"

#include "board/item_factory.h"
#include "levels/item_id.h"

namespace Bramble::UI {

rt::SpritePtr GoalSprite(const Tessera::CollectData& goal) {
  const Tessera::BaseItemData& item = goal.itemData;
  const Tessera::ItemFactory& factory = Tessera::ItemFactory::Instance();
  if (item.id != Tessera::ITEM_ID::MATCH_ITEM) return factory.GetItemSprite(item.id, 0);
  return factory.GetItemSprite(Tessera::ITEM_ID::MATCH_ITEM, item.color);
}

}  // namespace Bramble::UI
