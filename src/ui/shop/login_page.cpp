/*
 * Drives the home screen from preloading through to play. Awake looks up the children, shows the
 * loading bar in place of the buttons and then registers for messages; progress messages move the
 * bar until the completion message swaps it for the buttons. The sound and music settings live in
 * the sound manager, and the paired buttons are redrawn from it when the screen is enabled or
 * refreshed. Each world holds one reference to its latest LoginPage, which Awake sets and
 * OnDestroy clears.
 */
#include "ui/shop/login_page.h"

#include <any>

#include "app/controller.h"
#include "app/global_delegate.h"
#include "app/noti_const.h"
#include "app/sound_manager.h"
#include "app/world_instance.h"
#include "levels/game_enums.h"
#include "platform/msg_info.h"
#include "platform/sdk_data.h"
#include "platform/sdk_id.h"
#include "platform/sdk_manager.h"
#include "progress/ad_state.h"
#include "progress/init_script.h"
#include "runtime/core/game_object.h"
#include "runtime/log/debug.h"
#include "runtime/ui/button.h"
#include "ui/framework/slider.h"
#include "ui/screens/engine_link.h"
#include "ui/screens/game_screens.h"
#include "ui/screens/view_children.h"

namespace Bramble::UI {

namespace {

constexpr std::string_view kPage = "LoginPage";

rt::Ref<rt::GameObject> Child(const rt::GameObject& view, std::string_view path) {
  return rt::Ref<rt::GameObject>(FindChild(view, path, kPage));
}

// The latest home screen made in this world.
using CurrentHome = rt::Ref<LoginPage>;

}  // namespace

// Null has two causes: no LoginPage has registered in this world, or the stored reference no
// longer leads to a live one.
LoginPage* LoginPage::Current() {
  const CurrentHome* current = FindOwnedByWorld<LoginPage, CurrentHome>();
  return current != nullptr ? current->Get() : nullptr;
}

void LoginPage::Awake() {
  OwnedByWorld<LoginPage, CurrentHome>() = this;
  const rt::GameObject& view = gameObject();
  buttons_ = Child(view, BUTTONS);
  loadingBar_ = Child(view, LOADING_BAR);
  slider_ = FindChildComponent<Slider>(view, SLIDER, kPage);
  btnMore_ = Child(view, "Buttons/Button-More");
  moreBadge_ = Child(view, "Buttons/Button-More/Image");
  btnSound_ = Child(view, "Buttons/Button-Sound");
  btnMusic_ = Child(view, "Buttons/Button-Music");
  btnSoundMute_ = Child(view, "Buttons/Button-Sound-mute");
  btnMusicMute_ = Child(view, "Buttons/Button-Music-mute");
  if (const ::SoundManager* sound = SoundManager()) {
    haveSound_ = sound->CanPlaySoundEffect();
    haveMusic_ = sound->CanPlayBackSound();
  }

  // The buttons stay hidden until OnPreloadComplete, so the player cannot start a game while
  // loading is still under way.
  SetObjectActive(buttons_, false);
  SetObjectActive(loadingBar_, true);
  if (Slider* bar = slider_.Get()) bar->Set(0);

  WireButton(view, "Buttons/Button-Play", kPage, [this] { OnPlayClick(); });
  WireButton(view, "Buttons/Button-More", kPage, [this] { OnMoreClick(); });
  WireButton(view, "Buttons/Button-Rank", kPage, [this] { OnRankClick(); });
  WireButton(view, "Buttons/Button-Sound", kPage, [this] { OnSoundClick(false); });
  WireButton(view, "Buttons/Button-Sound-mute", kPage, [this] { OnSoundClick(true); });
  WireButton(view, "Buttons/Button-Music", kPage, [this] { OnMusicClick(false); });
  WireButton(view, "Buttons/Button-Music-mute", kPage, [this] { OnMusicClick(true); });
  // Registered last, so that a progress or completion message finds the references above already
  // filled.
  Controller::Instance().RegisterViewCommand(*this, m_MessageList);
}

void LoginPage::OnEnable() {
  EngineLink::SetGameState(Tessera::GameState::HOME_PAGE);
  Refresh();
}

// Clears the world's reference only while it still names this object. If a newer LoginPage has run
// Awake in the meantime, the reference is already its own and must survive the old one's
// destruction.
void LoginPage::OnDestroy() {
  if (CurrentHome* current = FindOwnedByWorld<LoginPage, CurrentHome>(); current != nullptr && current->Get() == this) {
    current->Reset();
  }
}

bool LoginPage::IsShown() const { return gameObject().activeInHierarchy(); }

void LoginPage::Show(bool shown) { gameObject().SetActive(shown); }

// Each body is read through a typed pointer, and a null pointer leaves the screen as it is.
// Senders must therefore match the types used here: a float for progress, a bool for showing.
void LoginPage::OnMessage(const IMessage& message) {
  const std::string& name = message.Name();
  if (name == NotiConst::PRELOAD_PROGRESS) {
    if (const float* value = message.BodyAs<float>()) {
      if (Slider* bar = slider_.Get()) bar->Set(*value);
    }
  } else if (name == NotiConst::PRELOAD_COMPLETE) {
    OnPreloadComplete();
  } else if (name == NotiConst::SHOW_HOME_PAGE) {
    if (const bool* shown = message.BodyAs<bool>()) Show(*shown);
  }
}

// beInit_ is set before Refresh, which touches the More button only once it is true. The button
// first follows hasMore(); Refresh can then only add it, as happens in the editor when there are
// no more games.
void LoginPage::OnPreloadComplete() {
  beInit_ = true;
  SetObjectActive(buttons_, true);
  SetObjectActive(loadingBar_, false);
  SetObjectActive(btnMore_, Tessera::ADState::hasMore());
  ShowSwitches();
  Refresh();
}

void LoginPage::Refresh() {
  if (beInit_ && (Tessera::ADState::hasMore() || Tessera::ADState::IsEditor())) SetObjectActive(btnMore_, true);
  ShowSwitches();
}

// Exactly one button of each pair ends up active, because both are set from the same flag and its
// negation. Without a sound manager both switches read as on.
void LoginPage::ShowSwitches() {
  // The leading :: picks the class, since plain SoundManager names the function called on the same
  // line.
  const ::SoundManager* sound = SoundManager();
  const bool effects = sound == nullptr || sound->CanPlaySoundEffect();
  const bool music = sound == nullptr || sound->CanPlayBackSound();
  SetObjectActive(btnSound_, effects);
  SetObjectActive(btnSoundMute_, !effects);
  SetObjectActive(btnMusic_, music);
  SetObjectActive(btnMusicMute_, !music);
}

void LoginPage::OnPlayClick() {
  // The first parentheses fetch the delegate, the second invoke it.
  GlobalDelegate::OnButtonClick()();
  if (!Tessera::InitScript::CheckFirstPlay()) {
    ShowGameScreen(LEVEL_PAGE);
  } else {
    // The body is wrapped explicitly as int32_t because std::any matches the exact type: a
    // receiver has to ask for int32_t, not for another integer type.
    facade().SendMessageCommand(NotiConst::START_GAME, std::any(int32_t{1}));
  }
  Show(false);
}

void LoginPage::OnMoreClick() {
  SDKManager::CallSDK(Tessera::SDKID::showMore);
  clickedMore_ = true;
  SetObjectActive(moreBadge_, false);
  GlobalDelegate::OnButtonClick()();
}

// Sends the current level first and asks for the leaderboard second, so the submission is
// requested before the board opens.
void LoginPage::OnRankClick() {
  GlobalDelegate::OnButtonClick()();
  const int32_t level = Tessera::InitScript::GetCurrentLevel();
  SDKManager::CallSDK(Tessera::MsgInfo(Tessera::SDKID::submitHightLevelScore,
                                       Tessera::SDKData::ForInt(Tessera::SDKID::submitHightLevelScore, level)));
  SDKManager::CallSDK(Tessera::SDKID::showGoogleLeaderboard);
}

// `on` is the state wanted, not the present one: the plain button is visible while sound is on and
// passes false, the mute button passes true. The setting is changed before the click is played, so
// that the click falls under the new setting.
void LoginPage::OnSoundClick(bool on) {
  if (::SoundManager* sound = SoundManager()) sound->SetSoundEffect(on);
  SetObjectActive(btnSound_, on);
  SetObjectActive(btnSoundMute_, !on);
  // The click is heard only when sound comes back on.
  if (on) GlobalDelegate::OnButtonClick()();
}

void LoginPage::OnMusicClick(bool on) {
  ::SoundManager* sound = SoundManager();
  if (sound != nullptr) sound->SetPlayBackSound(on);
  SetObjectActive(btnMusic_, on);
  SetObjectActive(btnMusicMute_, !on);
  if (!on) return;
  // The setting was switched on above, before the menu music is requested. Switching music off
  // returns earlier and requests nothing.
  if (sound != nullptr) sound->PlayBacksound(MUSIC_MENU, true, true);
  GlobalDelegate::OnButtonClick()();
}

}  // namespace Bramble::UI
