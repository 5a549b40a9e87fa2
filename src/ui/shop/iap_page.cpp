/*
 * Runs the coin store: pack buttons ask the SDK for a purchase, while the video and offer buttons
 * go through a CoinTaskWindow that also keeps the show's statistics. Active opens a round of those
 * statistics and Hide closes it. The coin label and the task buttons are redrawn by Refresh, which
 * also runs when a coin or task message arrives, so click handlers do not update them.
 */
#include "ui/shop/iap_page.h"

#include <string>

#include "app/app_facade.h"
#include "app/global_delegate.h"
#include "app/noti_const.h"
#include "platform/adjust.h"
#include "platform/msg_info.h"
#include "platform/sdk_manager.h"
#include "progress/hot_sale_helper.h"
#include "progress/init_script.h"
#include "progress/task_agent.h"
#include "runtime/core/game_object.h"
#include "runtime/ui/button.h"
#include "runtime/ui/text.h"
#include "ui/screens/engine_link.h"
#include "ui/screens/view_children.h"
#include "ui/shop/clickable.h"
#include "ui/shop/new_comer_package_page.h"

namespace Bramble::UI {

namespace {

constexpr std::string_view kPage = "IAPPage";
constexpr std::string_view kRestoreAll = "all";

}  // namespace

IAPPage::IAPPage() : PageOf(UIType::Normal, UIMode::DoNothing, UICollider::None) {
  m_MessageList = {std::string(NotiConst::COINS_CHANGE), std::string(NotiConst::TASK_CALLBACK_REFRESH)};
}

void IAPPage::Awake(rt::GameObject& view) {
  RegisterMessages();
  view_ = &view;
  coins_ = FindChildComponent<rt::Text>(view, "Button-coin/Text", kPage);
  for (const Pack& pack : kPacks) {
    // The key is captured by value because the handler outlives this loop; each button thus keeps
    // its own pack.
    WireButton(view, pack.button, kPage, [this, key = pack.key] { OnBuyClick(key); });
  }
  WireButton(view, "Frame/Buttons/Button-close", kPage, [this] { OnCloseClick(); });
  video_ = WireButton(view, "Frame/Buttons/Button-video", kPage, [this] { OnVideoClick(); });
  offer_ = WireButton(view, "Frame/Buttons/Button-offer", kPage, [this] { OnOfferClick(); });
  // Restoring purchases is for the iPhone's store: the button stays hidden on this build.
  if (rt::Button* restore = WireButton(view, "Button-restore", kPage, [this] { OnRestoreClick(); })) {
    restore->gameObject().SetActive(false);
  }
}

void IAPPage::Active() {
  // A closing fade may still be running from the last show; left alone, its end would hide the
  // store just reopened.
  fade_.Cancel();
  GamePage::Active();
  if (Tessera::HotSaleHelper::canShowHotSalePage(Tessera::HotSalePopupType::ON_ENTER_STORE)) {
    ShowPage<NewComerPackagePage>();
  }
  const bool video = CoinTaskWindow::VideoAllowed();
  const bool offer = CoinTaskWindow::OfferAllowed();
  // One available task, video or offer, is enough to count as a show with tasks.
  tasks_.OnShow(video || offer);
}

void IAPPage::Refresh() {
  if (rt::Text* coins = coins_.Get()) coins->text = std::to_string(Tessera::InitScript::GetCoinsCount());
  // Greys out a button whose task is unavailable; SetClickable accepts null, so a button missing
  // from the template is skipped.
  SetClickable(video_.Get(), CoinTaskWindow::VideoAllowed());
  SetClickable(offer_.Get(), CoinTaskWindow::OfferAllowed());
}

void IAPPage::Hide() {
  // Read before the base Hide, which ends the active state this needs to know about.
  const bool shown = isActived();
  GamePage::Hide();
  if (!shown) return;  // a store that was not up has no close to report
  tasks_.OnHide();
  // Sent only when the store closes over the level map, to tell that page it has the focus again.
  if (EngineLink::IsOnLevelMap()) AppFacade::Instance().SendMessageCommand(NotiConst::GAME_LEVEL_PAGE_ONFOCUS);
}

void IAPPage::OnMessage(const IMessage& message) {
  if (message.Name() == NotiConst::COINS_CHANGE || message.Name() == NotiConst::TASK_CALLBACK_REFRESH) Refresh();
}

void IAPPage::OnBuyClick(std::string_view key) {
  // This only sends the request. The coin label changes when COINS_CHANGE arrives, not here.
  SDKManager::RequestPurchase(key);
  Zaruda::Adjust::ButtonClick("buy_item");
  GlobalDelegate::OnButtonClick()();
}

void IAPPage::OnVideoClick() { tasks_.ClickVideo(); }

void IAPPage::OnOfferClick() { tasks_.ClickOffer(Tessera::TaskEnterType::SHOP); }

void IAPPage::OnRestoreClick() {
  using Tessera::SDKID;
  SDKManager::CallSDK(Tessera::MsgInfo(SDKID::IOSIAPRestore, Tessera::SDKData::ForText(SDKID::IOSIAPRestore, kRestoreAll)));
}

void IAPPage::OnCloseClick() {
  // Hide runs at the end of the fade, so the close is reported then and not at the tap.
  if (rt::GameObject* view = view_.Get()) fade_.Start(*this, *view, [this] { Hide(); });
}

}  // namespace Bramble::UI
