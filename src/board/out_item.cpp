/*
 * Draws border items from two sprites, one for horizontal and one for vertical edges, mirrored for
 * the opposite side.
 */
#include "board/out_item.h"

#include "board/square.h"
#include "runtime/log/debug.h"
#include "runtime/render/sprite_renderer.h"

namespace Tessera {

void OutItem::SetItemData(std::shared_ptr<BaseItemData> data) {
  // The cast comes before the move below, which empties the pointer.
  outData = std::dynamic_pointer_cast<OutItemData>(data);
  if (data && !outData) rt::Debug::LogErrorf("OutItem: item {} has no border record", data->id);
  Item::SetItemData(std::move(data));
}

void OutItem::Refresh() {
  rt::SpriteRenderer* render = itemRender();
  if (render == nullptr) return;
  switch (Border()) {
    case Square::TOP:
    case Square::BOTTOM:
      ShowSprite(itemSprites, 1);
      // Both flips are set in each case, so none remains from an earlier border.
      render->flipX = false;
      render->flipY = Border() == Square::BOTTOM;
      break;
    case Square::LEFT:
    case Square::RIGHT:
      ShowSprite(itemSprites, 0);
      render->flipY = false;
      render->flipX = Border() == Square::RIGHT;
      break;
    default:
      break;
  }
}

// Skips the base destruction, so the item stays.
void OutItem::Destroy() { rt::Debug::LogErrorf("OutItem::Destroy: border item {} is not destroyed", id()); }

}  // namespace Tessera
