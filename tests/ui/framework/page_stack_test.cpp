/*
 * Checks which pages join the back stack, which pages they hide, and what closing or going back
 * does to the rest. Stack() lists the pages from bottom to top, and the tests compare it whole, so
 * order and duplicates count. Visibility is tracked apart from membership: a page can be in the
 * stack but hidden, or visible outside it. The hide and active counters tell a page that was left
 * alone from one that was hidden or shown a second time.
 */
#include "page_fixture.h"
#include "ui/framework/brui_root.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace page_test {
namespace {

using PageStack = PageTest;

// The middle of the 480 x 800 screen, where the button of a kCentred page lies.
constexpr rt::Vec2 kScreenCentre{240, 400};

TEST_F(PageStack, OnlyNormalPagesThatNeedBackJoinAndOnlyHideOtherHides) {
  for (const UIType type : {UIType::Normal, UIType::Fixed, UIType::PopUp, UIType::None}) {
    for (const UIMode mode : {UIMode::DoNothing, UIMode::HideOther, UIMode::NeedBack, UIMode::NoNeedBack}) {
      const std::string what = std::string(Name(type)) + "/" + std::string(Name(mode));
      // The name "Probe" would otherwise return the instance of the first combination for all
      // sixteen.
      BRUIPage::ResetRegistry();
      MapPage* map = BRUIPage::ShowPage<MapPage>();
      BRUIPage* probe = BRUIPage::ShowPage("Probe", std::make_unique<ProbePage>(type, mode));

      // Two of the sixteen combinations join: Normal with HideOther and Normal with NeedBack. A
      // PopUp with HideOther stays out, and so hides nothing either.
      const bool joins = type == UIType::Normal && (mode == UIMode::HideOther || mode == UIMode::NeedBack);
      EXPECT_EQ(probe->CheckIfNeedBack(), joins) << what;
      EXPECT_EQ(BRUIPage::CheckIfNeedBack(probe), joins) << what;
      const std::vector<BRUIPage*> expected = joins ? std::vector<BRUIPage*>{map, probe} : std::vector<BRUIPage*>{map};
      EXPECT_EQ(Stack(), expected) << what;
      EXPECT_EQ(map->isActive(), !(joins && mode == UIMode::HideOther)) << what;
      EXPECT_TRUE(probe->isActive()) << what;
    }
  }
  EXPECT_FALSE(BRUIPage::CheckIfNeedBack(nullptr));
}

TEST_F(PageStack, ShowingACoveredPageAgainBringsItBackOnTopWithoutDuplicates) {
  PlayPage* play = BRUIPage::ShowPage<PlayPage>();
  MapPage* map = BRUIPage::ShowPage<MapPage>();
  EXPECT_FALSE(play->isActive());
  EXPECT_FALSE(play->gameObject()->activeSelf());
  EXPECT_EQ(Stack(), (std::vector<BRUIPage*>{play, map}));

  // The stack goes from {play, map} to {map, play}: the old entry is moved to the top, not added a
  // second time.
  BRUIPage::ShowPage<PlayPage>();
  EXPECT_TRUE(play->isActive());
  EXPECT_FALSE(map->isActive());
  EXPECT_EQ(Stack(), (std::vector<BRUIPage*>{map, play}));
  EXPECT_EQ(play->loads, 1);
  EXPECT_EQ(map->hides, 1);
}

TEST_F(PageStack, AHideOtherPageHidesEveryActivePageBelowIt) {
  MapPage* map = BRUIPage::ShowPage<MapPage>();
  BackPage* back = BRUIPage::ShowPage<BackPage>();
  EXPECT_TRUE(map->isActive()) << "a NeedBack page hides nothing";
  PlayPage* play = BRUIPage::ShowPage<PlayPage>();
  EXPECT_FALSE(map->isActive());
  EXPECT_FALSE(back->isActive());
  EXPECT_EQ(Stack(), (std::vector<BRUIPage*>{map, back, play}));
  // PlayPage is already on top, and the two pages below are hidden, so their hide counts must stay
  // at 1.
  BRUIPage::ShowPage<PlayPage>();
  EXPECT_EQ(map->hides, 1) << "hidden pages are not hidden again";
  EXPECT_EQ(back->hides, 1);
}

TEST_F(PageStack, ADialogOutsideTheStackIsDrawnOverEarlierPagesAndHidesNothing) {
  WinPage* win = BRUIPage::ShowPage<WinPage>();
  PlayPage* play = BRUIPage::ShowPage<PlayPage>();
  EXPECT_TRUE(win->isActive()) << "outside the stack, a HideOther page leaves it alone";
  // Both pages share the normal layer: win is child 0 and play child 1. Showing win again swaps
  // them, though the stack does not change.
  EXPECT_EQ(play->gameObject()->GetSiblingIndex(), 1u);

  BRUIPage::ShowPage<WinPage>();
  EXPECT_EQ(Stack(), std::vector<BRUIPage*>{play});
  EXPECT_TRUE(play->isActive());
  EXPECT_EQ(win->gameObject()->GetSiblingIndex(), 1u) << "moved last in its layer: drawn on top";
  EXPECT_EQ(play->hides, 0);
}

TEST_F(PageStack, APopUpIsAboveNormalPagesWhateverTheOrderOfShowing) {
  // The templates are replaced before the first show, so that both buttons lie under the same
  // point and the tap shows which page is in front.
  WritePage("ToastPage", kCentred);
  WritePage("PlayPage", kCentred);
  ToastPage* toast = BRUIPage::ShowPage<ToastPage>();
  PlayPage* play = BRUIPage::ShowPage<PlayPage>();
  EXPECT_TRUE(toast->isActive());
  EXPECT_EQ(Stack(), std::vector<BRUIPage*>{play}) << "a popup never joins the stack";

  game_.Tap(kScreenCentre);
  EXPECT_EQ(toast->clicks, 1);
  EXPECT_EQ(play->clicks, 0);

  toast->Hide();
  game_.Tap(kScreenCentre);
  EXPECT_EQ(play->clicks, 1) << "the HUD's button was under the popup";
}

TEST_F(PageStack, GoingBackClosesTheTopAndShowsTheOneBelowWithoutData) {
  MapPage* map = BRUIPage::ShowPage<MapPage>(5);
  // Going back needs a page below the top. With one entry the call leaves that page visible and in
  // the stack.
  BRUIPage::ClosePage();
  EXPECT_TRUE(map->isActive()) << "one page: nothing to go back to";
  EXPECT_EQ(map->hides, 0);

  // A NeedBack page hides nothing, so the map is still visible and still holds its 5 when the test
  // goes back. It is shown again all the same, which raises its counts to 2 and clears the data.
  BackPage* back = BRUIPage::ShowPage<BackPage>();
  ASSERT_TRUE(map->isActive());
  ASSERT_NE(map->DataAs<int>(), nullptr);
  BRUIPage::ClosePage();
  EXPECT_FALSE(back->isActive());
  EXPECT_TRUE(map->isActive());
  EXPECT_EQ(map->actives, 2);
  EXPECT_EQ(map->refreshes, 2);
  EXPECT_FALSE(map->data().has_value()) << "a page shown again gets no data";
  EXPECT_EQ(Stack(), std::vector<BRUIPage*>{map});
}

TEST_F(PageStack, ClosingAHiddenPageOnlyTakesItOutOfTheStack) {
  MapPage* map = BRUIPage::ShowPage<MapPage>();
  PlayPage* play = BRUIPage::ShowPage<PlayPage>();
  // The map was hidden when PlayPage opened. Closing it now removes an entry from below the top,
  // so nothing on screen changes.
  BRUIPage::ClosePage<MapPage>();
  EXPECT_EQ(Stack(), std::vector<BRUIPage*>{play});
  EXPECT_EQ(map->hides, 1) << "not hidden again";
  EXPECT_EQ(play->actives, 1) << "the top is not shown again";
  EXPECT_TRUE(play->isActive());

  // One page is left, so there is nothing to go back to.
  BRUIPage::ClosePage();
  EXPECT_TRUE(play->isActive());
}

TEST_F(PageStack, ClosingTheTopShowsTheOneBelowAgain) {
  MapPage* map = BRUIPage::ShowPage<MapPage>();
  PlayPage* play = BRUIPage::ShowPage<PlayPage>();
  BRUIPage::ClosePage<PlayPage>();
  EXPECT_EQ(Stack(), std::vector<BRUIPage*>{map});
  EXPECT_TRUE(map->isActive());
  EXPECT_EQ(map->actives, 2);
  EXPECT_FALSE(play->isActive());
  EXPECT_FALSE(play->gameObject()->activeSelf());

  // Naming the page closes even the last one, unlike ClosePage without an argument. The name is
  // the full class name under which the page was registered.
  BRUIPage::ClosePage("page_test::MapPage");
  EXPECT_TRUE(Stack().empty()) << "the last page closes too";
  EXPECT_FALSE(map->isActive());
}

TEST_F(PageStack, ClosingAVisiblePageBelowTheTopOrOutsideTheStackHidesIt) {
  MapPage* map = BRUIPage::ShowPage<MapPage>();
  BackPage* back = BRUIPage::ShowPage<BackPage>();
  WinPage* win = BRUIPage::ShowPage<WinPage>();

  // The map is below the top yet visible, because BackPage hides nothing. It is hidden and
  // removed, while the top keeps its single active call.
  BRUIPage::ClosePage(map);
  EXPECT_FALSE(map->isActive());
  EXPECT_EQ(Stack(), std::vector<BRUIPage*>{back});
  EXPECT_TRUE(back->isActive());
  EXPECT_EQ(back->actives, 1);

  BRUIPage::ClosePage<WinPage>();
  EXPECT_FALSE(win->isActive());
  EXPECT_EQ(Stack(), std::vector<BRUIPage*>{back});
  // A null page is accepted and changes nothing.
  BRUIPage::ClosePage(nullptr);
  EXPECT_TRUE(back->isActive());
}

TEST_F(PageStack, ClearNodesEmptiesTheStackWithoutHiding) {
  MapPage* map = BRUIPage::ShowPage<MapPage>();
  BRUIPage::ShowPage<BackPage>();
  // Just the list is emptied; the pages stay visible and registered.
  BRUIPage::ClearNodes();
  EXPECT_TRUE(Stack().empty());
  EXPECT_TRUE(map->isActive());
  EXPECT_EQ(map->hides, 0);
}

}  // namespace
}  // namespace page_test
