/*
 * Gives progress code a platform to talk to at any time. Get looks up the pointer in the shared
 * ProgressState on each call and falls back to a static object that drops requests, so callers
 * need no null check. Install swaps that pointer, and the change shows from the next Get on.
 */
#include "progress/progress_platform.h"

#include "progress/progress_state.h"

namespace Tessera {
namespace {

// A machine without a native layer: requests and events go nowhere, queries fail.
class NoNativeLayer final : public ProgressPlatform {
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
  std::optional<bool> HasNative(std::string_view) override { return std::nullopt; }
  std::optional<bool> HasVideo(std::string_view) override { return std::nullopt; }
  std::optional<bool> HasInterstitialGift(std::string_view) override { return std::nullopt; }
  std::optional<bool> HasBanner(std::string_view) override { return std::nullopt; }
  std::optional<bool> HasMore() override { return std::nullopt; }
  std::optional<bool> HasOffer(int32_t, bool) override { return std::nullopt; }
  // Here an empty result means that no failure is reported, while for the availability queries
  // above it means that the query failed.
  std::optional<std::string> StatisticalWindowEvent(std::string_view) override { return std::nullopt; }
};

}  // namespace

ProgressPlatform& ProgressPlatform::Get() {
  static NoNativeLayer none;
  ProgressPlatform* installed = GetProgressState().platform;
  return installed != nullptr ? *installed : none;
}

// The previous pointer is returned so that a caller can put it back; nested scopes must therefore
// end in reverse order.
ProgressPlatform* ProgressPlatform::Install(ProgressPlatform* platform) {
  ProgressPlatform* previous = GetProgressState().platform;
  GetProgressState().platform = platform;
  return previous;
}

}  // namespace Tessera
