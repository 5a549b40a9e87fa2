#include "ui/shop/page_fade.h"

#include <utility>

#include "runtime/core/object.h"
#include "ui/framework/game_page.h"

namespace Bramble::UI {

bool PageFade::Start(GamePage& page, rt::GameObject& view, std::function<void()> hide) {
  if (fading_) return false;
  fading_ = true;
  // The fade lives in the page, so a live page means a live fade.
  page.onHide(view, [alive = rt::Ref<GamePage>(&page), fade = this, generation = generation_, hide = std::move(hide)] {
    if (alive.Get() != nullptr && fade->generation_ == generation) hide();
  });
  return true;
}

}  // namespace Bramble::UI
