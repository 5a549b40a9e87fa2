// The home screen. Start-up attaches it to the scene's "Loading"/"bg" while it preloads: first a
// loading bar ("LoadingBar", its value bar "slider"), then, once preloading is complete, the home
// buttons below "Buttons": Play, More games (with its badge "Image"), Rank, and the switches of sound
// effects and music, each an "on" button and a "-mute" button of which one shows.
//
// It is not a page of the page stack: it shows and hides itself on "ShowHomePage" (true / false) and
// when Play is pressed. Whenever it becomes visible the game state is HOME_PAGE, where the back key
// asks the native layer for its exit dialog.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/view.h"
#include "runtime/core/component.h"
#include "runtime/core/object.h"

namespace rt {
class GameObject;
class Button;
}  // namespace rt

namespace Bramble::UI {

class Slider;

class LoginPage final : public rt::ComponentOf<LoginPage, View> {
 public:
  static constexpr std::string_view BUTTONS = "Buttons";
  static constexpr std::string_view LOADING_BAR = "LoadingBar";
  static constexpr std::string_view SLIDER = "LoadingBar/slider";
  static constexpr std::string_view MUSIC_MENU = "Sounds/music_menu";
  // The level map, which later Plays open.
  static constexpr std::string_view LEVEL_PAGE = "GameLevelPage";

  const std::vector<std::string> m_MessageList{"PreloadProgress", "PreloadComplete", "ShowHomePage"};

  // The home screen of the current world, or null.
  static LoginPage* Current();

  // Preloading has finished: the buttons show.
  bool beInit() const { return beInit_; }
  bool clickedMore() const { return clickedMore_; }
  // The home screen shows (its object is active in the scene).
  bool IsShown() const;
  void Show(bool shown);

  void OnMessage(const IMessage& message) override;
  // Shows "Button-More" when there are more games to show (or in the editor), never hides it, and sets
  // the two switches from the settings.
  void Refresh();

  void OnPlayClick();
  void OnMoreClick();
  void OnRankClick();
  void OnSoundClick(bool on);
  void OnMusicClick(bool on);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void OnPreloadComplete();
  void ShowSwitches();

  rt::Ref<rt::GameObject> buttons_;
  rt::Ref<rt::GameObject> loadingBar_;
  rt::Ref<Slider> slider_;
  rt::Ref<rt::GameObject> btnMore_;
  rt::Ref<rt::GameObject> moreBadge_;
  rt::Ref<rt::GameObject> btnSound_;
  rt::Ref<rt::GameObject> btnMusic_;
  rt::Ref<rt::GameObject> btnSoundMute_;
  rt::Ref<rt::GameObject> btnMusicMute_;
  bool beInit_ = false;
  bool clickedMore_ = false;
  // The switches as they were when the screen was made.
  bool haveSound_ = true;
  bool haveMusic_ = true;
};

}  // namespace Bramble::UI
