// The pause page: the game holds while it is up. Resume, retry, back to the map, and the switches of
// the sound effects and the music. It has two frames, the plain one and one that leaves room for a
// native ad; each show picks one and sets the switches of both from the player's settings.
#pragma once

#include <array>
#include <functional>
#include <string_view>

#include "runtime/core/object.h"
#include "ui/framework/game_page.h"

namespace rt {
class GameObject;
}

namespace Bramble::UI {

class GamePausePage final : public PageOf<GamePausePage, GamePage> {
 public:
  static constexpr std::string_view MUSIC_GAMING = "Sounds/music_gaming";
  static constexpr std::string_view MUSIC_MENU = "Sounds/music_menu";

  GamePausePage();

  // The load hook: registers "AdvSwitch" and "ON_BACK_PRESS", finds both frames and wires their
  // buttons.
  void Awake(rt::GameObject& view) override;
  // Picks the frame (the ad frame when a native ad can show), shows the page and holds the game.
  void Active() override;
  // Of the eight switch buttons, the current frame's two that match the settings show.
  void Refresh() override;
  // Hides the page and lets the game go on, whichever button closed it.
  void Hide() override;
  void OnMessage(const IMessage& message) override;

  // The frame in use: 0 the plain one, 1 the ad frame.
  size_t currentFrame() const { return current_; }
  // Set once a resume has faded the page out.
  bool tweenFinish() const { return tweenFinish_; }

  void OnResumeClick();
  void OnRetryClick();
  void OnMenuClick();
  void OnSoundClick(bool on);
  void OnMusicClick(bool on);

 private:
  struct Frame {
    rt::Ref<rt::GameObject> root;
    rt::Ref<rt::GameObject> sound;
    rt::Ref<rt::GameObject> music;
    rt::Ref<rt::GameObject> soundMute;
    rt::Ref<rt::GameObject> musicMute;
  };

  void FindFrame(rt::GameObject& view, size_t index);
  void ShowFrame(size_t index);
  // Leaves only the current frame's button for the switch's state.
  void ShowSoundSwitch(bool on);
  void ShowMusicSwitch(bool on);
  // A way out: the click, the page's hide signal and the native ad away, then `then` once the page
  // has faded. False, and nothing done, while an earlier way out is fading.
  bool Leave(std::function<void()> then);

  std::array<Frame, 2> frames_;
  size_t current_ = 0;
  rt::Ref<rt::GameObject> view_;
  bool tweenFinish_ = false;
  bool leaving_ = false;  // a button's fade-out runs: further buttons wait for the next show
};

}  // namespace Bramble::UI
