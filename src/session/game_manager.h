// The start-up manager (registry name "GameManager"), registered last by the start-up command. As it is
// made it initialises the player state and the tweens, sends the start-up ad requests, puts the home
// screen on "Loading"/"bg" and preloads "Config/PreAssetsInfo" one frame at a time, reporting
// "PreloadProgress" (0 ≤ p < 1, never decreasing) and then "PreloadComplete" once. Then it loads the item
// tables, sets the click and page sounds, starts the menu music and counts the launch.
//
// Every frame afterwards it reads the back key (HandleBack), the developer keys when the program runs in
// developer mode, and the screen size, raising GlobalDelegate::ScreenChangeEvent() when it changes.
//
// It also holds the program's answers to what a game asks (ProgramRequests), installed in the App for
// as long as it lives.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "app/manager.h"
#include "runtime/core/component.h"
#include "runtime/time/routine.h"
#include "session/program_definition.h"

namespace Bramble::UI {
class BRUIPage;
}

namespace Tessera {

class ProgramRequests;

class GameManager final : public rt::ComponentOf<GameManager, Manager> {
 public:
  static constexpr std::string_view PRE_ASSETS_INFO = "Config/PreAssetsInfo";
  static constexpr std::string_view LOADING_OBJECT = "Loading";
  static constexpr std::string_view LOADING_VIEW = "bg";
  static constexpr std::string_view MUSIC_MENU = "Sounds/music_menu";
  static constexpr std::string_view CLICK_SOUND = "Sounds/sound_button_clicked";
  static constexpr std::string_view PAGE_SOUND = "Sounds/sound_throw";

  // What this world's start-up is asked to do; the program sets it before it starts up.
  static ProgramDefinition& definition();


  void Init();
  // Tells the native layer the highest unlocked level.
  void SetLevel();
  void ShowStartUpAds();
  void PreLoadResources();
  void OnInitialize();
  void HandleLaunch();
  void HandleBack();

  void OnButtonClick();
  void OnPageShow(Bramble::UI::BRUIPage& page);
  void OnPageHide(Bramble::UI::BRUIPage& page);

  // Preloading is complete and OnInitialize has run.
  bool preloaded() const { return preloaded_; }
  ProgramRequests& requests() const { return *requests_; }

 protected:
  void Awake() override { Init(); }
  void Update() override;
  void OnDestroy() override;

 private:
  rt::Routine OnPreLoadResources();
  void WireGame();
  void HandleDeveloperKeys();
  void SwitchLevel(int32_t step);
  void HandleScreenSize();
  void PlayEffect(std::string_view path);

  std::shared_ptr<ProgramRequests> requests_;
  ProgramDefinition launch_;
  bool preloaded_ = false;
  int32_t screenWidth_ = 0;
  int32_t screenHeight_ = 0;
};

}  // namespace Tessera
