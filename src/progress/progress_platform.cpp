/*
 * Gives progress code its link to the native layer: the pointer held in ProgressState or, while
 * that is null, one shared object whose methods do nothing. Callers can therefore use the result
 * of Get() without a null check.
 */
#include "progress/progress_platform.h"

#include "progress/progress_state.h"

namespace Tessera {
namespace {

// Without a native layer, requests and events go nowhere.
class NoNativeProgress final : public NoNativeLayer<ProgressPlatform> {
 public:
  void SubmitHighestLevel(int32_t) override {}
  void SendBuyProp(const ConsumeData&) override {}
  void SendUseProp(const ConsumeData&) override {}
  void ReportCoinConsume(int32_t) override {}
  void ReportCoinUseMilestone(int32_t) override {}
  void ReportPayTimes() override {}
  void ReportPayTimesMilestone(int32_t) override {}
  void ReportLaunch() override {}
  void ReportContinuousLoginMilestone(int32_t) override {}
  void ReportStartLevelMilestone(int32_t) override {}
};

}  // namespace

ProgressPlatform& ProgressPlatform::Get() {
  static NoNativeProgress none;
  ProgressPlatform* installed = GetProgressState().platform;
  return installed != nullptr ? *installed : none;
}

// The old pointer is read before it is overwritten, so passing the returned value back to Install
// restores the earlier state, null included.
ProgressPlatform* ProgressPlatform::Install(ProgressPlatform* platform) {
  ProgressPlatform* previous = GetProgressState().platform;
  GetProgressState().platform = platform;
  return previous;
}

}  // namespace Tessera
