/*
 * Offers the player a video for coins and leaves the bookkeeping of the visit to a CoinTaskWindow.
 * Showing the page checks whether a video is allowed and reports the result with the show; a
 * refresh message repeats the check while leaving the report alone. Clicks go straight to the task
 * window, and hiding a page that was up tells it the visit is over.
 */
#include "ui/shop/task_select_page.h"

#include <string>

#include "app/app_facade.h"
#include "app/global_delegate.h"
#include "app/noti_const.h"
#include "runtime/core/game_object.h"
#include "runtime/ui/button.h"
#include "ui/screens/view_children.h"
#include "ui/shop/clickable.h"

namespace Bramble::UI {

namespace {

constexpr std::string_view kPage = "TaskSelectPage";

}  // namespace

TaskSelectPage::TaskSelectPage() : PageOf(UIType::Normal, UIMode::DoNothing, UICollider::None) {
  m_MessageList = {std::string(NotiConst::TASK_CALLBACK_REFRESH)};
}

void TaskSelectPage::Awake(rt::GameObject& view) {
  RegisterMessages();
  video_ = WireButton(view, "Frame/Buttons/Button-video", kPage, [this] { OnVideoClick(); });
  offer_ = WireButton(view, "Frame/Buttons/Button-offer", kPage, [this] { OnOfferClick(); });
  WireButton(view, "Frame/Buttons/Button-close", kPage, [this] { OnCloseClick(); });
}

void TaskSelectPage::Active() {
  GamePage::Active();
  // The check runs first, as the argument, so the buttons are set by the time the show is
  // reported.
  tasks_.OnShow(CheckTasks());
}

void TaskSelectPage::Hide() {
  // Must be read before the base class hides the page, after which the page no longer counts as
  // shown.
  const bool shown = isActived();
  GamePage::Hide();
  if (shown) tasks_.OnHide();  // a chooser that was not up has no close to report
}

void TaskSelectPage::OnMessage(const IMessage& message) {
  if (message.Name() == NotiConst::TASK_CALLBACK_REFRESH) CheckTasks();
}

// Returns whether a video is allowed, which Active passes on and OnMessage ignores. The offer-wall
// button is switched off on each check, whatever state the template gave it.
bool TaskSelectPage::CheckTasks() {
  const bool video = CoinTaskWindow::VideoAllowed();
  SetClickable(video_.Get(), video);
  if (rt::Button* offer = offer_.Get()) offer->gameObject().SetActive(false);
  return video;
}

void TaskSelectPage::OnVideoClick() { tasks_.ClickVideo(); }

void TaskSelectPage::OnOfferClick() { tasks_.ClickOffer(taskEntryType); }

void TaskSelectPage::OnCloseClick() {
  // The page is closed before the level map is told that it has the focus again.
  ClosePage<TaskSelectPage>();
  GlobalDelegate::OnButtonClick()();
  AppFacade::Instance().SendMessageCommand(NotiConst::GAME_LEVEL_PAGE_ONFOCUS);
}

}  // namespace Bramble::UI
