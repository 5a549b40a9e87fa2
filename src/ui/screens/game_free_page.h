// The continue offer of a lost level: five more moves for 90 coins or, now and then, for watching
// a video, while a ten-second bar runs. It names why the level was lost, and comes up only once the
// play screen is at rest (the last collected pieces have landed). Closing it leads to the loss page.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "runtime/core/object.h"
#include "runtime/tween/tween.h"
#include "ui/framework/game_page.h"

namespace rt {
class GameObject;
class Text;
}  // namespace rt

namespace Bramble::UI {

class Slider;

class GameFreePage final : public PageOf<GameFreePage, GamePage> {
 public:
  static constexpr int32_t resurgencePrice = 90;
  static constexpr int32_t CONTINUE_MOVES = 5;
  static constexpr float TIMER_TIME = 10;  // seconds for the bar to fill
  // The page waits this long at most for the play screen to come to rest.
  static constexpr float MOST_SETTLE_WAIT = 3;
  static constexpr std::string_view VIDEO_PAGE = "failed";

  GameFreePage();

  void Awake(rt::GameObject& view) override;
  // Shows the page, offers the video about one time in nine and starts the bar once the play
  // screen has settled.
  void Active() override;
  // The price and the player's coins.
  void Refresh() override;
  // Hides the page; the bar stops.
  void Hide() override;
  void OnMessage(const IMessage& message) override;
  // Also while the offer waits for the play screen to settle.
  bool IsAnimating() const override;

  // Whether this loss may be continued for a video: about 11 draws in 100, when a video is there.
  static bool canShowFree();

  void OnBuyClick();
  void OnFreeClick();
  void OnCoinsClick();
  void OnCloseClick();

  // The offer is up and its bar runs (the play screen has settled).
  bool offerShown() const { return offerShown_; }
  // A video was asked for from this show and has not reported back.
  bool waitingForVideo() const { return waitingForVideo_; }

 private:
  void ShowOffer(uint64_t show);
  void GameContinue();
  // A way out: the page fades, then `then` runs. False while another way out is fading.
  bool Leave(std::function<void()> then);

  rt::Ref<rt::GameObject> view_;
  rt::Ref<rt::GameObject> frame_;
  rt::Ref<rt::GameObject> coinsButton_;
  rt::Ref<Slider> slider_;
  rt::Ref<rt::GameObject> free_;
  rt::Ref<rt::Text> price_;
  rt::Ref<rt::Text> coins_;
  rt::Ref<rt::Text> cause_;
  rt::Tween timer_;
  uint64_t shows_ = 0;  // a wait begun for an earlier show does not put up this one
  bool offerShown_ = false;
  bool waitingForVideo_ = false;
  bool leaving_ = false;
};

}  // namespace Bramble::UI
