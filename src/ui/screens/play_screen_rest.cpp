/*
 * Holds back a callback until collected pieces have landed or the time allowed has run out. Each
 * round of LookAgain either calls back or books one more round through a short tween sequence, so
 * nothing blocks between looks.
 */
#include "ui/screens/play_screen_rest.h"

#include <utility>

#include "runtime/core/game_object.h"
#include "runtime/tween/tweens.h"
#include "ui/framework/class_name.h"
#include "ui/screens/game_play_page.h"

namespace Bramble::UI {

namespace {

constexpr float kLookEvery = 0.1f;

void LookAgain(rt::GameObject& link, float timeLeft, std::function<void()> then) {
  // The first look happens within the caller's own call, so `then` may run before
  // WhenPlayScreenRests returns.
  if (timeLeft <= 0 || PlayScreenAtRest()) {
    then();
    return;
  }
  rt::Sequence wait = rt::Tweens::NewSequence();
  wait.AppendInterval(kLookEvery).AppendCallback(
      [owner = rt::Ref<rt::GameObject>(&link), timeLeft, then = std::move(then)]() mutable {
        if (rt::GameObject* live = owner.Get()) LookAgain(*live, timeLeft - kLookEvery, std::move(then));
      });
  wait.SetLink(link);
}

}  // namespace

bool PlayScreenAtRest() {
  // With no HUD page to ask, the screen counts as at rest.
  const auto* hud = dynamic_cast<const GamePlayPage*>(BRUIPage::FindPage(FullClassName<GamePlayPage>()));
  return hud == nullptr || !hud->GoalPiecesFlying();
}

void WhenPlayScreenRests(rt::GameObject& link, float mostWait, std::function<void()> then) {
  LookAgain(link, mostWait, std::move(then));
}

}  // namespace Bramble::UI
