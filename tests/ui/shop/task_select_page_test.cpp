// The free-coins chooser: a coin video while the day's three last, its task statistics, and the map
// getting the back key again when it closes.
#include <gtest/gtest.h>

#include "app/app_facade.h"
#include "app/noti_const.h"
#include "progress/init_script.h"
#include "runtime/ui/button.h"
#include "ui/shop/grade_page.h"
#include "ui/shop/shop_fixture.h"
#include "ui/shop/task_select_page.h"

namespace shop_test {
namespace {

using Query = RecordingNativeBridge::Query;

class TaskSelectPageTest : public ShopTest {
 protected:
  // Tells whether the button takes clicks, which is separate from whether it is visible.
  bool VideoClickable(const TaskSelectPage& page) {
    return At(page, "Frame/Buttons/Button-video").GetComponent<rt::Button>()->interactable;
  }
};

// Both a video and an offer are available, so the offer button is hidden by the page's own choice
// and not for want of a task.
TEST_F(TaskSelectPageTest, AVideoForCoinsAndNoOfferWall) {
  bridge.Answer(Query::HasVideo, true);
  bridge.Answer(Query::HasOffer, true);
  TaskSelectPage& page = Open<TaskSelectPage>();
  EXPECT_FALSE(Visible(page, "Frame/Buttons/Button-offer"));
  ASSERT_TRUE(VideoClickable(page));
  Tap(page, "Frame/Buttons/Button-video");
  EXPECT_EQ(TextsOf(SDKID::showVideo), std::vector<std::string>{"main"});
  EXPECT_EQ(TextsOf(SDKID::adjustZaruda), std::vector<std::string>{"btvid0"});

  Tap(page, "Frame/Buttons/Button-close");
  EXPECT_FALSE(page.isActive());
  EXPECT_EQ(journal.Count("GAME_LEVEL_PAGE_ONFOCUS"), 1u);
  // The visit in which the video was clicked reports no close click afterwards.
  EXPECT_EQ(Statistics(), (std::vector<std::string>{"Pre_ShowWindow", "Pre_ClickVideo"}));
}

// Starts one video short of the limit: with two watched the button still works, and the third
// shuts it while the page is open.
TEST_F(TaskSelectPageTest, AfterTheDaysThirdVideoThereIsNoTaskAndClosingSaysSo) {
  bridge.Answer(Query::HasVideo, true);
  InitScript::AddTaskVideoWatchTimes(kToday, 2);
  TaskSelectPage& page = Open<TaskSelectPage>();
  ASSERT_TRUE(VideoClickable(page));
  // The count changes without the page being told; the message after it makes the page look again.
  InitScript::AddTaskVideoWatchTimes(kToday, 1);
  AppFacade::Instance().SendMessageCommand(NotiConst::TASK_CALLBACK_REFRESH);
  EXPECT_FALSE(VideoClickable(page));
  // Calls the handler directly, past the disabled button, to show that the handler checks the
  // limit itself.
  page.OnVideoClick();
  EXPECT_TRUE(TextsOf(SDKID::showVideo).empty());
  Tap(page, "Frame/Buttons/Button-close");

  bridge.Answer(Query::HasVideo, false);
  Open<TaskSelectPage>();
  // Taps through the first reference, which relies on the second Open showing the same page object
  // again.
  Tap(page, "Frame/Buttons/Button-close");
  // Once it had a task, the chooser keeps saying so for the rest of the run.
  EXPECT_EQ(Statistics(), (std::vector<std::string>{"Pre_ShowWindow", "Pre_ClickClose", "Pre_ShowWindow",
                                                    "Pre_ClickClose"}));
}

// Shown directly rather than through Open, because this test looks at no requests.
TEST_F(TaskSelectPageTest, TheGradePageClosesOnItsButton) {
  GradePage* grade = BRUIPage::ShowPage<GradePage>();
  ASSERT_NE(grade, nullptr);
  Tap(*grade, "Frame/Button-close");
  EXPECT_FALSE(grade->isActive());
}

}  // namespace
}  // namespace shop_test
