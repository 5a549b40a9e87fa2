// The coin store: six coin packs sold through the native store, a coin video and the offer wall. It
// may open the bundle offer over itself when shown, and reports the player's use of its video and
// offer wall to the task statistics.
#pragma once

#include <array>
#include <string_view>

#include "runtime/core/object.h"
#include "ui/framework/game_page.h"
#include "ui/shop/coin_task_window.h"
#include "ui/shop/page_fade.h"

namespace rt {
class Button;
class GameObject;
class Text;
}  // namespace rt

namespace Bramble::UI {

class IAPPage final : public PageOf<IAPPage, GamePage> {
 public:
  struct Pack {
    std::string_view button;  // below the page's view
    std::string_view key;     // the store key of SKUID
  };
  static constexpr std::array<Pack, 6> kPacks = {{
      {"Frame/Buttons/Button-buy0.99", "coin100"},
      {"Frame/Buttons/Button-buy4.99", "coin525"},
      {"Frame/Buttons/Button-buy9.99", "coin1100"},
      {"Frame/Buttons/Button-buy19.99", "coin2300"},
      {"Frame/Buttons/Button-buy49.99", "coin6000"},
      {"Frame/Buttons/Button-buy99.99", "coin12500"},
  }};

  IAPPage();

  // The load hook: registers "COINS_CHANGE" and "TASK_CALLBACK_REFRESH", wires every button and hides
  // the restore button.
  void Awake(rt::GameObject& view) override;
  // Shows the store, opens the bundle offer over it when its occasion allows, and reports the show.
  void Active() override;
  // The player's coins; the video and offer-wall buttons clickable exactly when they have a task.
  void Refresh() override;
  // Hides the store; a show without a task taken reports the plain close; the map takes the back key
  // again when the store was over it.
  void Hide() override;
  void OnMessage(const IMessage& message) override;

  void OnBuyClick(std::string_view key);
  void OnVideoClick();
  void OnOfferClick();
  void OnRestoreClick();
  void OnCloseClick();

  const CoinTaskWindow& tasks() const { return tasks_; }

 private:
  rt::Ref<rt::GameObject> view_;
  rt::Ref<rt::Text> coins_;
  rt::Ref<rt::Button> video_;
  rt::Ref<rt::Button> offer_;
  CoinTaskWindow tasks_;
  PageFade fade_;
};

}  // namespace Bramble::UI
