/*
 * Sells the ad removal and closes itself once the purchase is reported. Buying only sends the
 * request; the answer comes back later as a hub message, which takes the same path as the close
 * button. That path fades the view and then hides the page, and showing the page again cancels a
 * fade still running.
 */
#include "ui/shop/remove_ad_page.h"

#include <string>

#include "app/global_delegate.h"
#include "app/noti_const.h"
#include "platform/sdk_manager.h"
#include "runtime/core/game_object.h"
#include "ui/screens/view_children.h"

namespace Bramble::UI {

namespace {

constexpr std::string_view kPage = "RemoveADPage";

}  // namespace

RemoveADPage::RemoveADPage() : PageOf(UIType::Normal, UIMode::DoNothing, UICollider::None) {
  m_MessageList = {std::string(NotiConst::BUY_REMOVE_COMPLETE)};
}

void RemoveADPage::Awake(rt::GameObject& view) {
  RegisterMessages();
  view_ = &view;
  WireButton(view, "Frame/Buttons/Button-buy", kPage, [this] { OnBuyClick(); });
  WireButton(view, "Frame/Buttons/Button-close", kPage, [this] { OnCloseClick(); });
}

void RemoveADPage::Active() {
  fade_.Cancel();
  GamePage::Active();
}

void RemoveADPage::OnMessage(const IMessage& message) {
  // A purchase answered after the player closed the page has nothing left to close.
  if (message.Name() == NotiConst::BUY_REMOVE_COMPLETE && isActived()) OnCloseClick();
}

void RemoveADPage::OnBuyClick() {
  GlobalDelegate::OnButtonClick()();
  // The page stays open here, since the request may still fail or be cancelled.
  SDKManager::RequestPurchase(kProduct);
}

void RemoveADPage::OnCloseClick() {
  rt::GameObject* view = view_.Get();
  // Checked before the click is reported, so a repeated close has no effect at all.
  if (view == nullptr || fade_.fading()) return;
  GlobalDelegate::OnButtonClick()();
  // This page does not override Hide, so the inherited one runs and cannot start another fade.
  fade_.Start(*this, *view, [this] { Hide(); });
}

}  // namespace Bramble::UI
