// The bundle offer: three products at a discounted price, one screen for every offer package
// ("gift" … "gift4"). It opens with the package the player would be offered now; the win page and the
// map then send the package they mean with "RECEIVE_HOTSALE_DATA".
#pragma once

#include <array>

#include "progress/hot_sale_types.h"
#include "runtime/core/object.h"
#include "ui/framework/game_page.h"
#include "ui/shop/page_fade.h"

namespace rt {
class GameObject;
class Image;
class Text;
}  // namespace rt

namespace Bramble::UI {

class NewComerPackagePage final : public PageOf<NewComerPackagePage, GamePage> {
 public:
  NewComerPackagePage();

  // The load hook: registers "COINS_CHANGE", "RECEIVE_HOTSALE_DATA" and "BUY_HOTSALE_COMPLETE",
  // finds the price texts and the three product slots, wires the buttons.
  void Awake(rt::GameObject& view) override;
  // Shows the page with the package to offer now.
  void Active() override;
  // The player's coins.
  void Refresh() override;
  // Fades the page out (it hides when the fade ends); the map takes the back key again at once when
  // the page was over it.
  void Hide() override;
  void OnMessage(const IMessage& message) override;

  // The package on show.
  const Tessera::HotSaleData& hotSaleData() const { return hotSaleData_; }

  void OnBuyClick();
  void OnCloseClick();
  void OnCoinsClick();

  // A price as the page writes it: "$" and the number in at most seven significant digits without
  // trailing zeros ("$4.99", "$5").
  static std::string PriceText(float price);

 private:
  void Fill(const Tessera::HotSaleData& offer);
  void ShowCoins();

  struct Slot {
    rt::Ref<rt::GameObject> object;
    rt::Ref<rt::Image> image;
    rt::Ref<rt::Text> text;
  };

  Tessera::HotSaleData hotSaleData_;
  rt::Ref<rt::GameObject> view_;
  rt::Ref<rt::Text> original_;
  rt::Ref<rt::Text> discount_;
  rt::Ref<rt::Text> coins_;
  std::array<Slot, 3> slots_;
  PageFade fade_;
};

}  // namespace Bramble::UI
