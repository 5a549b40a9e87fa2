/*
 * Holds basics shared by the middle layer's items: the fall events, the hint pulse, the id groups
 * and the delayed removal. Awake builds one paused pulse, which ShowTips restarts and StopTips
 * pauses, so Awake must run before either. Destroy hides the item first and frees its square
 * later, with the destroying flag marking the time between.
 */
#include "board/middle_item.h"

#include <algorithm>
#include <any>
#include <array>

#include "app/app_facade.h"
#include "app/noti_const.h"
#include "app/world_owned.h"
#include "board/square.h"
#include "levels/item_id.h"
#include "runtime/core/game_object.h"
#include "runtime/core/scene.h"
#include "runtime/tween/tweens.h"

namespace Tessera {

// Both events have the same type, so the tag structs BeginFall and EndFall are what tells them
// apart.
MiddleItemStateEvent& MiddleItem::OnBeginFall() { return OwnedByWorld<struct BeginFall, MiddleItemStateEvent>(); }

MiddleItemStateEvent& MiddleItem::OnEndFall() { return OwnedByWorld<struct EndFall, MiddleItemStateEvent>(); }

void MiddleItem::Awake() {
  Item::Awake();
  _fallPath.clear();
  // The hint: a slow, barely elastic pulse, waiting 2 s before each run; kept for the item's life.
  tipsTween_ = rt::Tweens::PunchScale(transform(), {.punch = {0.08f, 0.08f, 0.08f},
                                                    .duration = 4.0f,
                                                    .vibrato = 2,
                                                    .elasticity = 0.01f})
                   .SetAutoKill(false)
                   .SetLoops(-1)
                   .SetDelay(2.0f)
                   .SetEase(rt::Ease::Linear);
  tipsTween_.Pause();
}

bool MiddleItem::CanNoMoreMatchSwitch() const { return id() == ITEM_ID::BUBBLE_ITEM || id() == ITEM_ID::MATCH_ITEM; }

bool MiddleItem::IsSpecial() const {
  constexpr std::array kIds = {ITEM_ID::MATCH_ITEM, ITEM_ID::BUBBLE_ITEM, ITEM_ID::ADD_5_MOVES_ITEM,
                               ITEM_ID::REMAIN_ITEM};
  return std::find(kIds.begin(), kIds.end(), id()) != kIds.end();
}

bool MiddleItem::IsNormal() const { return id() != ITEM_ID::MATCH_ITEM; }

void MiddleItem::ShowTips() { tipsTween_.Restart(true); }

void MiddleItem::StopTips() {
  tipsTween_.Pause();
  // A pause can catch the pulse in mid-swing, so the scale has to be put back by hand.
  transform().SetLocalScale(originalScale);
}

void MiddleItem::Destroy() {
  if (destroying) return;
  destroying = true;
  SetEngineState(GameState::DESTROYING);
  AppFacade::Instance().SendMessageCommand(NotiConst::ITEM_DESTROY, std::any(static_cast<Item*>(this)));
  gameObject().SetActive(false);
  rt::Sequence leave = rt::Tweens::NewSequence();
  leave.AppendInterval(DESTROY_TIME).AppendCallback([this] {
    // The square may hold another piece by now, and clearing it unchecked would drop that piece.
    if (Square* home = square(); home != nullptr && home->MiddleItem() == this) home->SetMiddleItem(nullptr);
    destroying = false;
    rt::Destroy(&gameObject());
  });
  leave.SetLink(*this);
}

}  // namespace Tessera
