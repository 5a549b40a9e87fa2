// The booster store of the game screen: three of one booster for coins, opened by a booster button
// whose booster has run out. The game holds while it is up; closing it lets the game go on.
#pragma once

#include <array>

#include "levels/game_enums.h"
#include "runtime/core/object.h"
#include "ui/framework/game_page.h"

namespace rt {
class GameObject;
class Text;
}  // namespace rt

namespace Bramble::UI {

class BuyPropsPage final : public PageOf<BuyPropsPage, GamePage> {
 public:
  BuyPropsPage();

  // The load hook: registers "PropButtonClick" and "COINS_CHANGE", finds the pictures and the
  // texts, wires the buttons.
  void Awake(rt::GameObject& view) override;
  // Holds the game, shows the page; the free offer stays hidden.
  void Active() override;
  // The player's coins.
  void Refresh() override;
  // Hides the page and lets the game go on, whichever button closed it.
  void Hide() override;
  void OnMessage(const IMessage& message) override;

  // The booster on offer (the last "PropButtonClick").
  Tessera::PropType type() const { return type_; }

  void OnBuyClick();
  void OnCoinsClick();
  void OnCloseClick();

 private:
  void Offer(Tessera::PropType type);
  void ShowCoins();

  Tessera::PropType type_ = Tessera::PropType::NONE;
  rt::Ref<rt::GameObject> view_;
  std::array<rt::Ref<rt::GameObject>, 3> pictures_;  // HAMMER, CROSS, COLORFUL
  rt::Ref<rt::GameObject> free_;
  rt::Ref<rt::Text> price_;
  rt::Ref<rt::Text> coins_;
  bool closing_ = false;
};

}  // namespace Bramble::UI
