#include "board/middle_item.h"

#include <any>

#include "app/app_facade.h"
#include "app/noti_const.h"
#include "app/world_owned.h"
#include "board/square.h"
#include "runtime/core/game_object.h"
#include "runtime/core/scene.h"
#include "runtime/tween/tweens.h"

namespace Tessera {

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

bool MiddleItem::CanNoMoreMatchSwitch() const { return id() == 15 || id() == 0; }

bool MiddleItem::IsSpecial() const {
  const int32_t item = id();
  return item == 0 || item == 15 || item == 16 || item == 17;
}

bool MiddleItem::IsNormal() const { return id() != 0; }

void MiddleItem::ShowTips() { tipsTween_.Restart(true); }

void MiddleItem::StopTips() {
  tipsTween_.Pause();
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
    if (Square* home = square(); home != nullptr && home->MiddleItem() == this) home->SetMiddleItem(nullptr);
    destroying = false;
    rt::Destroy(&gameObject());
  });
  leave.SetLink(*this);
}

}  // namespace Tessera
