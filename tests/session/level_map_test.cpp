// The level map as the player meets it after the home screen's Play: locks and stars from the
// player's progress, opening on the current level, the reveal, starting a level, the daily reward,
// the back key and the pages over the map, and the timed offer's countdown.
#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <string>
#include <vector>

#include "app/app_facade.h"
#include "app/noti_const.h"
#include "engine/level_manager.h"
#include "levels/game_enums.h"
#include "progress/hot_sale_types.h"
#include "progress/init_script.h"
#include "progress/pref_keys.h"
#include "runtime/core/game_object.h"
#include "runtime/input/input.h"
#include "runtime/prefs/prefs_store.h"
#include "runtime/ui/button.h"
#include "runtime/ui/canvas.h"
#include "runtime/ui/canvas_group.h"
#include "runtime/ui/rect_transform.h"
#include "runtime/ui/scroll_rect.h"
#include "runtime/ui/text.h"
#include "start_up_fixture.h"
#include "ui/framework/brui_page.h"
#include "ui/framework/brui_root.h"
#include "ui/framework/class_name.h"
#include "ui/framework/loop_scroll_view.h"
#include "ui/screens/game_level_page.h"
#include "ui/screens/level_entry.h"
#include "ui/shop/login_page.h"

namespace start_up_test {
namespace {

using Bramble::UI::BRUIPage;
using Bramble::UI::GameLevelPage;
using Bramble::UI::LoginPage;

// Drives the map through real taps and reads its state back from the object tree. Tests call
// Begin, store the progress they need, then OpenMap. The helpers that return references throw when
// something is missing, because the ASSERT macros work only in functions returning void;
// GoogleTest reports the exception as a failure.
class LevelMapTest : public LaunchTest {
 protected:
  // A player past their first game, with today's reward taken unless `rewardTaken` is false.
  void Begin(bool rewardTaken = true) {
    Start();
    InitScript::SetFirstPlay();
    // With the reward untaken, the daily reward page opens over the map, which most tests here do
    // not want.
    if (rewardTaken) InitScript::SetContinueLoginRewardGot(kToday, true);
  }
  // The home screen's Play; `settle` seconds later the reveal is over.
  GameLevelPage& OpenMap(float settle = 1) {
    // The tap itself waits for nothing, so `settle` is the whole wait. This lets a test look at
    // the map 0.05 seconds in, while the reveal still runs.
    TapHome("Buttons/Button-Play", 0);
    game_.Advance(settle);
    GameLevelPage* map = Map();
    if (map == nullptr || !map->isActive()) throw std::runtime_error("Play did not open the level map");
    return *map;
  }
  static GameLevelPage* Map() {
    // A page not yet made and a page of another type both come out as null, since dynamic_cast
    // passes null through.
    return dynamic_cast<GameLevelPage*>(BRUIPage::FindPage(Bramble::UI::FullClassName<GameLevelPage>()));
  }
  // Finds a page by its name, so its class need not be included here. Null means hidden or never
  // made; the pointer is borrowed from the page table, which keeps ownership.
  static BRUIPage* Shown(std::string_view name) {
    for (const auto& [key, page] : BRUIPage::allPages()) {
      if (page->name() == name && page->isActive()) return page.get();
    }
    return nullptr;
  }
  // The entry of a level, if its view is in the pool now.
  static rt::GameObject* Entry(const GameLevelPage& map, int32_t level) { return map.loopView()->ItemOf(level - 1); }
  static rt::GameObject& Child(const rt::GameObject& parent, std::string_view path) {
    rt::GameObject* found = parent.Find(path);
    // Fails with the path in the message, which lets callers chain lookups without checking each
    // step.
    if (found == nullptr) throw std::runtime_error("no \"" + std::string(path) + "\"");
    return *found;
  }
  static bool InViewport(const GameLevelPage& map, const rt::GameObject& object) {
    const auto inner = object.GetComponent<rt::RectTransform>()->GetWorldCorners();
    const auto outer = Child(*map.gameObject(), "LevelRoot/Scroll View/Viewport")
                           .GetComponent<rt::RectTransform>()
                           ->GetWorldCorners();
    // Corner 0 is the bottom left and corner 2 the top right, so this compares heights only, and
    // touching an edge still counts. In a viewport from 0 to 700, a node from 100 to 180 is inside
    // and one from 650 to 730 is not.
    return inner[0].y >= outer[0].y && inner[2].y <= outer[2].y;
  }
  void Tap(const rt::GameObject& object, float settle = 0.5f) {
    // Lets pending moves take effect before the corners are read, so the tap lands where the
    // object now stands.
    game_.StepFrames(1);
    const auto corners = object.GetComponent<rt::RectTransform>()->GetWorldCorners();
    // The middle of two opposite corners is the centre: (100, 200) and (180, 280) give (140, 240).
    // The root canvas then turns that world point into a screen pixel.
    game_.Tap(Bramble::UI::BRUIRoot::Instance().Canvas()->WorldToScreenPoint((corners[0] + corners[2]) / 2.0f));
    game_.Advance(settle);
  }
  // Looks the map up at each call, so it must have been opened at least once.
  void TapMap(std::string_view path, float settle = 0.5f) { Tap(Child(*Map()->gameObject(), path), settle); }
  std::string Text(std::string_view path) { return Child(*Map()->gameObject(), path).GetComponent<rt::Text>()->text; }
};

TEST_F(LevelMapTest, EntriesShowLocksAndStarsFromProgressAndAreReadAgainOnEveryShow) {
  Begin();
  InitScript::LevelComplete({.level = 1, .starCount = 3, .score = 5000});
  InitScript::LevelComplete({.level = 2, .starCount = 1, .score = 800});
  GameLevelPage& map = OpenMap();
  EXPECT_EQ(LevelManager::Instance().GameState(), GameState::GAME_LEVEL_PAGE);
  EXPECT_FALSE(LoginPage::Current()->IsShown());

  struct Expected {
    int32_t level;
    bool locked;
    // The -1 needs no special case below: it fails `>= 0`, which hides the group, and `>= k` for
    // each star.
    int32_t stars;  // -1: the star group is hidden
    bool current;
  };
  const auto check = [&](const std::vector<Expected>& table) {
    for (const Expected& e : table) {
      SCOPED_TRACE("level " + std::to_string(e.level));
      rt::GameObject* entry = Entry(map, e.level);
      // Leaves the lambda, not the test, so the checks after the call still run.
      ASSERT_NE(entry, nullptr);
      const rt::GameObject& node = Child(*entry, "level");
      EXPECT_EQ(Child(node, "number").GetComponent<rt::Text>()->text, std::to_string(e.level));
      // Asks for visibility through the parents as well, so a star inside a hidden group counts as
      // not shown.
      EXPECT_EQ(Child(node, "lock").activeInHierarchy(), e.locked);
      EXPECT_EQ(node.GetComponent<rt::Button>()->interactable, !e.locked);
      EXPECT_EQ(Child(node, "Stars").activeInHierarchy(), e.stars >= 0);
      for (int k = 1; k <= 3; ++k) {
        // With 1 star, k = 1 is shown and k = 2 and 3 are not.
        EXPECT_EQ(Child(node, "Stars/star" + std::to_string(k) + "/show").activeInHierarchy(), e.stars >= k);
      }
      EXPECT_EQ(Child(node, "current").activeInHierarchy(), e.current);
    }
  };
  // Levels 1 and 2 are finished, so 3 is open with no stars and is the current one, and the lock
  // begins at 4.
  check({{1, false, 3, false}, {2, false, 1, false}, {3, false, 0, true}, {4, true, -1, false}, {5, true, -1, false}});

  map.Hide();
  // Stored while the map is hidden, so the new stars and the moved "current" mark can only come
  // from reading progress again on show. `map` stays in use, as the same page is shown again.
  InitScript::LevelComplete({.level = 3, .starCount = 2, .score = 3000});
  BRUIPage::ShowPage<GameLevelPage>();
  game_.Advance(1);
  check({{3, false, 2, false}, {4, false, 0, true}, {5, true, -1, false}});
}

TEST_F(LevelMapTest, OpensOnTheCurrentLevelAndAStoredLevelAboveTheLastOnTheLastEntry) {
  struct Case {
    int32_t stored;
    int32_t shown;
  };
  Begin();
  // Asked of a running program, which is then ended so that each case below begins with its own
  // start.
  const int32_t last = InitScript::GetMaxLevel();
  program_.reset();
  // Covers the first, a middle and the last level, then a stored value 400 past the end, which
  // must show the last entry.
  for (const Case c : {Case{1, 1}, Case{last / 2, last / 2}, Case{last, last}, Case{last + 400, last}}) {
    SCOPED_TRACE("stored level " + std::to_string(c.stored));
    Begin();
    // Written after Begin and before the map opens, as opening is when the level is read.
    rt::Prefs::Get().SetInt(PrefKeys::CURRENT_LEVEL, c.stored);
    GameLevelPage& map = OpenMap();
    rt::GameObject* entry = Entry(map, c.shown);
    ASSERT_NE(entry, nullptr);
    EXPECT_TRUE(InViewport(map, Child(*entry, "level")));
    EXPECT_TRUE(Child(*entry, "level/current").activeInHierarchy());
    // Ends this start, so the next case opens its map afresh and not from the scroll position left
    // here.
    program_.reset();
  }
}

TEST_F(LevelMapTest, TappingAnUnlockedEntryStartsItsLevelAndALockedOneDoesNothing) {
  Begin();
  InitScript::LevelComplete({.level = 1, .starCount = 2, .score = 3000});
  GameLevelPage& map = OpenMap();
  // With level 1 finished, 2 is open and 3 locked. The locked one is tapped first, because tapping
  // 2 leaves the map.
  Tap(Child(*Entry(map, 3), "level"));
  EXPECT_TRUE(map.isActive());
  EXPECT_EQ(LevelManager::Instance().GameState(), GameState::GAME_LEVEL_PAGE);

  Tap(Child(*Entry(map, 2), "level"));
  EXPECT_FALSE(map.isActive());
  ASSERT_TRUE(game_.AdvanceUntil([] { return LevelManager::Instance().GameState() == GameState::PLAYING; }, 10));
  EXPECT_EQ(LevelManager::Instance().data->level, 2);
}

TEST_F(LevelMapTest, TheMapScrollsByDragWithInertiaAndByTheMouseWheelWithItsFewViews) {
  Begin();
  GameLevelPage& map = OpenMap();
  const rt::RectTransform& content =
      *Child(*map.gameObject(), "LevelRoot/Scroll View/Viewport/Content").GetComponent<rt::RectTransform>();
  // Taken before any scrolling; the same number at the end shows that the views are reused as the
  // road moves past.
  const size_t views = content.gameObject().childCount();
  const auto scrolled = [&content] { return content.anchoredPosition().y; };

  // A swipe up over the road, starting on a node, carries on after the finger leaves.
  game_.Drag({240, 300}, {240, 600}, 6);  // screen y grows upwards
  // Read right after the release, so further movement is coasting and not the finger.
  const float released = scrolled();
  EXPECT_GT(released, 200);
  game_.Advance(0.5f);
  EXPECT_GT(scrolled(), released) << "inertia";
  // Gives the coasting time to die out; otherwise it would blur the comparison with the wheel
  // below.
  game_.Advance(3);
  const float rest = scrolled();

  rt::Input& input = game_.app().Get<rt::Input>();
  // The wheel acts on the list under the pointer, so the pointer is placed over the road first.
  input.FeedPointerMove({240, 400});
  input.FeedScroll({0, 3});
  game_.StepFrames(2);
  EXPECT_LT(scrolled(), rest) << "the wheel turned up goes back along the road";
  EXPECT_EQ(content.gameObject().childCount(), views) << "no view is made or destroyed";
}

TEST_F(LevelMapTest, TheRevealFadesTheEntriesInAndTheLocationButtonWaitsForIt) {
  Begin();
  InitScript::LevelComplete({.level = 1, .starCount = 1, .score = 900});
  // Stops 0.05 seconds in, while the entries are still fading.
  GameLevelPage& map = OpenMap(0.05f);
  const int32_t reveals = map.revealCount();
  EXPECT_TRUE(map.tweening());
  EXPECT_TRUE(map.IsAnimating());
  EXPECT_LT(Entry(map, 1)->GetComponent<rt::CanvasGroup>()->alpha, 1.0f);
  rt::ScrollRect* scroll = Child(*map.gameObject(), "LevelRoot/Scroll View").GetComponent<rt::ScrollRect>();
  EXPECT_FALSE(scroll->enabled()) << "no dragging while the entries come in";

  // No settling time, so both taps fall within the same reveal.
  TapMap("Button-location", 0);
  TapMap("Button-location", 0);
  EXPECT_EQ(map.revealCount(), reveals) << "taps during a reveal start none";
  game_.Advance(1);
  EXPECT_FALSE(map.tweening());
  EXPECT_TRUE(scroll->enabled());
  // Goes through all the pooled views, so none may be left half faded, in sight or not.
  for (rt::GameObject* view : map.loopView()->InstantiateItems()) {
    EXPECT_EQ(view->GetComponent<rt::CanvasGroup>()->alpha, 1.0f);
  }

  // Level 1 is finished, so the current level is 2; centring on item 60 gives its view away to
  // another level. Without that, the button could pass by leaving the list where it was.
  map.loopView()->CenterOnItem(60);
  game_.StepFrames(2);
  ASSERT_EQ(Entry(map, 2), nullptr) << "scrolled far from the current level";
  TapMap("Button-location", 1);
  EXPECT_EQ(map.revealCount(), reveals + 1);
  ASSERT_NE(Entry(map, 2), nullptr);
  EXPECT_TRUE(InViewport(map, Child(*Entry(map, 2), "level")));
}

TEST_F(LevelMapTest, TheFirstMapOfTheDayOffersTheDailyRewardOnceTaken) {
  Begin(false);
  GameLevelPage& map = OpenMap();
  BRUIPage* reward = Shown("LoginRewardPage");
  ASSERT_NE(reward, nullptr);
  EXPECT_EQ(InitScript::GetContinueLoginRewardDays(), 1);
  EXPECT_TRUE(map.onFocus()) << "the daily reward leaves the back key to the map";
  // The reward is checked as a difference, so the starting balance does not matter.
  const int32_t coins = InitScript::GetCoinsCount();
  Tap(Child(*reward->gameObject(), "Frame/Button-claim"));
  EXPECT_EQ(InitScript::GetCoinsCount(), coins + 100);
  EXPECT_EQ(Text("Button-coins/Text"), std::to_string(coins + 100)) << "the coins follow \"COINS_CHANGE\"";

  // A second visit on the same day: the page stays away and the day count is still 1.
  map.Hide();
  BRUIPage::ShowPage<GameLevelPage>();
  game_.Advance(1);
  EXPECT_EQ(Shown("LoginRewardPage"), nullptr);
  EXPECT_EQ(InitScript::GetContinueLoginRewardDays(), 1);
}

TEST_F(LevelMapTest, OnceTodaysRewardIsTakenEnteringTheMapMayOpenTheOfferPage) {
  Begin();
  GameLevelPage& map = OpenMap();
  // The offer opens on a random share of visits, at most twice a day: try over a few days.
  bool opened = false;
  for (int day = 0; day < 10 && !opened; ++day) {
    // Each round moves the fixed clock on a day and marks that day's reward as taken, so the daily
    // reward does not come up in the offer's place. The limit is 10 days of 3 visits, 30 in all.
    const rt::LocalDateTime date = rt::Clock::AddDays(kToday, day);
    rt::Clock::Get().SetFixed(date);
    InitScript::SetContinueLoginRewardGot(date, true);
    for (int visit = 0; visit < 3 && !opened; ++visit) {
      map.Hide();
      BRUIPage::ShowPage<GameLevelPage>();
      game_.Advance(1);
      // Ends both loops at the first offer, which leaves the page open for the closing step below.
      opened = Shown("NewComerPackagePage") != nullptr;
      EXPECT_EQ(map.hasBeenShowNewComer(), opened);
      EXPECT_EQ(map.onFocus(), !opened) << "the offer takes the back key";
    }
  }
  // The next line reads through the page found, so the test must end here if no offer came.
  ASSERT_TRUE(opened);
  Tap(Child(*Shown("NewComerPackagePage")->gameObject(), "Frame/Buttons/Button-close"));
  EXPECT_TRUE(map.onFocus()) << "closing the offer gives the back key to the map again";
}

TEST_F(LevelMapTest, BackGoesHomeUnlessAPageOverTheMapHasTheFocus) {
  Begin(false);
  GameLevelPage& map = OpenMap();
  ASSERT_NE(Shown("LoginRewardPage"), nullptr);
  game_.PressBack();
  game_.Advance(0.5f);
  EXPECT_FALSE(map.isActive());
  EXPECT_EQ(Shown("LoginRewardPage"), nullptr) << "the daily reward does not stay over the home screen";
  EXPECT_TRUE(LoginPage::Current()->IsShown());
  EXPECT_FALSE(InitScript::GetContinueLoginRewardGot(kToday)) << "it is offered again on the next visit";

  // Keeps the reward from coming back on the second visit, so that the store alone competes for
  // the focus.
  InitScript::SetContinueLoginRewardGot(kToday, true);
  OpenMap();
  TapMap("Button-coins");
  BRUIPage* store = Shown("IAPPage");
  ASSERT_NE(store, nullptr);
  EXPECT_FALSE(map.onFocus());
  // Sent as a message, and the map must ignore it while it lacks the focus.
  AppFacade::Instance().SendMessageCommand(NotiConst::ON_BACK_PRESS);
  game_.Advance(0.5f);
  EXPECT_TRUE(map.isActive()) << "the back key belongs to the store while it is open";

  // The store is hidden directly here, so the focus is handed back by message. The map then has it
  // again, and the later check shows that the task page took it.
  AppFacade::Instance().SendMessageCommand(NotiConst::GAME_LEVEL_PAGE_ONFOCUS);
  store->Hide();
  TapMap("Button-offer");
  EXPECT_NE(Shown("TaskSelectPage"), nullptr);
  EXPECT_FALSE(map.onFocus());
  AppFacade::Instance().SendMessageCommand(NotiConst::GAME_LEVEL_PAGE_ONFOCUS);
  Shown("TaskSelectPage")->Hide();

  // The map's own button leads home just as the back key did above.
  TapMap("Button-back");
  EXPECT_FALSE(map.isActive());
  EXPECT_TRUE(LoginPage::Current()->IsShown());
  EXPECT_FALSE(Child(*map.gameObject(), "TestButtons").activeSelf()) << "test buttons only in level debug mode";
}

TEST_F(LevelMapTest, TheTimedOfferCountsDownWhileTheMapShowsAndThenHides) {
  Begin();
  // Clock values are in ticks, so the two seconds are scaled before they are added to the pinned
  // day.
  InitScript::SetTimeLimitHotSaleExpire(rt::Clock::ToTicks(kToday) + 2 * rt::Clock::kTicksPerSecond);
  // No settling time, so the first text is read before a second has gone.
  GameLevelPage& map = OpenMap(0);
  const rt::GameObject& sale = Child(*map.gameObject(), "Button-sale");
  EXPECT_TRUE(sale.activeSelf());
  EXPECT_EQ(Text("Button-sale/Text"), "00:02");
  // Slightly over a second, so that rounding in the frame steps cannot leave the first tick just
  // short.
  game_.Advance(1.02f);
  EXPECT_EQ(Text("Button-sale/Text"), "00:01");
  game_.Advance(1);
  EXPECT_EQ(Text("Button-sale/Text"), "00:00");
  // At zero the button stays for one more second; the next tick is what hides it.
  EXPECT_TRUE(sale.activeSelf());
  game_.Advance(1);
  EXPECT_FALSE(sale.activeSelf());

  // An hour's offer shows its minutes uncapped; the sale button opens the package of the offer.
  map.Hide();
  // Counted from kToday again: the seconds stepped above do not shorten the offer, and 3600 / 60
  // gives the full 60 minutes.
  InitScript::SetTimeLimitHotSaleExpire(rt::Clock::ToTicks(kToday) + 3600 * rt::Clock::kTicksPerSecond);
  BRUIPage::ShowPage<GameLevelPage>();
  game_.Advance(0.5f);
  EXPECT_EQ(Text("Button-sale/Text"), "60:00");
  TapMap("Button-sale");
  EXPECT_NE(Shown("NewComerPackagePage"), nullptr);
  EXPECT_FALSE(map.onFocus());
  // No frame is stepped after the message, so the button must be hidden while it is handled and
  // not at the next tick.
  AppFacade::Instance().SendMessageCommand(NotiConst::BUY_HOTSALE_COMPLETE);
  EXPECT_FALSE(sale.activeSelf());
}

}  // namespace
}  // namespace start_up_test
