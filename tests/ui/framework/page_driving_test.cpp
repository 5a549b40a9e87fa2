// What a script or a screen test asks a page before touching it: where a child path is, and whether
// the page is still arriving.
#include "page_fixture.h"
#include "runtime/tween/tweens.h"
#include "runtime/ui/canvas_group.h"

#include <gtest/gtest.h>

namespace page_test {
namespace {

using PageDriving = PageTest;

TEST_F(PageDriving, APressPathNamesAChildBelowTheView) {
  WinPage* win = BRUIPage::ShowPage<WinPage>();
  EXPECT_EQ(win->PressTarget("Button"), win->gameObject()->Find("Button"));
  EXPECT_EQ(win->PressTarget("Frame/Button"), nullptr);
  win->Hide();
  EXPECT_EQ(win->PressTarget("Button"), win->gameObject()->Find("Button")) << "visibility is the caller's test";
}

TEST_F(PageDriving, AFadeOrAPopKeepsThePageAnimatingUntilItEnds) {
  WinPage* win = BRUIPage::ShowPage<WinPage>();
  EXPECT_FALSE(win->IsAnimating());

  rt::GameObject& button = *win->gameObject()->Find("Button");
  rt::Tweens::Scale(button.transform(), 1.2f, 0.5f).SetDelay(0.2f);  // a pop of a child, not yet begun
  EXPECT_TRUE(win->IsAnimating());
  game_.Advance(0.6f);
  EXPECT_TRUE(win->IsAnimating());
  game_.Advance(0.2f);
  EXPECT_FALSE(win->IsAnimating());

  win->onHide(*win->gameObject(), [win] { win->Hide(); });  // the canvas group's fade-out
  EXPECT_TRUE(win->IsAnimating());
  game_.Advance(BRUIPage::HIDE_TIME + 0.05f);
  EXPECT_FALSE(win->IsAnimating());
}

TEST_F(PageDriving, LoopsPausedTweensAndOtherPagesDoNotCount) {
  WinPage* win = BRUIPage::ShowPage<WinPage>();
  MapPage* map = BRUIPage::ShowPage<MapPage>();
  rt::GameObject& button = *win->gameObject()->Find("Button");
  rt::Tweens::Scale(button.transform(), 1.1f, 0.4f).SetLoops(-1, rt::LoopType::Yoyo);
  rt::Tween paused = rt::Tweens::Fade(*win->gameObject()->GetComponent<rt::CanvasGroup>(), 0, 1);
  paused.Pause();
  rt::Tweens::AnchoredMove(*map->rectTransform(), {0, 100}, 0.3f);  // the map slides, the dialog does not
  EXPECT_FALSE(win->IsAnimating());
  EXPECT_TRUE(map->IsAnimating());

  // A sequence of the dialog that ends counts, one that loops forever does not.
  rt::Sequence pop = rt::Tweens::NewSequence();
  pop.AppendInterval(0.1f).Append(rt::Tweens::Scale(button.transform(), 1.0f, 0.2f));
  EXPECT_TRUE(win->IsAnimating());
  game_.Advance(0.4f);
  EXPECT_FALSE(win->IsAnimating());
  rt::Sequence idle = rt::Tweens::NewSequence();
  idle.Append(rt::Tweens::Scale(button.transform(), 0.9f, 0.2f)).SetLoops(-1);
  EXPECT_FALSE(win->IsAnimating());
}

}  // namespace
}  // namespace page_test
