/*
 * Shows the result of a won level in one of two frames and leads on to the next level, a retry or
 * the level list. Awake finds and wires both frames; Active picks one, starts the score count and
 * starts a timed reveal of the stars, the buttons and then an arrow or an offer. The steps of the
 * reveal work on the frame chosen in current_, so that choice comes first. The buttons go out
 * through Leave, which holds their follow-up until onHide calls back and turns away a second exit
 * meanwhile.
 */
#include "ui/screens/game_win_page.h"

#include <algorithm>
#include <any>
#include <cmath>
#include <string>
#include <utility>

#include "app/app_facade.h"
#include "app/global_delegate.h"
#include "app/noti_const.h"
#include "platform/msg_info.h"
#include "platform/sdk_manager.h"
#include "progress/ad_state.h"
#include "progress/hot_sale_helper.h"
#include "progress/init_script.h"
#include "runtime/core/game_object.h"
#include "runtime/render/animation.h"
#include "runtime/tween/tweens.h"
#include "runtime/ui/rect_transform.h"
#include "runtime/ui/text.h"
#include "ui/screens/engine_link.h"
#include "ui/screens/game_screens.h"
#include "ui/screens/page_sound.h"
#include "ui/screens/view_children.h"

namespace Bramble::UI {

namespace {

constexpr std::string_view kPage = "GameWinPage";
// The order matters: Active uses index 0 for the plain frame and 1 for the one shown along with
// the native ad.
constexpr std::array<std::string_view, 2> kFrames = {"Frame", "Frame-adv"};
// Where the arrow points at the next button from, in the button's own units.
constexpr rt::Vec2 kArrowPlace{0, 100};
// The first levels teach the way on with an arrow.
constexpr int32_t kLastArrowLevel = 2;
constexpr int32_t kAdRemovalFromLevel = 15;
constexpr int32_t kAdRemovalEveryWins = 5;

bool IsRateLevel(int32_t level) {
  return std::find(GameWinPage::showRateLevels.begin(), GameWinPage::showRateLevels.end(), level) !=
         GameWinPage::showRateLevels.end();
}

// The ad-removal offer comes back every fifth win from level 15 on, while ads are shown.
bool AdRemovalDue() {
  // The remainder test passes for a win counter of 0, 5 or 10, but not for 7.
  return Tessera::InitScript::GetCurrentLevel() >= kAdRemovalFromLevel &&
         Tessera::InitScript::GetTotalLevelWinTimeAfter15() % kAdRemovalEveryWins == 0 &&
         !Tessera::InitScript::GetRemoveAds();
}

}  // namespace

GameWinPage::GameWinPage() : PageOf(UIType::Normal, UIMode::DoNothing, UICollider::None) {}

void GameWinPage::Awake(rt::GameObject& view) {
  view_ = &view;
  maskPanel_ = FindChild(view, "MaskPanel", kPage);
  arrow_ = FindChild(view, "arrow", kPage);
  for (size_t i = 0; i < frames_.size(); ++i) FindFrame(view, i);
}

// Both frames have the same child names under their own root, and their buttons are wired to the
// same handlers, so a handler needn't know which frame is up.
void GameWinPage::FindFrame(rt::GameObject& view, size_t index) {
  const std::string frame(kFrames[index]);
  Frame& found = frames_[index];
  found.root = FindChild(view, frame, kPage);
  found.next = FindChild(view, frame + "/Button-next", kPage);
  found.retry = FindChild(view, frame + "/Button-retry", kPage);
  found.close = FindChild(view, frame + "/Button-close", kPage);
  found.level = FindChildComponent<rt::Text>(view, frame + "/diban/Level/LevelText", kPage);
  found.score = FindChildComponent<rt::Text>(view, frame + "/diban/ScoreText", kPage);
  for (size_t k = 0; k < found.stars.size(); ++k) {
    // The children are numbered from 1 and the array from 0: stars[0] is "Star1".
    found.stars[k] = FindChild(view, frame + "/Stars/Star" + std::to_string(k + 1), kPage);
  }
  WireButton(view, frame + "/Button-next", kPage, [this] { OnNextClick(); });
  WireButton(view, frame + "/Button-retry", kPage, [this] { OnRetryClick(); });
  WireButton(view, frame + "/Button-close", kPage, [this] { OnColseClick(); });
}

void GameWinPage::Active() {
  GamePage::Active();
  // Leave sets this flag and doesn't clear it, so without this line the buttons would stay dead on
  // the next show.
  leaving_ = false;
  level_ = EngineLink::CurrentLevel();
  // Asked once per win: asking spends a show of the offer's budget.
  removeAdsDue_ = AdRemovalDue();
  offerDue_ = Tessera::HotSaleHelper::canShowHotSalePage(Tessera::HotSalePopupType::ON_GAME_WIN,
                                                         Tessera::HotSaleGameResult{.level = level_});
  // Any one reason is enough for the plain frame: no native ad, one of the two offers due, or a
  // level that may ask for a rating.
  const bool plain =
      !Tessera::ADState::hasNative("success") || removeAdsDue_ || offerDue_ || IsRateLevel(level_);
  if (!plain) SDKManager::CallSDK(Tessera::SDKID::showWinNative);
  current_ = plain ? 0 : 1;
  for (size_t i = 0; i < frames_.size(); ++i) SetObjectActive(frames_[i].root, i == current_);
  const Frame& frame = frames_[current_];
  // Read now, while the button still sits in its frame; ShowArrow may move it later, and HideArrow
  // needs this parent to put it back.
  if (rt::GameObject* next = frame.next.Get()) currentNextParent_ = next->parent();
  // The buttons stay hidden until PopIn brings them, so they can't be pressed before their turn in
  // the reveal.
  for (const rt::Ref<rt::GameObject>* button : {&frame.next, &frame.retry, &frame.close}) {
    SetObjectActive(*button, false);
  }

  SetText(frame.level, "Level " + std::to_string(level_));
  // The score counts up to the total while the stars come.
  const int32_t score = EngineLink::TotalScore();
  SetText(frame.score, "0");
  scoreCount_.Kill();
  scoreCount_ = rt::Tweens::Value(0, static_cast<float>(score), SCORE_COUNT_TIME,
                                  [label = frame.score](float value) {
                                    SetText(label, std::to_string(static_cast<int32_t>(std::lround(value))));
                                  });
  if (rt::GameObject* view = view_.Get()) scoreCount_.SetLink(*view);

  PlayPageMusic(MUSIC_WIN, false);
  GlobalDelegate::OnPageShow()(*this);

  reveal_.Kill();
  reveal_ = rt::Tweens::NewSequence();
  // This sequence only waits; Reveal then puts the real one in its place under the same handle, so
  // IsAnimating covers both.
  reveal_.AppendInterval(REVEAL_DELAY).AppendCallback([this] { Reveal(); });
  if (rt::GameObject* view = view_.Get()) reveal_.SetLink(*view);
}

void GameWinPage::Refresh() {
  handling_ = false;
  PutStarsOut();
  HideArrow();
  // ShowArrow hangs the arrow under the next button, and HideArrow only hides it, so it is brought
  // back to the page here.
  if (rt::GameObject* arrow = arrow_.Get()) arrow->SetParent(view_.Get(), false);
}

void GameWinPage::Hide() {
  // The next button goes home, or the next show would take the page itself for its frame.
  HideArrow();
  // Stopped so that no star, button or offer still to come appears after the page is gone.
  reveal_.Kill();
  scoreCount_.Kill(true);
  GamePage::Hide();
}

bool GameWinPage::IsAnimating() const { return reveal_.IsPlaying() || GamePage::IsAnimating(); }

// The engine records at least one star for every win, so a score below the first threshold shows
// one star too: the page and the map agree.
void GameWinPage::Reveal() {
  PutStarsOut();
  stars_ = std::clamp(EngineLink::GetCurrentStarCount(), 1, 3);
  reveal_ = rt::Tweens::NewSequence();
  // With two stars they light after one and two REVEAL_STEPs, the retry button comes after three,
  // and next and close follow one BUTTON_GAP apart. AfterReveal runs as soon as close has begun to
  // pop in.
  for (int32_t k = 0; k < stars_; ++k) {
    reveal_.AppendInterval(REVEAL_STEP).AppendCallback([this, k] { LightStar(static_cast<size_t>(k)); });
  }
  const Frame& frame = frames_[current_];
  // The button reference is copied into the callback, because frame is a local name that is gone
  // when the callback runs.
  reveal_.AppendInterval(REVEAL_STEP).AppendCallback([this, button = frame.retry] { PopIn(button); });
  reveal_.AppendInterval(BUTTON_GAP).AppendCallback([this, button = frame.next] { PopIn(button); });
  reveal_.AppendInterval(BUTTON_GAP).AppendCallback([this, button = frame.close] { PopIn(button); });
  reveal_.AppendCallback([this] { AfterReveal(); });
  if (rt::GameObject* view = view_.Get()) reveal_.SetLink(*view);
}

void GameWinPage::PutStarsOut() {
  for (const rt::Ref<rt::GameObject>& star : frames_[current_].stars) {
    if (rt::GameObject* live = star.Get()) {
      if (rt::GameObject* show = live->Find("show")) show->SetActive(false);
    }
  }
}

void GameWinPage::LightStar(size_t index) {
  rt::GameObject* star = frames_[current_].stars[index].Get();
  if (star == nullptr) return;
  if (rt::GameObject* show = star->Find("show")) show->SetActive(true);
  if (auto* animation = star->GetComponent<rt::Animation>()) animation->Play();
  // The third star rings like the first.
  PlayPageSound(index == 1 ? SOUND_STAR2 : SOUND_STAR1, 1);
}

void GameWinPage::PopIn(const rt::Ref<rt::GameObject>& button) {
  rt::GameObject* live = button.Get();
  if (live == nullptr) return;
  live->SetActive(true);
  live->transform().SetLocalScale({0, 0, 0});
  // OutBack carries the scale a little past 1 before it settles, which gives the pop.
  rt::Tweens::Scale(live->transform(), 1, POP_TIME).SetEase(rt::Ease::OutBack);
}

void GameWinPage::AfterReveal() {
  // By now the next button has been brought in, so the arrow has something to ride on. Of the two
  // offers at most one is shown, and the sale comes before the ad removal.
  if (level_ >= 1 && level_ <= kLastArrowLevel) ShowArrow();
  if (offerDue_) {
    ShowGameScreen("NewComerPackagePage");
    const Tessera::HotSaleData& offer = Tessera::HotSaleHelper::StartTimeLimitSale();
    // std::any stores a copy of the offer, so receivers don't depend on the helper's own object.
    AppFacade::Instance().SendMessageCommand(NotiConst::RECEIVE_HOTSALE_DATA, std::any(offer));
  } else if (removeAdsDue_) {
    ShowGameScreen("RemoveADPage");
  }
}

void GameWinPage::ShowArrow() {
  rt::GameObject* view = view_.Get();
  rt::GameObject* mask = maskPanel_.Get();
  rt::GameObject* arrow = arrow_.Get();
  rt::GameObject* next = frames_[current_].next.Get();
  // All four are needed or nothing is changed; a mask raised without the button above it would
  // leave the player nothing to press.
  if (view == nullptr || mask == nullptr || arrow == nullptr || next == nullptr) return;
  mask->SetActive(true);
  mask->SetAsLastSibling();
  // The next button goes above the mask, where it stays pressable, and the arrow rides on it.
  next->SetParent(view, true);
  next->SetAsLastSibling();
  arrow->SetActive(true);
  arrow->SetParent(next, false);
  arrow->transform().SetLocalScale({1, 1, 1});
  if (auto* rect = arrow->GetComponent<rt::RectTransform>()) rect->SetAnchoredPosition(kArrowPlace);
}

void GameWinPage::HideArrow() {
  SetObjectActive(maskPanel_, false);
  SetObjectActive(arrow_, false);
  rt::GameObject* next = frames_[current_].next.Get();
  rt::GameObject* parent = currentNextParent_.Get();
  // Does nothing when the button is already home, so Refresh, Hide and OnNextClick can each call
  // this without knowing whether the arrow was up.
  if (next != nullptr && parent != nullptr && next->parent() != parent) next->SetParent(parent, true);
}

bool GameWinPage::Leave(std::function<void()> then) {
  rt::GameObject* view = view_.Get();
  if (view == nullptr || leaving_) return false;
  // Set before the hide starts, so a press on any button while the page is closing is turned away.
  leaving_ = true;
  SDKManager::CallSDK(Tessera::SDKID::hideNative);
  // The follow-ups capture a plain this, so they run only if the Ref shows that the page still
  // exists when the hide is over.
  onHide(*view, [self = rt::Ref<GameWinPage>(this), then = std::move(then)] {
    if (self.Get() != nullptr) then();
  });
  return true;
}

void GameWinPage::OnNextClick() {
  if (handling_ || leaving_) return;
  handling_ = true;
  GlobalDelegate::OnPageHide()(*this);
  GlobalDelegate::OnButtonClick()();
  // Puts the button back in its frame before the page starts to close, or before the rating prompt
  // covers it.
  HideArrow();
  if (IsRateLevel(level_) && Tessera::InitScript::CheckShowRate(level_) && Tessera::InitScript::CheckFirstShowRate()) {
    // The prompt takes this press; the page stays and the next press goes on.
    Tessera::InitScript::SetShowRate(level_);
    ShowGameScreen("RatePage");
    handling_ = false;
    return;
  }
  // On the last level there is no next one: with a maximum of 100, winning level 100 starts 100
  // again.
  const int32_t next = std::min(Tessera::InitScript::GetMaxLevel(), level_ + 1);
  Leave([this, next] {
    // The finished game is ended before the next is asked for. The message carries an int32_t, and
    // a receiver has to any_cast to that type.
    EngineLink::EndGame();
    AppFacade::Instance().SendMessageCommand(NotiConst::START_GAME, std::any(next));
    Hide();
  });
}

void GameWinPage::OnRetryClick() {
  if (handling_ || leaving_) return;
  // Stays set after the press; Refresh clears it for a later show.
  handling_ = true;
  GlobalDelegate::OnPageHide()(*this);
  GlobalDelegate::OnButtonClick()();
  Leave([this] {
    EngineLink::Retry();
    Hide();
  });
}

void GameWinPage::OnColseClick() {
  if (leaving_) return;
  GlobalDelegate::OnPageHide()(*this);
  GlobalDelegate::OnButtonClick()();
  // No game starts from here, so this exit brings up the level page itself and changes the win
  // tune for the menu music.
  Leave([this] {
    Hide();
    EngineLink::EndGame();
    ShowGameScreen("GameLevelPage");
    PlayPageMusic(MUSIC_MENU, true);
  });
}

}  // namespace Bramble::UI
