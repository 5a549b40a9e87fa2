#include "ui/screens/goal_sprite.h"

#include "board/item_factory.h"
#include "levels/item_id.h"

namespace Bramble::UI {

rt::SpritePtr GoalSprite(const Tessera::CollectData& goal) {
  const Tessera::BaseItemData& item = goal.itemData;
  const Tessera::ItemFactory& factory = Tessera::ItemFactory::Instance();
  // A coloured goal (a countdown or bubble piece of one colour) shows its own colour, not colour 0.
  if (Tessera::IsColouredPiece(item.id)) {
    if (rt::SpritePtr coloured = factory.GetItemSprite(item.id, item.color)) return coloured;
  }
  return factory.GetItemSprite(item.id, 0);
}

}  // namespace Bramble::UI
