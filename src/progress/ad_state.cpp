/*
 * Answers whether ads are available by asking the platform layer at the moment of the call,
 * reading an absent answer as no. Native, interstitial and banner queries stop early once ads are
 * removed, while video, more and offer queries ignore that flag. No answer is kept here.
 */
#include "progress/ad_state.h"

#include "progress/init_script.h"
#include "progress/progress_platform.h"

namespace Tessera {

bool ADState::hasNative(std::string_view page) {
  if (InitScript::GetRemoveAds()) return false;
  return ProgressPlatform::Get().HasNative(page).value_or(false);
}

bool ADState::hasVideo(std::string_view page) {
  if (IsEditor()) return true;
  return ProgressPlatform::Get().HasVideo(page).value_or(false);
}

bool ADState::hasInterstitialGift(std::string_view page) {
  if (InitScript::GetRemoveAds()) return false;
  return ProgressPlatform::Get().HasInterstitialGift(page).value_or(false);
}

bool ADState::hasBanner(std::string_view page) {
  if (InitScript::GetRemoveAds()) return false;
  return ProgressPlatform::Get().HasBanner(page).value_or(false);
}

bool ADState::hasMore() { return ProgressPlatform::Get().HasMore().value_or(false); }

bool ADState::hasOffer(int32_t taskType, bool listMode) {
  return ProgressPlatform::Get().HasOffer(taskType, listMode).value_or(false);
}

}  // namespace Tessera
