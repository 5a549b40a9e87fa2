// The win page: the level, the score counting up and the stars popping in one by one with their
// sounds, then the retry, next and map buttons. On the first two levels an arrow points at next.
// Its follow-ups after the reveal are the timed offer or the ad-removal offer, and the rating
// prompt takes the first next press after levels 7 and 25.
//
// It has two frames, the plain one and one that leaves room for a native ad; each show picks one.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string_view>

#include "runtime/core/object.h"
#include "runtime/tween/sequence.h"
#include "runtime/tween/tween.h"
#include "ui/framework/game_page.h"

namespace rt {
class GameObject;
class Text;
}  // namespace rt

namespace Bramble::UI {

class GameWinPage final : public PageOf<GameWinPage, GamePage> {
 public:
  // Levels after which the rating prompt may appear.
  static constexpr std::array<int32_t, 2> showRateLevels = {7, 25};
  // Seconds of the reveal: its start after the show, each star, and the buttons.
  static constexpr float REVEAL_DELAY = 0.2f;
  static constexpr float REVEAL_STEP = 0.6f;
  static constexpr float BUTTON_GAP = 0.1f;
  static constexpr float POP_TIME = 0.3f;
  static constexpr float SCORE_COUNT_TIME = 0.8f;
  static constexpr std::string_view MUSIC_WIN = "Sounds/music_succ";
  static constexpr std::string_view MUSIC_MENU = "Sounds/music_menu";
  static constexpr std::string_view SOUND_STAR1 = "Sounds/sound_star1";
  static constexpr std::string_view SOUND_STAR2 = "Sounds/sound_star2";

  GameWinPage();

  void Awake(rt::GameObject& view) override;
  // Picks the frame, puts up the level and the score, starts the win music and the reveal.
  void Active() override;
  // Lets the buttons take a press again, puts the stars out and takes the arrow down.
  void Refresh() override;
  void Hide() override;
  // Also while the stars and buttons are still to come.
  bool IsAnimating() const override;

  void OnNextClick();
  void OnRetryClick();
  void OnColseClick();

  // The frame in use: 0 the plain one, 1 the ad frame.
  size_t currentFrame() const { return current_; }
  // A next or retry press is being handled; further ones wait for the next show.
  bool handling() const { return handling_; }
  // Stars the reveal lights.
  int32_t revealedStars() const { return stars_; }

 private:
  struct Frame {
    rt::Ref<rt::GameObject> root;
    rt::Ref<rt::GameObject> next;
    rt::Ref<rt::GameObject> retry;
    rt::Ref<rt::GameObject> close;
    rt::Ref<rt::Text> level;
    rt::Ref<rt::Text> score;
    std::array<rt::Ref<rt::GameObject>, 3> stars;
  };

  void FindFrame(rt::GameObject& view, size_t index);
  void Reveal();
  void PutStarsOut();
  void LightStar(size_t index);
  void PopIn(const rt::Ref<rt::GameObject>& button);
  void AfterReveal();
  void ShowArrow();
  void HideArrow();
  // A way out: the page fades, then `then` runs. False while another way out is fading.
  bool Leave(std::function<void()> then);

  std::array<Frame, 2> frames_;
  size_t current_ = 0;
  rt::Ref<rt::GameObject> view_;
  rt::Ref<rt::GameObject> maskPanel_;
  rt::Ref<rt::GameObject> arrow_;
  rt::Ref<rt::GameObject> currentNextParent_;
  rt::Sequence reveal_;
  rt::Tween scoreCount_;
  int32_t level_ = 0;
  int32_t stars_ = 0;
  bool offerDue_ = false;        // the timed offer may open after the reveal
  bool removeAdsDue_ = false;    // the ad-removal offer may
  bool handling_ = false;
  bool leaving_ = false;
};

}  // namespace Bramble::UI
