/*
 * Drives the level map from show to hide. Each show centres the list on the current level, starts
 * a reveal routine over the list's entries, then opens at most one of the daily reward and the
 * newcomer offer, and starts a countdown if a timed sale runs. Both routines outlive a hide, so
 * they hold the page by weak reference and look at it again after waiting; pageOnShow_ tells the
 * countdown to end, and tweening_ marks a running reveal. onFocus_ decides whether the back key
 * belongs to the map: opening a page over it clears the flag, and a message gives it back.
 */
#include "ui/screens/game_level_page.h"

#include <fmt/format.h>

#include <algorithm>
#include <any>
#include <array>
#include <charconv>
#include <cmath>
#include <string>

#include "app/app_facade.h"
#include "app/coroutine_manager.h"
#include "app/global_delegate.h"
#include "app/manager_name.h"
#include "app/noti_const.h"
#include "platform/adjust.h"
#include "platform/sdk_id.h"
#include "platform/sdk_manager.h"
#include "progress/app_const.h"
#include "progress/hot_sale_helper.h"
#include "progress/init_script.h"
#include "progress/login_reward_streak.h"
#include "runtime/core/game_object.h"
#include "runtime/time/clock.h"
#include "runtime/ui/rect_transform.h"
#include "runtime/ui/scroll_rect.h"
#include "runtime/ui/text.h"
#include "ui/framework/brui_root.h"
#include "ui/framework/loop_scroll_view.h"
#include "ui/screens/engine_link.h"
#include "ui/screens/game_screens.h"
#include "ui/screens/level_entry.h"
#include "ui/screens/view_children.h"

namespace Bramble::UI {

namespace {

constexpr std::string_view kPage = "GameLevelPage";
constexpr std::string_view kScrollView = "LevelRoot/Scroll View";
constexpr std::string_view kEntryPrefix = "level:";
constexpr std::string_view kDailyRewardPage = "LoginRewardPage";
constexpr std::string_view kRewardToastPage = "GetPropPage";
constexpr std::string_view kOfferPage = "NewComerPackagePage";
// The level debug mode's buttons and the offer package each opens.
constexpr std::array<std::pair<std::string_view, std::string_view>, 4> kTestButtons = {{
    {"TestButtons/Button-hotsale", "gift"},
    {"TestButtons/Button-hotsale2", "gift2"},
    {"TestButtons/Button-hotsale3", "gift3"},
    {"TestButtons/Button-hotsale4", "gift4"},
}};

// Routines of the map run on the routine runner, so that they go on while the map is covered.
rt::RoutineHandle Run(rt::Routine routine) {
  // The page root takes the routine when no routine runner is registered, so a routine is started
  // either way.
  if (CoroutineManager* runner =
          AppFacade::Instance().GetManager<CoroutineManager>(ManagerName::CoroutineManager)) {
    return runner->StartCoroutine(std::move(routine));
  }
  return BRUIRoot::Instance().StartRoutine(std::move(routine));
}

// A handle that was never started or has already finished is not running and is passed over, so
// callers may stop theirs without checking first.
void Stop(const rt::RoutineHandle& handle) {
  if (!handle.IsRunning()) return;
  if (rt::App* app = rt::App::TryCurrent()) {
    if (rt::Routines* routines = app->Find<rt::Routines>()) routines->Stop(handle);
  }
}

// The message body is a copy of the offer, so a receiver does not depend on how long the pointer
// stays valid. A null offer, as for an unknown package, sends nothing.
void SendOffer(const Tessera::HotSaleData* offer) {
  if (offer != nullptr) AppFacade::Instance().SendMessageCommand(NotiConst::RECEIVE_HOTSALE_DATA, std::any(*offer));
}

}  // namespace

GameLevelPage::GameLevelPage() : PageOf(UIType::Normal, UIMode::HideOther, UICollider::None) {
  m_MessageList = {std::string(NotiConst::COINS_CHANGE), std::string(NotiConst::ON_BACK_PRESS),
                   std::string(NotiConst::GAME_LEVEL_PAGE_ONFOCUS), std::string(NotiConst::BUY_HOTSALE_COMPLETE)};
}

void GameLevelPage::Awake(rt::GameObject& view) {
  RegisterMessages();
  view_ = &view;
  // If the scroll view is missing, both references stay empty, and the centring and the reveal
  // return early instead of failing.
  if (rt::GameObject* scroll = FindChild(view, kScrollView, kPage)) {
    loopView_ = scroll->GetComponent<LoopScrollView>();
    scrollRect_ = scroll->GetComponent<rt::ScrollRect>();
    if (loopView_.Get() == nullptr || scrollRect_.Get() == nullptr) {
      rt::Debug::LogErrorf("[UI] {}: \"{}\" lacks its list or its scroll area", kPage, kScrollView);
    }
  }
  // One entry per level, counted from 0: entry 0 is level 1. Hence the "- 1" wherever a level is
  // turned into an entry.
  if (LoopScrollView* list = loopView_.Get()) list->Data(Tessera::InitScript::GetMaxLevel());

  WireButton(view, "Button-back", kPage, [this] { OnBackClick(); });
  WireButton(view, "Button-coins", kPage, [this] { OnCoinsClick(); });
  WireButton(view, "Button-location", kPage, [this] { OnLocationClick(); });
  WireButton(view, "Button-offer", kPage, [this] { OnOfferClick(); });
  WireButton(view, "Button-sale", kPage, [this] { OnHotSaleClick(); });
  coinsText_ = FindChildComponent<rt::Text>(view, "Button-coins/Text", kPage);
  coinsAdd_ = FindChild(view, "Button-coins/Add", kPage);
  textHotsale_ = FindChildComponent<rt::Text>(view, "Button-sale/Text", kPage);
  btnHotsale_ = FindChild(view, "Button-sale", kPage);
  mask_ = FindChild(view, "mask", kPage);
  ShowSale(false);
  onFocus_ = true;

  if (rt::GameObject* tests = FindChild(view, "TestButtons", kPage)) {
    tests->SetActive(Tessera::AppConst::LevelDebugMode);
    if (Tessera::AppConst::LevelDebugMode) {
      for (const auto& [path, package] : kTestButtons) {
        // The package name is captured by value and views a constant string, so the handler can
        // run long after this loop has ended.
        WireButton(view, path, kPage, [package] {
          ShowGameScreen(kOfferPage);
          SendOffer(Tessera::HotSaleHelper::GetHotSaleData(package));
        });
      }
    }
  }
}

// pageOnShow_ has to be true before the countdown starts, because that routine hides the sale
// button and ends as soon as it finds the flag false.
void GameLevelPage::Active() {
  pageOnShow_ = true;
  EngineLink::SetGameState(Tessera::GameState::GAME_LEVEL_PAGE);
  BRUIPage::Active();

  const int32_t maxLevel = Tessera::InitScript::GetMaxLevel();
  // A player past the last level stays on the last entry: with 100 levels and current level 101
  // this is min(100, 99) = 99. The list is centred before the reveal, which takes its entries from
  // the list as it starts.
  CentreOn(std::min(Tessera::InitScript::GetCurrentLevel() - 1, maxLevel - 1));
  StartReveal();

  SetObjectActive(coinsAdd_, true);
  SetObjectActive(mask_, false);
  hasBeenShowNewComer_ = false;

  const rt::LocalDateTime now = rt::Clock::Get().Now();
  // The streak is evaluated before it is asked about, and both calls get the same time, so
  // midnight cannot fall between them.
  Tessera::LoginRewardStreak::Evaluate(now);
  if (Tessera::LoginRewardStreak::IsRewardOpen(now)) {
    // This does not go through OpenOverMap, so onFocus_ is left as it was: a back press can still
    // reach the map, and OnBackClick then puts the reward away too.
    ShowGameScreen(kDailyRewardPage);
  } else if (canShowNewcomer() && OpenOverMap(kOfferPage)) {
    hasBeenShowNewComer_ = true;
  }

  if (Tessera::HotSaleHelper::HasTimeLimitSale()) {
    ShowSale(true);
    // The old countdown looks at pageOnShow_ only when it wakes, once a second. After a hide and a
    // show within that second it would carry on, and two routines would write the same text.
    Stop(countdown_);
    const int64_t span = Tessera::InitScript::GetTimeLimitHotSaleExpire() - rt::Clock::Get().NowTicks();
    countdown_ = Run(StartTimeLimitHotSaleTime(rt::Ref<GameLevelPage>(this), span));
  }
}

void GameLevelPage::Refresh() {
  if (rt::Text* coins = coinsText_.Get()) coins->text = std::to_string(Tessera::InitScript::GetCoinsCount());
}

// Neither routine is stopped here. The countdown ends by itself when it next wakes and sees
// pageOnShow_ false; the reveal runs to its end, where it turns scrolling on again.
void GameLevelPage::Hide() {
  BRUIPage::Hide();
  tweening_ = false;
  pageOnShow_ = false;
}

void GameLevelPage::OnMessage(const IMessage& message) {
  const std::string& name = message.Name();
  if (name == NotiConst::COINS_CHANGE) {
    Refresh();
  } else if (name == NotiConst::ON_BACK_PRESS) {
    // All three must hold: the view exists, it is visible in the scene, and no page opened through
    // OpenOverMap still has the back key.
    const rt::GameObject* view = view_.Get();
    if (view != nullptr && view->activeInHierarchy() && onFocus_) OnBackClick();
  } else if (name == NotiConst::GAME_LEVEL_PAGE_ONFOCUS) {
    onFocus_ = true;
  } else if (name == NotiConst::BUY_HOTSALE_COMPLETE) {
    ShowSale(false);
  }
}

void GameLevelPage::OnBackClick() {
  Hide();
  // The daily reward stays open for the next visit, but neither it nor the toast of a claimed one
  // stays over the home screen.
  for (const auto& [key, page] : allPages()) {
    const bool mapsOwn = page->name() == kDailyRewardPage || page->name() == kRewardToastPage;
    if (mapsOwn && page->isActive()) page->Hide();
  }
  GlobalDelegate::OnButtonClick()();
  AppFacade::Instance().SendMessageCommand(NotiConst::SHOW_HOME_PAGE, std::any(true));
}

void GameLevelPage::OnCoinsClick() {
  GlobalDelegate::OnButtonClick()();
  // The page view is reported only when the store really opened.
  if (OpenOverMap("IAPPage")) Zaruda::Adjust::ShowPage("iap_page", true);
}

void GameLevelPage::OnOfferClick() {
  GlobalDelegate::OnButtonClick()();
  if (OpenOverMap("TaskSelectPage")) Zaruda::Adjust::ShowPage("show_offer_select_page", true);
}

void GameLevelPage::OnLocationClick() {
  GlobalDelegate::OnButtonClick()();
  // A press during a reveal is dropped after its click, so the list does not jump while its
  // entries fade in.
  if (tweening_) return;
  CentreOn(Tessera::InitScript::GetCurrentLevel() - 1);
  StartReveal();
}

void GameLevelPage::OnHotSaleClick() {
  // The page is opened first and the offer follows as a message; if the page cannot be opened,
  // nothing is sent.
  if (OpenOverMap(kOfferPage)) SendOffer(&Tessera::HotSaleHelper::GetTimeLimitSaleData());
}

void GameLevelPage::OnFreeClick() {
  GlobalDelegate::OnButtonClick()();
  SDKManager::CallSDK(Tessera::SDKID::showOffer);
}

bool GameLevelPage::canShowNewcomer() const {
  return Tessera::HotSaleHelper::canShowHotSalePage(Tessera::HotSalePopupType::ON_ENTER_LEVEL_PAGE) &&
         !hasBeenShowNewComer_;
}

bool GameLevelPage::OpenOverMap(std::string_view pageName) {
  // A page that is not there leaves the map in charge of the back key.
  if (!ShowGameScreen(pageName)) return false;
  // The map now ignores back presses until GAME_LEVEL_PAGE_ONFOCUS arrives.
  onFocus_ = false;
  return true;
}

void GameLevelPage::ShowSale(bool shown) { SetObjectActive(btnHotsale_, shown); }

void GameLevelPage::CentreOn(int32_t entry) {
  LoopScrollView* list = loopView_.Get();
  const rt::ScrollRect* area = scrollRect_.Get();
  if (list == nullptr) return;
  const rt::RectTransform* viewport = area != nullptr ? area->viewport() : nullptr;
  // With a viewport 1000 high and lines of 200, (1000 - 200) / 2 / 200 gives 2 lines above, so
  // entry 11 starts the list at entry 9, and entry 1 is held at 0. A line height of 0 would divide
  // by zero, so it counts as no lines above, as does a missing viewport.
  const float line = list->LineSize();
  // The list brings a line to the viewport's top edge: start that many lines above the entry.
  const float above = viewport != nullptr && line > 0 ? (viewport->size().y - line) / 2 / line : 0;
  list->CenterOnItem(std::max(0, entry - static_cast<int32_t>(std::lround(std::max(0.0f, above)))));
}

void GameLevelPage::StartReveal() {
  // Two reveals at once would both set the entries' alpha, and the older one would clear tweening_
  // and free the scroll area while the newer one still ran.
  Stop(reveal_);
  ++revealCount_;
  reveal_ = Run(ShowGameLevel(rt::Ref<GameLevelPage>(this)));
}

// Static, with the page passed as a weak reference, because the page or an entry may be destroyed
// during a wait. Twelve entries take at least 0.1 + 12 × 0.01 + 0.1 = 0.32 seconds.
rt::Routine GameLevelPage::ShowGameLevel(rt::Ref<GameLevelPage> self) {
  GameLevelPage* page = self.Get();
  LoopScrollView* list = page != nullptr ? page->loopView_.Get() : nullptr;
  if (list == nullptr) co_return;
  page->tweening_ = true;
  // Scrolling is held off so that the recycling list is not moved by the player while the
  // collected entries are being revealed.
  if (rt::ScrollRect* area = page->scrollRect_.Get()) area->SetEnabled(false);
  std::vector<rt::Ref<Level>> entries;
  for (rt::GameObject* view : list->InstantiateItems()) {
    if (Level* entry = view->GetComponent<Level>()) {
      entry->SetAlpha(0);
      entries.emplace_back(entry);
    }
  }
  co_await rt::Seconds{0.1f};
  for (const rt::Ref<Level>& ref : entries) {
    if (Level* entry = ref.Get()) {
      entry->DoFade021();
      entry->Refresh();
    }
    co_await rt::Seconds{0.01f};
  }
  co_await rt::Seconds{0.1f};
  for (const rt::Ref<Level>& ref : entries) {
    if (Level* entry = ref.Get()) entry->SetAlpha(1);
  }
  // The pointer taken before the waits may be stale by now, so it is fetched again.
  page = self.Get();
  if (page == nullptr) co_return;
  page->tweening_ = false;
  if (rt::ScrollRect* area = page->scrollRect_.Get()) area->SetEnabled(true);
}

rt::Routine GameLevelPage::StartTimeLimitHotSaleTime(rt::Ref<GameLevelPage> self, int64_t spanTicks) {
  // Whole seconds are counted down from here without reading the clock again. 754 seconds show as
  // 12:34 and 3725 as 62:05; 0 still shows as 00:00 for a second, and the button hides at -1.
  int64_t t = spanTicks / rt::Clock::kTicksPerSecond;
  while (true) {
    GameLevelPage* page = self.Get();
    if (page == nullptr) co_return;
    if (t < 0 || !page->pageOnShow_) {
      page->ShowSale(false);
      co_return;
    }
    // Minutes are not capped: an hour shows as 60:00.
    if (rt::Text* text = page->textHotsale_.Get()) text->text = fmt::format("{:02}:{:02}", t / 60, t % 60);
    --t;
    co_await rt::RealSeconds{1};
  }
}

rt::GameObject* GameLevelPage::PressTarget(std::string_view childPath) {
  if (!childPath.starts_with(kEntryPrefix)) return BRUIPage::PressTarget(childPath);
  // "level:N" is the node of level N; "level:N/lock" a child of it.
  std::string_view number = childPath.substr(kEntryPrefix.size());
  std::string_view below;
  if (const size_t slash = number.find('/'); slash != std::string_view::npos) {
    below = number.substr(slash + 1);
    number = number.substr(0, slash);
  }
  int32_t level = 0;
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), level);
  LoopScrollView* list = loopView_.Get();
  // The number must use up all its characters and name a level in the list: "level:12x", "level:"
  // and "level:0" all give null.
  if (error != std::errc() || end != number.data() + number.size() || list == nullptr || level < 1 ||
      level > list->dataCount()) {
    return nullptr;
  }
  // Gives the node only when its full height lies within the viewport; one cut off at the top or
  // bottom edge counts as out of view.
  const auto nodeInView = [this, list, level]() -> rt::GameObject* {
    rt::GameObject* item = list->ItemOf(level - 1);
    rt::GameObject* node = item != nullptr ? item->Find("level") : nullptr;
    const rt::ScrollRect* area = scrollRect_.Get();
    const rt::RectTransform* viewport = area != nullptr ? area->viewport() : nullptr;
    const rt::RectTransform* rect = node != nullptr ? node->GetComponent<rt::RectTransform>() : nullptr;
    if (rect == nullptr || viewport == nullptr) return nullptr;
    const auto inner = rect->GetWorldCorners();
    const auto outer = viewport->GetWorldCorners();
    return inner[0].y >= outer[0].y && inner[2].y <= outer[2].y ? node : nullptr;
  };
  rt::GameObject* node = nodeInView();
  if (node == nullptr) {
    // The list is moved only when the node is not fully visible, then searched once more. If that
    // fails too, the result is null.
    CentreOn(level - 1);
    node = nodeInView();
  }
  if (node == nullptr || below.empty()) return node;
  return node->Find(below);
}

LoopScrollView* GameLevelPage::loopView() const { return loopView_.Get(); }

bool GameLevelPage::IsAnimating() const { return tweening_ || BRUIPage::IsAnimating(); }

}  // namespace Bramble::UI
