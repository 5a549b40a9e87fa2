/*
 * Runs GamePage's onHide on a WinPage and follows the canvas group's alpha as the headless clock
 * advances. The callback comes after the fade, at once when there is no group to fade, and not at
 * all if the frame is destroyed first.
 */
#include "ui/framework/game_page.h"

#include "page_fixture.h"
#include "runtime/ui/canvas_group.h"

#include <gtest/gtest.h>

namespace page_test {
namespace {

using GamePageFade = PageTest;

TEST_F(GamePageFade, FadesTheCanvasGroupOutThenCallsBackAndRestoresTheAlpha) {
  WinPage* win = BRUIPage::ShowPage<WinPage>();
  rt::GameObject& frame = *win->gameObject();
  rt::CanvasGroup& group = *frame.GetComponent<rt::CanvasGroup>();
  int calls = 0;
  win->onHide(frame, [&] {
    ++calls;
    EXPECT_EQ(group.alpha, 0) << "faded out when the callback runs";
    win->Hide();
  });

  game_.Advance(0.2f);
  EXPECT_EQ(calls, 0);
  EXPECT_GT(group.alpha, 0);
  EXPECT_LT(group.alpha, 1);
  EXPECT_TRUE(frame.activeSelf());
  // 0.2 s have already passed, so this adds the rest of HIDE_TIME and 0.02 s more to get past the
  // end of the fade.
  game_.Advance(BRUIPage::HIDE_TIME - 0.2f + 0.02f);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(win->isActive());
  EXPECT_EQ(group.alpha, 1) << "the next show starts opaque";
}

TEST_F(GamePageFade, WithoutACanvasGroupCallsBackAtOnce) {
  // kCentred has no CanvasGroup, unlike the kPanel template it replaces here.
  WritePage("WinPage", kCentred);
  WinPage* win = BRUIPage::ShowPage<WinPage>();
  int calls = 0;
  win->onHide(*win->gameObject(), [&] { ++calls; });
  EXPECT_EQ(calls, 1);
  win->onHide(*win->gameObject(), nullptr);  // no callback: nothing to call
}

TEST_F(GamePageFade, AFrameDestroyedDuringTheFadeCallsNothing) {
  WinPage* win = BRUIPage::ShowPage<WinPage>();
  int calls = 0;
  win->onHide(*win->gameObject(), [&] { ++calls; });
  // Two frames let the fade get under way before its frame is destroyed.
  game_.StepFrames(2);
  rt::DestroyImmediate(win->gameObject());
  game_.Advance(1);
  EXPECT_EQ(calls, 0);
}

}  // namespace
}  // namespace page_test
