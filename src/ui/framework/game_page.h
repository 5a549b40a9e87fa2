// The page base of most dialogs: a page that can fade its view out before it hides.
#pragma once

#include "ui/framework/brui_page.h"

namespace rt {
class GameObject;
}

namespace Bramble::UI {

class GamePage : public BRUIPage {
 public:
  // With a canvas group on `frame`: fades the group to alpha 0 over HIDE_TIME seconds, then calls
  // `callback` (if any) and puts the alpha back to 1, so the next show starts opaque. Without one, calls
  // `callback` at once. Pages pass their own Hide; a frame destroyed meanwhile calls nothing.
  void onHide(rt::GameObject& frame, Callback callback);

 protected:
  using BRUIPage::BRUIPage;
};

}  // namespace Bramble::UI
