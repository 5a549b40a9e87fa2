/*
 * Decides whether a coin task can be offered, and reports what the player does with it. OnShow
 * opens a round by clearing the click flags, a successful click sets its flag, and OnHide reads
 * both, so the calls must come in that order for each show.
 */
#include "ui/shop/coin_task_window.h"

#include <utility>

#include "platform/adjust.h"
#include "platform/msg_info.h"
#include "platform/sdk_manager.h"
#include "progress/ad_state.h"
#include "progress/task_agent.h"

namespace Bramble::UI {

namespace {

using Event = Tessera::TaskAgent::TaskWindowEventType;
constexpr std::string_view kVideoPage = "main";

}  // namespace

bool CoinTaskWindow::VideoAllowed() {
  return Tessera::ADState::hasVideo(kVideoPage) && Tessera::TaskAgent::CanWatchCoinVideoToday();
}

bool CoinTaskWindow::OfferAllowed() { return Tessera::ADState::hasOffer(0, true); }

void CoinTaskWindow::OnShow(bool taskOnOffer) {
  // Only ever set, never cleared: after OnShow(true), a later OnShow(false) still reports
  // PRE_SHOW_WINDOW.
  if (taskOnOffer) hasTask_ = true;
  hasClickVideo_ = false;
  hasClickOffer_ = false;
  Tessera::TaskAgent::statisticalWindowEvent(hasTask_ ? Event::PRE_SHOW_WINDOW : Event::PRE_SHOW_WINDOW_NOTASK);
}

bool CoinTaskWindow::ClickVideo() {
  // Asked again at the click, since the answer may have changed since the button was drawn. A
  // refused click leaves the flag unset, so the close still counts as one without a task.
  if (!VideoAllowed()) return false;
  hasClickVideo_ = true;
  Tessera::TaskAgent::statisticalWindowEvent(Event::PRE_CLICK_VIDEO);
  using Tessera::SDKID;
  SDKManager::CallSDK(Tessera::MsgInfo(SDKID::showVideo, Tessera::SDKData::ForText(SDKID::showVideo, kVideoPage)));
  Zaruda::Adjust::ButtonClick("task_video");
  return true;
}

bool CoinTaskWindow::ClickOffer(std::string_view entry) {
  if (!OfferAllowed()) return false;
  hasClickOffer_ = true;
  Tessera::TaskAgent::statisticalWindowEvent(Event::PRE_CLICK_OFFER);
  using Tessera::SDKID;
  Tessera::SDKData wall = Tessera::SDKData::ForText(SDKID::showAllOffer, entry);
  wall.intValue = 0;
  SDKManager::CallSDK(Tessera::MsgInfo(SDKID::showAllOffer, std::move(wall)));
  Zaruda::Adjust::ButtonClick("task_offer_system");
  return true;
}

void CoinTaskWindow::OnHide() const {
  if (!hasClickVideo_ && !hasClickOffer_) Tessera::TaskAgent::statisticalWindowEvent(Event::PRE_CLICK_CLOSE);
}

}  // namespace Bramble::UI
