// The loss page, after the continue offer was declined: the level, the score and why it was lost,
// with retry and back to the map. It has two frames, the plain one and one that leaves room for a
// native ad; a timed offer may open over it.
#pragma once

#include <array>
#include <functional>
#include <string_view>

#include "runtime/core/object.h"
#include "ui/framework/game_page.h"

namespace rt {
class GameObject;
class Text;
}  // namespace rt

namespace Bramble::UI {

class GameFailedPage final : public PageOf<GameFailedPage, GamePage> {
 public:
  static constexpr std::string_view MUSIC_FAIL = "Sounds/music_fail";
  static constexpr std::string_view MUSIC_MENU = "Sounds/music_menu";

  GameFailedPage();

  void Awake(rt::GameObject& view) override;
  // Counts the failure, picks the frame, shows the level, score and cause, and starts the loss
  // music; the timed offer follows when it is due.
  void Active() override;

  // Back and close both lead to the map.
  void OnBackClick();
  void OnRetryClick();

  // The frame in use: 0 the plain one, 1 the ad frame.
  size_t currentFrame() const { return current_; }

 private:
  struct Frame {
    rt::Ref<rt::GameObject> root;
    rt::Ref<rt::Text> level;
    rt::Ref<rt::Text> score;
    rt::Ref<rt::Text> cause;
  };

  void FindFrame(rt::GameObject& view, size_t index);
  // A way out: the current frame fades, then `then` runs. False while another way out is fading.
  bool Leave(std::function<void()> then);

  std::array<Frame, 2> frames_;
  size_t current_ = 0;
  bool leaving_ = false;
};

}  // namespace Bramble::UI
