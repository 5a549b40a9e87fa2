/*
 * Sells three of one booster while the game is held. A message with the booster type sets what is
 * on offer, the buy button passes that type to PropManager, and the result decides between the
 * coin store, the toast with its messages, or nothing. Active pauses the engine and Hide resumes
 * it, so each show needs its Hide, which the close button reaches through a fade.
 */
#include "ui/screens/buy_props_page.h"

#include <any>
#include <string>

#include "app/app_facade.h"
#include "app/global_delegate.h"
#include "app/noti_const.h"
#include "progress/init_script.h"
#include "progress/prop_manager.h"
#include "runtime/core/game_object.h"
#include "runtime/ui/text.h"
#include "ui/screens/engine_link.h"
#include "ui/screens/game_screens.h"
#include "ui/screens/get_prop_page.h"
#include "ui/screens/view_children.h"

namespace Bramble::UI {

namespace {

constexpr std::string_view kPage = "BuyPropsPage";
// The order matters: Offer picks a picture by the booster's enum value minus one.
constexpr std::array<std::string_view, 3> kPictures = {"Frame/Content/hammer", "Frame/Content/cross",
                                                       "Frame/Content/colorful"};

}  // namespace

BuyPropsPage::BuyPropsPage() : PageOf(UIType::Normal, UIMode::DoNothing, UICollider::None) {
  m_MessageList = {std::string(NotiConst::PROP_BUTTON_CLICK), std::string(NotiConst::COINS_CHANGE)};
}

// Registers for the names that the constructor put in m_MessageList, so that list must be filled
// before this runs.
void BuyPropsPage::Awake(rt::GameObject& view) {
  RegisterMessages();
  view_ = &view;
  for (size_t i = 0; i < pictures_.size(); ++i) pictures_[i] = FindChild(view, kPictures[i], kPage);
  free_ = FindChild(view, "Frame/Buttons/Button-Free", kPage);
  price_ = FindChildComponent<rt::Text>(view, "Frame/Buttons/Button-Buy/Price", kPage);
  coins_ = FindChildComponent<rt::Text>(view, "Button-coin/Text", kPage);
  WireButton(view, "Frame/Buttons/Button-Buy", kPage, [this] { OnBuyClick(); });
  WireButton(view, "Frame/Buttons/Button-Free", kPage, [this] { OnCoinsClick(); });
  WireButton(view, "Button-coin", kPage, [this] { OnCoinsClick(); });
  WireButton(view, "Frame/Button-close", kPage, [this] { OnCloseClick(); });
}

void BuyPropsPage::Active() {
  // Cleared on each show, as OnCloseClick leaves it set and the next close would otherwise be
  // ignored.
  closing_ = false;
  EngineLink::PauseGame();
  GamePage::Active();
  SetObjectActive(free_, false);  // the free booster is never offered
}

void BuyPropsPage::Refresh() { ShowCoins(); }

void BuyPropsPage::Hide() {
  GamePage::Hide();
  EngineLink::ResatrtGame();
}

void BuyPropsPage::OnMessage(const IMessage& message) {
  if (message.Name() == NotiConst::PROP_BUTTON_CLICK) {
    // A click message whose body is not a booster type is dropped, and the current offer stays.
    if (const auto* type = message.BodyAs<Tessera::PropType>()) Offer(*type);
  } else if (message.Name() == NotiConst::COINS_CHANGE) {
    ShowCoins();
  }
}

void BuyPropsPage::Offer(Tessera::PropType type) {
  type_ = type;
  // All pictures go off first, so at most one shows whatever was offered before.
  for (const rt::Ref<rt::GameObject>& picture : pictures_) SetObjectActive(picture, false);
  ShowCoins();
  // NONE has no picture, and the index below must not be worked out for it.
  if (type == Tessera::PropType::NONE) return;
  // The price is for the pack of three: a booster at 10 coins shows 30.
  if (rt::Text* price = price_.Get()) price->text = std::to_string(Tessera::PropManager::GetPrice(type) * 3);
  SetObjectActive(pictures_[static_cast<size_t>(type) - 1], true);
}

void BuyPropsPage::ShowCoins() {
  if (rt::Text* coins = coins_.Get()) coins->text = std::to_string(Tessera::InitScript::GetCoinsCount());
}

void BuyPropsPage::OnBuyClick() {
  GlobalDelegate::OnButtonClick()();
  switch (Tessera::PropManager::BuyThreeProp(type_)) {
    case Tessera::PropManager::BUY_NOT_ENOUGH_COINS:
      ShowCoinStore(false);
      return;
    case Tessera::PropManager::BUY_DONE: {
      // The store stays open: the toast shows over it what was bought.
      AppFacade& hub = AppFacade::Instance();
      hub.SendMessageCommand(NotiConst::PROP_COUNT_CHANGE, std::any(type_));
      ShowPage<GetPropPage>();
      hub.SendMessageCommand(NotiConst::PROP_BUY, std::any(type_));
      // This page listens to COINS_CHANGE too, so its own coin text is brought up to date through
      // OnMessage.
      hub.SendMessageCommand(NotiConst::COINS_CHANGE);
      return;
    }
    default:
      return;  // the player would hold more than the most a purchase allows
  }
}

void BuyPropsPage::OnCoinsClick() {
  GlobalDelegate::OnButtonClick()();
  ShowCoinStore(true);
}

void BuyPropsPage::OnCloseClick() {
  rt::GameObject* view = view_.Get();
  if (view == nullptr || closing_) return;
  closing_ = true;
  // The page hides when the fade ends. The closure holds a reference that it checks first, so a
  // page gone by then is not touched.
  onHide(*view, [self = rt::Ref<BuyPropsPage>(this)] {
    if (BuyPropsPage* page = self.Get()) page->Hide();
  });
}

}  // namespace Bramble::UI
