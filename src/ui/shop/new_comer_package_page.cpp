/*
 * Shows the current hot-sale offer with its products, both prices and the player's coins, and
 * passes a purchase on to the native store. The offer comes from the helper when the page opens
 * and can be replaced by a message while it exists; both ways go through Fill. Buying only sends a
 * request: the page closes later, when the completion message arrives. Closing runs through a
 * fade, and the base Hide waits until that fade calls back.
 */
#include "ui/shop/new_comer_package_page.h"

#include <fmt/format.h>

#include <string>
#include <utility>

#include "app/app_facade.h"
#include "app/global_delegate.h"
#include "app/noti_const.h"
#include "platform/adjust.h"
#include "platform/sdk_manager.h"
#include "progress/hot_sale_helper.h"
#include "progress/init_script.h"
#include "runtime/core/game_object.h"
#include "runtime/log/debug.h"
#include "runtime/render/sprite.h"
#include "runtime/ui/image.h"
#include "runtime/ui/text.h"
#include "ui/screens/engine_link.h"
#include "ui/screens/view_children.h"
#include "ui/shop/iap_page.h"

namespace Bramble::UI {

namespace {

constexpr std::string_view kPage = "NewComerPackagePage";
// Slot i shows product i of the offer, so the order here is the display order.
constexpr std::array<std::string_view, 3> kSlots = {"Frame/Props/prop1", "Frame/Props/prop2", "Frame/Props/prop3"};

}  // namespace

NewComerPackagePage::NewComerPackagePage() : PageOf(UIType::Normal, UIMode::DoNothing, UICollider::None) {
  // Filled in the constructor so that the list is complete when Awake calls RegisterMessages.
  m_MessageList = {std::string(NotiConst::COINS_CHANGE), std::string(NotiConst::RECEIVE_HOTSALE_DATA),
                   std::string(NotiConst::BUY_HOTSALE_COMPLETE)};
}

// Seven significant digits hide the rounding error of a float, and the g format drops trailing
// zeros: 4.99f, stored as about 4.9899998, prints as "$4.99", but 4.5 prints as "$4.5" and 5 as
// "$5".
std::string NewComerPackagePage::PriceText(float price) { return fmt::format("${:.7g}", price); }

void NewComerPackagePage::Awake(rt::GameObject& view) {
  RegisterMessages();
  view_ = &view;
  original_ = FindChildComponent<rt::Text>(view, "Frame/Buttons/Button-buy/original", kPage);
  discount_ = FindChildComponent<rt::Text>(view, "Frame/Buttons/Button-buy/discount", kPage);
  coins_ = FindChildComponent<rt::Text>(view, "Button-coin/Text", kPage);
  for (size_t i = 0; i < slots_.size(); ++i) {
    const std::string slot(kSlots[i]);
    slots_[i] = {FindChild(view, slot, kPage), FindChildComponent<rt::Image>(view, slot + "/Image", kPage),
                 FindChildComponent<rt::Text>(view, slot + "/Text", kPage)};
  }
  WireButton(view, "Frame/Buttons/Button-buy", kPage, [this] { OnBuyClick(); });
  WireButton(view, "Frame/Buttons/Button-close", kPage, [this] { OnCloseClick(); });
  WireButton(view, "Button-coin", kPage, [this] { OnCoinsClick(); });
}

// A fade left over from an earlier Hide is cancelled first, since its callback would hide the page
// that is now being shown.
void NewComerPackagePage::Active() {
  fade_.Cancel();
  GamePage::Active();
  Fill(Tessera::HotSaleHelper::GetCurrentHotsaleData());
}

void NewComerPackagePage::Refresh() { ShowCoins(); }

// Without a view there is nothing to fade, so the base Hide runs at once. If Start returns false,
// the method ends there and the level map is not told a second time that it has the focus.
void NewComerPackagePage::Hide() {
  rt::GameObject* view = view_.Get();
  if (view == nullptr) {
    GamePage::Hide();
    return;
  }
  if (!fade_.Start(*this, *view, [this] { GamePage::Hide(); })) return;
  if (EngineLink::IsOnLevelMap()) AppFacade::Instance().SendMessageCommand(NotiConst::GAME_LEVEL_PAGE_ONFOCUS);
}

void NewComerPackagePage::OnMessage(const IMessage& message) {
  if (message.Name() == NotiConst::COINS_CHANGE) {
    ShowCoins();
  } else if (message.Name() == NotiConst::RECEIVE_HOTSALE_DATA) {
    if (const auto* offer = message.BodyAs<Tessera::HotSaleData>()) {
      Fill(*offer);
    } else {
      rt::Debug::LogError("[UI] NewComerPackagePage: \"RECEIVE_HOTSALE_DATA\" carries no offer package");
    }
  } else if (message.Name() == NotiConst::BUY_HOTSALE_COMPLETE) {
    // A purchase answered after the player closed the page has nothing left to close.
    if (isActived()) OnCloseClick();
  }
}

// Keeps the whole offer, because OnBuyClick later requests the purchase by its type. With two
// products the third slot is hidden; products beyond the last slot are not displayed.
void NewComerPackagePage::Fill(const Tessera::HotSaleData& offer) {
  hotSaleData_ = offer;
  SetText(discount_, PriceText(offer.discountedPrice));
  SetText(original_, PriceText(offer.price));
  for (size_t i = 0; i < slots_.size(); ++i) {
    const bool filled = i < offer.products.size();
    SetObjectActive(slots_[i].object, filled);
    if (!filled) continue;
    const Tessera::ProductData& product = offer.products[i];
    if (rt::Image* image = slots_[i].image.Get()) {
      const auto path = Tessera::HotSaleHelper::GetProductSpritePathByType(product.type);
      // A product type without a picture path clears the image, so the slot does not keep the
      // picture of an earlier offer.
      image->sprite = path ? rt::Sprite::Load(*path) : nullptr;
    }
    SetText(slots_[i].text, "x  " + std::to_string(product.count));
  }
  ShowCoins();
}

void NewComerPackagePage::ShowCoins() { SetText(coins_, std::to_string(Tessera::InitScript::GetCoinsCount())); }

void NewComerPackagePage::OnBuyClick() {
  GlobalDelegate::OnButtonClick()();
  Zaruda::Adjust::ButtonClick("buy_item");
  SDKManager::RequestPurchase(hotSaleData_.type);
}

// Also called when a purchase completes. The check for a running fade keeps a second press, or a
// completion that arrives during the fade, from announcing the page's hiding twice.
void NewComerPackagePage::OnCloseClick() {
  if (fade_.fading()) return;
  GlobalDelegate::OnPageHide()(*this);
  GlobalDelegate::OnButtonClick()();
  Hide();
}

// Opens the coin store without hiding this page. Coins gained there reach the label through
// COINS_CHANGE.
void NewComerPackagePage::OnCoinsClick() {
  GlobalDelegate::OnButtonClick()();
  ShowPage<IAPPage>();
  Zaruda::Adjust::ShowPage("iap_page", true);
}

}  // namespace Bramble::UI
