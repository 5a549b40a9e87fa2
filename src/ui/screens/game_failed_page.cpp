/*
 * Shows a lost game's result in one of two frames and offers the ways out. Active counts the
 * failure, chooses between a timed offer and a native ad, fills the chosen frame and starts the
 * music. Both exits go through Leave, which lets one click win, fades the frame and then runs the
 * exit's own steps. What Active stores in current_ decides which frame Leave fades.
 */
#include "ui/screens/game_failed_page.h"

#include <string>
#include <utility>

#include "app/global_delegate.h"
#include "platform/msg_info.h"
#include "platform/sdk_manager.h"
#include "progress/ad_state.h"
#include "progress/hot_sale_helper.h"
#include "progress/init_script.h"
#include "runtime/core/game_object.h"
#include "runtime/ui/text.h"
#include "ui/screens/engine_link.h"
#include "ui/screens/game_screens.h"
#include "ui/screens/loss_cause_text.h"
#include "ui/screens/page_sound.h"
#include "ui/screens/view_children.h"

namespace Bramble::UI {

namespace {

constexpr std::string_view kPage = "GameFailedPage";
// The positions are the values of current_: 0 for the plain frame, 1 for the ad frame.
constexpr std::array<std::string_view, 2> kFrames = {"Frame", "Frame-adv"};

}  // namespace

GameFailedPage::GameFailedPage() : PageOf(UIType::Normal, UIMode::DoNothing, UICollider::None) {}

void GameFailedPage::Awake(rt::GameObject& view) {
  for (size_t i = 0; i < frames_.size(); ++i) FindFrame(view, i);
}

// Both frames are looked up and wired at load with the same child paths below their roots, so
// Active only has to switch between them. A child renamed in one frame must be renamed in the
// other.
void GameFailedPage::FindFrame(rt::GameObject& view, size_t index) {
  const std::string frame(kFrames[index]);
  Frame& found = frames_[index];
  found.root = FindChild(view, frame, kPage);
  found.level = FindChildComponent<rt::Text>(view, frame + "/diban/Level/LevelText", kPage);
  found.score = FindChildComponent<rt::Text>(view, frame + "/diban/SocreText", kPage);
  found.cause = FindChildComponent<rt::Text>(view, frame + "/diban/Cause", kPage);
  WireButton(view, frame + "/Button-back", kPage, [this] { OnBackClick(); });
  WireButton(view, frame + "/Button-close", kPage, [this] { OnBackClick(); });
  WireButton(view, frame + "/Button-retry", kPage, [this] { OnRetryClick(); });
}

void GameFailedPage::Active() {
  GamePage::Active();
  leaving_ = false;
  const int32_t level = EngineLink::CurrentLevel();
  Tessera::InitScript::AddPerLevelFailedTime(level, 1);
  const bool offerDue = Tessera::HotSaleHelper::canShowHotSalePage(
      Tessera::HotSalePopupType::ON_GAME_FAILED,
      Tessera::HotSaleGameResult{.level = level, .missingGoals = EngineLink::MissingGoals()});
  // The ad gives way to the offer: with an offer due, the plain frame is used even if an ad is
  // ready.
  const bool native = Tessera::ADState::hasNative("failed") && !offerDue;
  if (native) SDKManager::CallSDK(Tessera::SDKID::showFaildNative);
  current_ = native ? 1 : 0;
  for (size_t i = 0; i < frames_.size(); ++i) SetObjectActive(frames_[i].root, i == current_);
  const Frame& frame = frames_[current_];
  SetText(frame.level, "Level " + std::to_string(level));
  SetText(frame.score, std::to_string(EngineLink::TotalScore()));
  SetText(frame.cause, std::string(LossCauseText(EngineLink::GetLossCause())));
  PlayPageMusic(MUSIC_FAIL, false);
  GlobalDelegate::OnPageShow()(*this);
  // Comes last, so the offer opens over a page that is already filled and announced.
  if (offerDue) ShowGameScreen("NewComerPackagePage");
}

bool GameFailedPage::Leave(std::function<void()> then) {
  rt::GameObject* frame = frames_[current_].root.Get();
  // A second click during the fade stops here, before it can announce the page's hiding or play
  // the click again. The flag stays set until the next Active.
  if (frame == nullptr || leaving_) return false;
  leaving_ = true;
  GlobalDelegate::OnPageHide()(*this);
  GlobalDelegate::OnButtonClick()();
  // Here the frame fades, not the whole page: the dimmed board stays until the page goes.
  onHide(*frame, [self = rt::Ref<GameFailedPage>(this), then = std::move(then)] {
    // The exits capture the bare page pointer, so `then` may run only while this reference still
    // finds the page.
    if (self.Get() != nullptr) then();
  });
  return true;
}

void GameFailedPage::OnBackClick() {
  Leave([this] {
    // The game is taken down while this page still shows, and the map opens only after the page
    // has hidden.
    EngineLink::EndGame();
    SDKManager::CallSDK(Tessera::SDKID::hideNative);
    Hide();
    ShowGameScreen("GameLevelPage");
    PlayPageMusic(MUSIC_MENU, true);
  });
}

void GameFailedPage::OnRetryClick() {
  const bool leaving = Leave([this] {
    EngineLink::Retry();
    Hide();
  });
  // The ad goes as soon as the retry is accepted, not at the end of the fade as on the way back to
  // the map. A refused click leaves it to the exit already under way.
  if (leaving) SDKManager::CallSDK(Tessera::SDKID::hideNative);
}

}  // namespace Bramble::UI
