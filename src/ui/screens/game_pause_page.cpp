/*
 * Holds the game while the page is up and lets it go on when the page hides. A show picks the
 * frame, then pauses the engine; resume, retry and menu all go through Leave, which fades the view
 * and then runs that button's own step, ending in Hide. leaving_ lets only one way out run per
 * show, and current_ decides which frame's switch buttons are shown.
 */
#include "ui/screens/game_pause_page.h"

#include <string>
#include <utility>

#include "app/global_delegate.h"
#include "app/noti_const.h"
#include "platform/msg_info.h"
#include "platform/sdk_manager.h"
#include "progress/ad_state.h"
#include "runtime/core/game_object.h"
#include "ui/screens/engine_link.h"
#include "ui/screens/game_screens.h"
#include "ui/screens/page_sound.h"
#include "ui/screens/view_children.h"

namespace Bramble::UI {

namespace {

constexpr std::string_view kPage = "GamePausePage";
// The order matters: the index into this array is the frame number that ShowFrame takes, 0 for the
// plain frame and 1 for the ad frame.
constexpr std::array<std::string_view, 2> kFrames = {"Frame", "Frame-ads"};

}  // namespace

GamePausePage::GamePausePage() : PageOf(UIType::Normal, UIMode::DoNothing, UICollider::None) {
  m_MessageList = {std::string(NotiConst::ADV_SWITCH), std::string(NotiConst::ON_BACK_PRESS)};
}

void GamePausePage::Awake(rt::GameObject& view) {
  RegisterMessages();
  view_ = &view;
  for (size_t i = 0; i < frames_.size(); ++i) FindFrame(view, i);
}

void GamePausePage::FindFrame(rt::GameObject& view, size_t index) {
  const std::string frame(kFrames[index]);
  Frame& found = frames_[index];
  found.root = FindChild(view, frame, kPage);
  found.sound = FindChild(view, frame + "/Buttons/Button-Sound", kPage);
  found.music = FindChild(view, frame + "/Buttons/Button-Music", kPage);
  found.soundMute = FindChild(view, frame + "/Buttons/Button-Sound-mute", kPage);
  found.musicMute = FindChild(view, frame + "/Buttons/Button-Music-mute", kPage);
  // Button-Restart resumes the paused game; it is Button-Retry that starts the level again.
  WireButton(view, frame + "/Button-Restart", kPage, [this] { OnResumeClick(); });
  WireButton(view, frame + "/Buttons/Button-Retry", kPage, [this] { OnRetryClick(); });
  WireButton(view, frame + "/Buttons/Button-Menu", kPage, [this] { OnMenuClick(); });
  // The unmuted button shows while the sound is on, so pressing it turns the sound off; its mute
  // twin turns it on. The music pair works the same way.
  WireButton(view, frame + "/Buttons/Button-Sound", kPage, [this] { OnSoundClick(false); });
  WireButton(view, frame + "/Buttons/Button-Music", kPage, [this] { OnMusicClick(false); });
  WireButton(view, frame + "/Buttons/Button-Sound-mute", kPage, [this] { OnSoundClick(true); });
  WireButton(view, frame + "/Buttons/Button-Music-mute", kPage, [this] { OnMusicClick(true); });
}

void GamePausePage::Active() {
  tweenFinish_ = false;
  // Leave sets this flag and does not clear it, so without the reset the three ways out would stay
  // dead on the next show.
  leaving_ = false;
  if (Tessera::ADState::hasNative("pause")) {
    SDKManager::CallSDK(Tessera::SDKID::showPauseNative);
    ShowFrame(1);
  } else {
    ShowFrame(0);
  }
  GamePage::Active();
  GlobalDelegate::OnPageShow()(*this);
  EngineLink::PauseGame();
}

void GamePausePage::ShowFrame(size_t index) {
  current_ = index;
  for (size_t i = 0; i < frames_.size(); ++i) SetObjectActive(frames_[i].root, i == index);
}

void GamePausePage::Refresh() {
  ShowSoundSwitch(SoundSwitches::CanPlaySoundEffect());
  ShowMusicSwitch(SoundSwitches::CanPlayBackSound());
}

void GamePausePage::ShowSoundSwitch(bool on) {
  // The switches of both frames are cleared first, so a change of frame leaves no old button
  // behind in the other one.
  for (const Frame& frame : frames_) {
    SetObjectActive(frame.sound, false);
    SetObjectActive(frame.soundMute, false);
  }
  SetObjectActive(on ? frames_[current_].sound : frames_[current_].soundMute, true);
}

void GamePausePage::ShowMusicSwitch(bool on) {
  for (const Frame& frame : frames_) {
    SetObjectActive(frame.music, false);
    SetObjectActive(frame.musicMute, false);
  }
  SetObjectActive(on ? frames_[current_].music : frames_[current_].musicMute, true);
}

void GamePausePage::Hide() {
  GamePage::Hide();
  EngineLink::ResatrtGame();
}

void GamePausePage::OnMessage(const IMessage& message) {
  if (message.Name() == NotiConst::ADV_SWITCH) {
    // A message without a bool body is ignored and the frame stays.
    if (const auto* ads = message.BodyAs<bool>()) ShowFrame(*ads ? 1 : 0);
  } else if (message.Name() == NotiConst::ON_BACK_PRESS) {
    rt::GameObject* view = view_.Get();
    // tweenFinish is cleared on every show, so the back key never resumes from here.
    if (view != nullptr && view->activeSelf() && EngineLink::IsPause() && tweenFinish_) OnResumeClick();
  }
}

bool GamePausePage::Leave(std::function<void()> then) {
  rt::GameObject* view = view_.Get();
  if (view == nullptr || leaving_) return false;
  leaving_ = true;
  GlobalDelegate::OnButtonClick()();
  GlobalDelegate::OnPageHide()(*this);
  SDKManager::CallSDK(Tessera::SDKID::hideNative);
  // The step captures the page by plain pointer, so it runs only if the page still exists when the
  // fade ends.
  onHide(*view, [self = rt::Ref<GamePausePage>(this), then = std::move(then)] {
    if (self.Get() != nullptr) then();
  });
  return true;
}

void GamePausePage::OnResumeClick() {
  tweenFinish_ = false;
  Leave([this] {
    tweenFinish_ = true;
    Hide();
  });
}

void GamePausePage::OnRetryClick() {
  Leave([this] {
    // The retry comes before Hide, which is what lets the engine go on.
    EngineLink::Retry();
    Hide();
  });
}

void GamePausePage::OnMenuClick() {
  // The step waits for the fade, but the failure is reported at once. A second press gets false
  // from Leave, so the loss is not reported twice.
  const bool leaving = Leave([this] {
    EngineLink::EndGame();
    ShowGameScreen("GameLevelPage");
    PlayPageMusic(MUSIC_MENU, true);
    Hide();
  });
  // The level counts as failed as soon as the player leaves it.
  if (leaving) EngineLink::OnGameFailed();
}

void GamePausePage::OnSoundClick(bool on) {
  SoundSwitches::SetSoundEffect(on);
  ShowSoundSwitch(on);
  // The click is heard only when effects are on afterwards.
  if (on) GlobalDelegate::OnButtonClick()();
}

void GamePausePage::OnMusicClick(bool on) {
  SoundSwitches::SetPlayBackSound(on);
  // Music that is already playing is left alone, not started again from the beginning.
  if (on && !SoundSwitches::IsBackSoundPlaying()) PlayPageMusic(MUSIC_GAMING, true);
  ShowMusicSwitch(on);
  if (on) GlobalDelegate::OnButtonClick()();
}

}  // namespace Bramble::UI
