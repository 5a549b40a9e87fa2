// The free-coins chooser, opened from the level map's offer button: watch a video for coins. Its
// offer-wall button stays hidden.
#pragma once

#include <string_view>

#include "runtime/core/object.h"
#include "ui/framework/game_page.h"
#include "ui/shop/coin_task_window.h"

namespace rt {
class Button;
class GameObject;
}  // namespace rt

namespace Bramble::UI {

class TaskSelectPage final : public PageOf<TaskSelectPage, GamePage> {
 public:
  // The offer wall's entry name for this page (the wall is never offered here).
  static constexpr std::string_view taskEntryType = "offer";

  TaskSelectPage();

  // The load hook: registers "TASK_CALLBACK_REFRESH", wires the buttons.
  void Awake(rt::GameObject& view) override;
  // Shows the page with the video button clickable when a coin video is allowed, and reports the show.
  void Active() override;
  // A show without a task taken reports the plain close.
  void Hide() override;
  // "TASK_CALLBACK_REFRESH": the video check again.
  void OnMessage(const IMessage& message) override;

  void OnVideoClick();
  void OnOfferClick();
  void OnCloseClick();

  const CoinTaskWindow& tasks() const { return tasks_; }

 private:
  // The video button clickable exactly when a video is allowed; the offer-wall button hidden.
  bool CheckTasks();

  rt::Ref<rt::Button> video_;
  rt::Ref<rt::Button> offer_;
  CoinTaskWindow tasks_;
};

}  // namespace Bramble::UI
