// Closes a page with its fade-out, once: a second close while it fades does nothing, and a page
// shown again before the fade ends stays on screen.
#pragma once

#include <cstdint>
#include <functional>

namespace rt {
class GameObject;
}

namespace Bramble::UI {

class GamePage;

class PageFade {
 public:
  // On every show: a fade still running no longer hides the page.
  void Cancel() {
    ++generation_;
    fading_ = false;
  }
  bool fading() const { return fading_; }
  // Fades `view` out (GamePage::onHide), then runs `hide` unless the page was shown again or is gone.
  // False, and nothing started, while a fade runs already.
  bool Start(GamePage& page, rt::GameObject& view, std::function<void()> hide);

 private:
  uint64_t generation_ = 0;
  bool fading_ = false;
};

}  // namespace Bramble::UI
