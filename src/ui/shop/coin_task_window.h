// The task statistics of a screen where coins can be earned (the coin store, the free-coins chooser):
// whether it ever had a task to offer during this run, and whether the player took one during the
// current show. The native layer's task statistics hear about each show, click and plain close.
#pragma once

#include <string_view>

namespace Bramble::UI {

class CoinTaskWindow {
 public:
  // A coin video may be watched now: the native layer has one for "main" and today's count allows it.
  static bool VideoAllowed();
  // The offer wall has a task (taskType 0, list mode).
  static bool OfferAllowed();

  // On every show: a task on offer now marks the window for the rest of the run; the click flags
  // clear; reports "Pre_ShowWindow" for a window with tasks, else "Pre_ShowWindow_NoTask".
  void OnShow(bool taskOnOffer);
  // The video button: when a video is allowed, reports the click and asks for the coin video of
  // "main"; false, with nothing sent, when none is.
  bool ClickVideo();
  // The offer-wall button: when the wall has a task, reports the click and opens the wall with that
  // entry name; false, with nothing sent, when it has none.
  bool ClickOffer(std::string_view entry);
  // On hide: "Pre_ClickClose" when the player took no task during this show.
  void OnHide() const;

  bool hasTask() const { return hasTask_; }
  bool hasClickVideo() const { return hasClickVideo_; }
  bool hasClickOffer() const { return hasClickOffer_; }

 private:
  bool hasTask_ = false;
  bool hasClickVideo_ = false;
  bool hasClickOffer_ = false;
};

}  // namespace Bramble::UI
