/*
 * Keeps the border record of a fence and picks its sprite from it. One sprite serves two opposite
 * borders by mirroring. SetItemData has to come before Refresh, which does nothing without a
 * border.
 */
#include "board/out_item.h"

#include "board/square.h"
#include "runtime/log/debug.h"
#include "runtime/render/sprite_renderer.h"

namespace Tessera {

void OutItem::SetItemData(std::shared_ptr<BaseItemData> data) {
  outData = std::dynamic_pointer_cast<OutItemData>(data);
  if (data && !outData) rt::Debug::LogErrorf("OutItem: item {} has no border record", data->id);
  Item::SetItemData(std::move(data));
}

void OutItem::Refresh() {
  rt::SpriteRenderer* render = itemRender();
  const std::optional<Border> side = border();
  if (render == nullptr || !side) return;
  switch (*side) {
    case Border::TOP:
    case Border::BOTTOM:
      ShowSprite(itemSprites, 1);
      // Both flips are written in each case, so a mirror left from an earlier border cannot
      // survive.
      render->flipX = false;
      render->flipY = *side == Border::BOTTOM;
      break;
    case Border::LEFT:
    case Border::RIGHT:
      ShowSprite(itemSprites, 0);
      render->flipY = false;
      render->flipX = *side == Border::RIGHT;
      break;
  }
}

void OutItem::Destroy() { rt::Debug::LogErrorf("OutItem::Destroy: border item {} is not destroyed", id()); }

}  // namespace Tessera
