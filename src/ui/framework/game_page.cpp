/*
 * Fades a page's view out with a tween and runs the caller's callback when it ends.
 */
#include "ui/framework/game_page.h"

#include "runtime/core/game_object.h"
#include "runtime/tween/tweens.h"
#include "runtime/ui/canvas_group.h"

namespace Bramble::UI {

void GamePage::onHide(rt::GameObject& frame, Callback callback) {
  rt::CanvasGroup* group = frame.GetComponent<rt::CanvasGroup>();
  if (group == nullptr) {
    if (callback) callback();
    return;
  }
  const rt::Ref<rt::CanvasGroup> faded(group);
  rt::Tweens::Fade(*group, 0, HIDE_TIME).OnComplete([faded, callback = std::move(callback)] {
    // The callback runs while alpha is still 0, so a hide done there shows no opaque frame.
    if (callback) callback();
    if (rt::CanvasGroup* live = faded.Get()) live->alpha = 1;
  });
}

}  // namespace Bramble::UI
