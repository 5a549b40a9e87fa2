// The one-time ad removal, offered after a win when it is due.
#pragma once

#include <string_view>

#include "runtime/core/object.h"
#include "ui/framework/game_page.h"
#include "ui/shop/page_fade.h"

namespace rt {
class GameObject;
}

namespace Bramble::UI {

class RemoveADPage final : public PageOf<RemoveADPage, GamePage> {
 public:
  // The store key of the ad removal.
  static constexpr std::string_view kProduct = "removeads";

  RemoveADPage();

  // The load hook: registers "BUY_REMOVE_COMPLETE", wires the buttons.
  void Awake(rt::GameObject& view) override;
  void Active() override;
  // "BUY_REMOVE_COMPLETE" closes the page as its close button does.
  void OnMessage(const IMessage& message) override;

  void OnBuyClick();
  void OnCloseClick();

 private:
  rt::Ref<rt::GameObject> view_;
  PageFade fade_;
};

}  // namespace Bramble::UI
