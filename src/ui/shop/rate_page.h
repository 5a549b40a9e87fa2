// The rating prompt, shown by the win page's next button after the levels that ask for it. Rate and
// Later end the prompt for good; Close only for the level just won.
#pragma once

#include "runtime/core/object.h"
#include "ui/framework/game_page.h"
#include "ui/shop/page_fade.h"

namespace rt {
class GameObject;
}

namespace Bramble::UI {

class RatePage final : public PageOf<RatePage, GamePage> {
 public:
  static constexpr float POP_TIME = 0.5f;  // seconds of the frame's pop-in

  RatePage();

  void Awake(rt::GameObject& view) override;
  // Shows the page; the frame pops in.
  void Active() override;
  // Fades the page out, then hides it.
  void Hide() override;

  void OnRateClick();
  void OnLaterClick();
  void OnCloseClick();

 private:
  rt::Ref<rt::GameObject> view_;
  rt::Ref<rt::GameObject> frame_;
  PageFade fade_;
};

}  // namespace Bramble::UI
