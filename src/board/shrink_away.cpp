/*
 * Removes an item by shrinking it to nothing, then clears its slot in the bottom or upper layer
 * and destroys its object. The destroying flag is set first, so a second call during the shrink
 * returns at once.
 */
#include "board/shrink_away.h"

#include <any>

#include "app/app_facade.h"
#include "app/noti_const.h"
#include "board/bottom_item.h"
#include "board/cover_item.h"
#include "board/square.h"
#include "board/board_world.h"
#include "runtime/core/scene.h"
#include "runtime/tween/tweens.h"

namespace Tessera {

void ShrinkAway(Item& item, LayerType layer) {
  if (item.destroying) return;
  item.destroying = true;
  BoardWorld::Get().SetGameState(GameState::DESTROYING);
  AppFacade::Instance().SendMessageCommand(NotiConst::ITEM_DESTROY, std::any(&item));
  // The item may be gone before the shrink ends, so the callback holds a handle and checks it.
  rt::Ref<Item> handle(item);
  rt::Tweens::Scale(item.transform(), 0.0f, Item::DESTROY_TIME).OnComplete([handle, layer] {
    Item* gone = handle.Get();
    if (gone == nullptr) return;
    if (Square* home = gone->square()) {
      if (layer == LayerType::BOTTOM && home->BottomItem() == gone) home->SetBottomItem(nullptr);
      if (layer == LayerType::UP && home->CoverItem() == gone) home->SetCoverItem(nullptr);
    }
    gone->destroying = false;
    rt::Destroy(&gone->gameObject());
  });
}

}  // namespace Tessera
