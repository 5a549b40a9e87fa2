/*
 * Offers a lost game a continuation for coins or for a watched video, and leads to the loss page
 * when declined. A show has two stages: Active resets the state and hides the view until the play
 * screen rests, then ShowOffer reveals it and starts the bar. The button handlers work only
 * between that moment and the start of a way out, as offerShown_ and leaving_ tell. Both paid and
 * video continues end in GameContinue, and each way out fades through Leave.
 */
#include "ui/screens/game_free_page.h"

#include <string>
#include <utility>

#include "app/global_delegate.h"
#include "app/noti_const.h"
#include "platform/msg_info.h"
#include "platform/sdk_data.h"
#include "platform/sdk_manager.h"
#include "progress/ad_state.h"
#include "progress/app_const.h"
#include "progress/consume_data.h"
#include "progress/init_script.h"
#include "runtime/core/game_object.h"
#include "runtime/core/random.h"
#include "runtime/prefs/prefs_store.h"
#include "runtime/tween/tweens.h"
#include "runtime/ui/text.h"
#include "ui/framework/slider.h"
#include "ui/screens/engine_link.h"
#include "ui/screens/game_failed_page.h"
#include "ui/screens/game_screens.h"
#include "ui/screens/loss_cause_text.h"
#include "ui/screens/play_screen_rest.h"
#include "ui/screens/view_children.h"

namespace Bramble::UI {

namespace {

constexpr std::string_view kPage = "GameFreePage";
// A draw of 0..99 at or below this offers the video.
constexpr int32_t kVideoChance = 10;
// Above the highest draw, 99, so in level debug mode the draw never rules the video out.
constexpr int32_t kVideoChanceLevelDebug = 100;

}  // namespace

GameFreePage::GameFreePage() : PageOf(UIType::Normal, UIMode::DoNothing, UICollider::None) {
  m_MessageList = {std::string(NotiConst::SHOW_HOME_PAGE), std::string(NotiConst::VIDEO_RESP),
                   std::string(NotiConst::COINS_CHANGE)};
}

void GameFreePage::Awake(rt::GameObject& view) {
  RegisterMessages();
  view_ = &view;
  frame_ = FindChild(view, "Frame", kPage);
  slider_ = FindChildComponent<Slider>(view, "Frame/slider", kPage);
  free_ = FindChild(view, "Frame/Buttons/Button-Free", kPage);
  price_ = FindChildComponent<rt::Text>(view, "Frame/Buttons/Button-Buy/Text", kPage);
  coins_ = FindChildComponent<rt::Text>(view, "Button-coin/Text", kPage);
  cause_ = FindChildComponent<rt::Text>(view, "Frame/Cause", kPage);
  WireButton(view, "Frame/Buttons/Button-Free", kPage, [this] { OnFreeClick(); });
  WireButton(view, "Frame/Buttons/Button-Buy", kPage, [this] { OnBuyClick(); });
  WireButton(view, "Frame/Button-close", kPage, [this] { OnCloseClick(); });
  WireButton(view, "Button-coin", kPage, [this] { OnCoinsClick(); });

  // Kept after it is full, so that every show restarts it. Not tied to the view: a running bar is
  // no arrival of the page, and the bar may be gone before the timer.
  timer_ = rt::Tweens::Value(0, 1, TIMER_TIME, [slider = slider_](float value) {
    if (Slider* live = slider.Get()) live->Set(value);
  });
  timer_.SetEase(rt::Ease::Linear).SetAutoKill(false);
  // Held until ShowOffer restarts it, as the bar must not run while the view is still waiting.
  timer_.Pause();
}

void GameFreePage::Active() {
  GamePage::Active();
  // Each show has its own number, which the wait below carries along. If the page is hidden and
  // shown again during a wait, the old callback brings 1 while shows_ is 2, and ShowOffer ignores
  // it.
  const uint64_t show = ++shows_;
  offerShown_ = false;
  waitingForVideo_ = false;
  leaving_ = false;
  // Drawn anew on each show, so the video may be offered after one loss and not after the next.
  SetObjectActive(free_, canShowFree());
  if (rt::Text* cause = cause_.Get()) cause->text = std::string(LossCauseText(EngineLink::GetLossCause()));
  rt::GameObject* view = view_.Get();
  if (view == nullptr) return;
  // The last collected pieces land before the offer covers the board.
  view->SetActive(false);
  WhenPlayScreenRests(*view, MOST_SETTLE_WAIT, [this, show] { ShowOffer(show); });
}

void GameFreePage::ShowOffer(uint64_t show) {
  // The page may have been hidden or shown again during the wait; either way this callback is out
  // of date.
  if (show != shows_ || !isActived()) return;
  SetObjectActive(view_, true);
  offerShown_ = true;
  // Emptied before the restart, so the bar does not appear as full as the last show left it.
  if (Slider* slider = slider_.Get()) slider->Set(0);
  timer_.Restart();
  GlobalDelegate::OnPageShow()(*this);
}

void GameFreePage::Refresh() {
  if (rt::Text* price = price_.Get()) price->text = std::to_string(resurgencePrice);
  if (rt::Text* coins = coins_.Get()) coins->text = std::to_string(Tessera::InitScript::GetCoinsCount());
}

void GameFreePage::Hide() {
  // The timer is not tied to the view, so it has to be stopped here. Clearing the two flags below
  // makes the buttons and a late video answer do nothing once the page is hidden.
  timer_.Pause();
  offerShown_ = false;
  waitingForVideo_ = false;
  GamePage::Hide();
}

// The wait for the play screen counts as animation, since the page is active then but its view is
// still invisible.
bool GameFreePage::IsAnimating() const { return (isActived() && !offerShown_) || GamePage::IsAnimating(); }

void GameFreePage::OnMessage(const IMessage& message) {
  if (message.Name() == NotiConst::COINS_CHANGE) {
    Refresh();
  } else if (message.Name() == NotiConst::VIDEO_RESP) {
    // Only the video this show asked for continues this game: a late answer to an earlier one does not.
    if (!waitingForVideo_ || !offerShown_ || leaving_) return;
    // Cleared before the game continues, so a repeated answer cannot count the same video twice.
    waitingForVideo_ = false;
    SDKManager::CallSDK(
        Tessera::MsgInfo(Tessera::SDKID::useProp, Tessera::ConsumeData("WATCH_VIDEO_RESURGENCE", 100, 1)));
    GameContinue();
  }
}

bool GameFreePage::canShowFree() {
  const int32_t draw = rt::Random::Get().Range(0, 100);
  const int32_t most = Tessera::AppConst::LevelDebugMode ? kVideoChanceLevelDebug : kVideoChance;
  // The limit itself passes: with kVideoChance at 10, draws 0 to 10 do, which is 11 in 100. The
  // video's availability is asked for only after a draw that passes.
  if (draw > most) return false;
  return Tessera::ADState::hasVideo(VIDEO_PAGE);
}

void GameFreePage::OnBuyClick() {
  if (!offerShown_ || leaving_) return;
  GlobalDelegate::OnButtonClick()();
  if (Tessera::InitScript::GetCoinsCount() < resurgencePrice) {
    // The offer stays up behind the coin store, so the player can buy coins and press again.
    // COINS_CHANGE refreshes the coin text meanwhile.
    ShowCoinStore(false);
    return;
  }
  // The coins and the count of coins used change together or not at all.
  rt::PlayerPrefs& prefs = rt::Prefs::Get();
  const bool paid = prefs.RunInTransaction([] {
    Tessera::InitScript::AddCoinsCount(-resurgencePrice);
    Tessera::InitScript::AddTotalCoinUse(resurgencePrice);
    return true;
  });
  // Without the payment nothing else happens: the offer stays and the button works again.
  if (!paid) return;
  GameContinue();
}

void GameFreePage::OnFreeClick() {
  if (!offerShown_ || leaving_) return;
  GlobalDelegate::OnButtonClick()();
  GlobalDelegate::OnPageHide()(*this);
  // Set before the request goes out, so that even an immediate answer is accepted. The page does
  // not leave yet; the answer in OnMessage does that.
  waitingForVideo_ = true;
  SDKManager::CallSDK(Tessera::MsgInfo(Tessera::SDKID::showVideo,
                                       Tessera::SDKData::ForText(Tessera::SDKID::showVideo, VIDEO_PAGE)));
}

void GameFreePage::OnCoinsClick() {
  if (!offerShown_ || leaving_) return;
  GlobalDelegate::OnButtonClick()();
  ShowCoinStore(true);
}

void GameFreePage::OnCloseClick() {
  if (!offerShown_ || leaving_) return;
  GlobalDelegate::OnButtonClick()();
  GlobalDelegate::OnPageHide()(*this);
  Leave([this] {
    // The loss page is opened before this one hides, so one of the two is up throughout the
    // change.
    ShowPage<GameFailedPage>();
    Hide();
  });
}

// Reached once the coins are paid or the video answer has come. The moves are granted after the
// fade, so play does not resume under a page that is still visible.
void GameFreePage::GameContinue() {
  GlobalDelegate::OnButtonClick()();
  Leave([this] {
    EngineLink::ContinueLife(CONTINUE_MOVES);
    timer_.Pause();
    Hide();
  });
}

// The shared way out: the first caller sets leaving_, fades the view and has its steps run at the
// end. Returns false, without running `then`, if the view is gone or a way out has begun. Active
// clears the flag for the next show.
bool GameFreePage::Leave(std::function<void()> then) {
  rt::GameObject* view = view_.Get();
  if (view == nullptr || leaving_) return false;
  leaving_ = true;
  onHide(*view, [self = rt::Ref<GameFreePage>(this), then = std::move(then)] {
    // `then` holds a bare page pointer, so it runs only if the page still exists when the fade
    // ends.
    if (self.Get() != nullptr) then();
  });
  return true;
}

}  // namespace Bramble::UI
