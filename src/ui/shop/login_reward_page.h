// The daily login reward, opened by the level map while today's reward is still to be taken: the
// ladder of day tiles with today's highlighted, a claim button, and, when a video is ready, an offer
// to double the reward by watching it.
#pragma once

#include <cstdint>

#include "runtime/core/object.h"
#include "ui/framework/game_page.h"

namespace rt {
class GameObject;
}

class LoginRewardManager;

namespace Bramble::UI {

class LoginRewardPage final : public PageOf<LoginRewardPage, GamePage> {
 public:
  LoginRewardPage();

  // The load hook: finds the two frames and the ladder, wires the five buttons.
  void Awake(rt::GameObject& view) override;
  // The base Active; today's tile from the stored streak day; the plain frame with its claim button.
  void Active() override;

  void OnClaimClick();
  void OnCloseClick();
  void OnDoubleClick();
  void OnOkClick();

  LoginRewardManager* manager() const;
  // The streak day the page shows (1 = the first rung).
  int32_t day() const { return day_; }

 private:
  // The video frame with a copy of today's rewards.
  void ShowDoublingOffer();
  void ShowFrame(bool plain);

  rt::Ref<rt::GameObject> frame_;
  rt::Ref<rt::GameObject> claim_;
  rt::Ref<rt::GameObject> ok_;
  rt::Ref<rt::GameObject> videoFrame_;
  rt::Ref<rt::GameObject> videoRewardContent_;
  rt::Ref<LoginRewardManager> manager_;
  int32_t day_ = 1;
};

}  // namespace Bramble::UI
