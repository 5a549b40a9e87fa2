// The HUD's booster and pause buttons, and the dim mask of an armed booster.
#include <any>

#include "app/app_facade.h"
#include "app/global_delegate.h"
#include "app/noti_const.h"
#include "progress/prop_manager.h"
#include "runtime/core/game_object.h"
#include "runtime/ui/button.h"
#include "runtime/ui/rect_transform.h"
#include "runtime/ui/text.h"
#include "ui/screens/buy_props_page.h"
#include "ui/screens/engine_link.h"
#include "ui/screens/game_pause_page.h"
#include "ui/screens/game_play_page.h"

namespace Bramble::UI {

using Tessera::PropType;

// The order here fixes which entry of boosters_ belongs to which type. The last return covers
// values outside the enumerators.
GamePlayPage::Booster* GamePlayPage::BoosterOf(PropType type) {
  switch (type) {
    case PropType::HAMMER: return &boosters_[0];
    case PropType::CROSS: return &boosters_[1];
    case PropType::COLORFUL: return &boosters_[2];
    case PropType::NONE: return nullptr;
  }
  return nullptr;
}

void GamePlayPage::ResetProp() {
  for (PropType type : {PropType::HAMMER, PropType::CROSS, PropType::COLORFUL}) {
    // The dereference relies on the three listed types each having an entry in BoosterOf; NONE in
    // this list would dereference null.
    Booster& booster = *BoosterOf(type);
    const int32_t count = Tessera::PropManager::GetPropCount(type);
    if (rt::GameObject* add = booster.add.Get()) add->SetActive(count <= 0);
    // With none left the badge covers the number, which keeps what it showed.
    if (count <= 0) continue;
    if (rt::Text* num = booster.num.Get()) num->text = std::to_string(count);
  }
}

void GamePlayPage::SetUsingProp(PropType type) {
  usingProp_ = type != PropType::NONE;
  if (rt::GameObject* mask = maskPanel.Get()) mask->SetActive(usingProp_);
  // Every button goes home before one is lifted, so changing from the hammer to the cross leaves
  // only the cross above the mask.
  for (Booster& booster : boosters_) {
    rt::Button* button = booster.button.Get();
    rt::GameObject* home = booster.home.Get();
    if (button != nullptr && home != nullptr) button->gameObject().SetParent(home, true);
  }
  // The armed button goes above the mask, where it stays clickable for disarming.
  const Booster* armed = BoosterOf(type);
  // NONE has no booster, so disarming ends at the check below, with the buttons home and the mask
  // off.
  rt::Button* button = armed != nullptr ? armed->button.Get() : nullptr;
  rt::GameObject* view = gameObject();
  if (button == nullptr || view == nullptr) return;
  button->gameObject().SetParent(view, true);
  button->gameObject().SetAsLastSibling();
}

void GamePlayPage::OnPropClick(PropType type) {
  GlobalDelegate::OnButtonClick()();
  if (!EngineLink::CanShowUI()) return;
  // Arming only asks the prop manager: usingProp_ and the mask are left alone here until its
  // answer arrives.
  if (Tessera::PropManager::GetPropCount(type) >= 1) {
    // A second click disarms; the answer comes back as "PROP_USING_STATE_CHANGE".
    if (Tessera::PropManager* props = Tessera::PropManager::Instance()) {
      props->SetUsingProp(usingProp_ ? PropType::NONE : type);
    }
    return;
  }
  ShowPage<BuyPropsPage>();
  // The payload is a PropType, and a receiver has to any_cast to exactly that type.
  AppFacade::Instance().SendMessageCommand(NotiConst::PROP_BUTTON_CLICK, std::any(type));
}

void GamePlayPage::OnHammerClick() { OnPropClick(PropType::HAMMER); }
void GamePlayPage::OnCrossClick() { OnPropClick(PropType::CROSS); }
void GamePlayPage::OnColorClick() { OnPropClick(PropType::COLORFUL); }

void GamePlayPage::OnPuaseClick() {
  // While a booster is armed the press is dropped before the click event is raised, whereas a
  // booster button raises it before its own check.
  if (!EngineLink::CanShowUI() || usingProp_) return;
  GlobalDelegate::OnButtonClick()();
  ShowPage<GamePausePage>();
}

}  // namespace Bramble::UI
