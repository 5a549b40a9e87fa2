/*
 * Runs the rating prompt from pop-in to fade-out. Showing it cancels any fade left from an earlier
 * close and grows the frame; the three buttons do their own work and then close through Hide,
 * which leaves the real hiding to the end of the fade. The shared fade state also makes the
 * buttons deaf while the page is on its way out.
 */
#include "ui/shop/rate_page.h"

#include "app/global_delegate.h"
#include "platform/sdk_id.h"
#include "platform/sdk_manager.h"
#include "progress/init_script.h"
#include "runtime/core/game_object.h"
#include "runtime/tween/tweens.h"
#include "ui/screens/view_children.h"

namespace Bramble::UI {

namespace {

constexpr std::string_view kPage = "RatePage";

}  // namespace

RatePage::RatePage() : PageOf(UIType::Normal, UIMode::DoNothing, UICollider::None) {}

void RatePage::Awake(rt::GameObject& view) {
  view_ = &view;
  frame_ = FindChild(view, "Frame", kPage);
  WireButton(view, "Frame/Button-Rate", kPage, [this] { OnRateClick(); });
  WireButton(view, "Frame/Button-Later", kPage, [this] { OnLaterClick(); });
  WireButton(view, "Frame/Button-Close", kPage, [this] { OnCloseClick(); });
}

void RatePage::Active() {
  // Drops a hide still pending from the last close, which would otherwise take the newly shown
  // page away.
  fade_.Cancel();
  GamePage::Active();
  if (rt::GameObject* frame = frame_.Get()) {
    // Starts from nothing so the tween has a full 0 to 1 to cover; OutBack overshoots 1 briefly
    // before settling.
    frame->transform().SetLocalScale({0, 0, 0});
    rt::Tweens::Scale(frame->transform(), 1, POP_TIME).SetEase(rt::Ease::OutBack);
  }
}

void RatePage::Hide() {
  rt::GameObject* view = view_.Get();
  // With no view or no page up there is nothing to fade, so the hide happens at once.
  if (view == nullptr || !isActived()) {
    GamePage::Hide();
    return;
  }
  fade_.Start(*this, *view, [this] { GamePage::Hide(); });
}

void RatePage::OnRateClick() {
  // A second tap during the fade would open the market again.
  if (fade_.fading()) return;
  GlobalDelegate::OnButtonClick()();
  SDKManager::CallSDK(Tessera::SDKID::showMarket);
  Tessera::InitScript::SetFirstShowRate();
  Hide();
}

void RatePage::OnLaterClick() {
  if (fade_.fading()) return;
  GlobalDelegate::OnButtonClick()();
  Tessera::InitScript::SetFirstShowRate();
  Hide();
}

void RatePage::OnCloseClick() {
  if (fade_.fading()) return;
  GlobalDelegate::OnButtonClick()();
  // Unlike the other two buttons, this one leaves SetFirstShowRate uncalled.
  Hide();
}

}  // namespace Bramble::UI
