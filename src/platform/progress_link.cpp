/*
 * Routes player progress to the native layer in three ways. Level and prop reports become requests
 * through SDKManager::CallSDK, which logs a std::exception instead of passing it on; analytics
 * reports call Adjust directly, and queries call the bridge installed at that moment, so nothing
 * here catches what those two throw. SDKManager installs the link in Awake and takes it out in
 * OnDestroy.
 */
#include "platform/progress_link.h"

#include "platform/adjust.h"
#include "platform/native_bridge.h"
#include "platform/sdk_manager.h"

namespace Tessera {
namespace {

using Zaruda::Adjust;

class Link final : public ProgressPlatform {
 public:
  void SubmitHighestLevel(int32_t level) override {
    // The id is given twice, as the request number and as the ID field of the payload, and the two
    // have to agree.
    SDKManager::CallSDK(
        MsgInfo(SDKID::submitHightLevelScore, SDKData::ForInt(SDKID::submitHightLevelScore, level)));
  }
  void SendBuyProp(const ConsumeData& data) override { SDKManager::CallSDK(MsgInfo(SDKID::buyProp, data)); }
  void SendUseProp(const ConsumeData& data) override { SDKManager::CallSDK(MsgInfo(SDKID::useProp, data)); }

  void ReportCoinConsume(int32_t coins) override { Adjust::CoinConsume(coins); }
  void ReportCoinUseMilestone(int32_t total) override {
    // Only exact totals have an event: 300 sends one, 299 and 301 send nothing. A caller whose
    // total jumps from 90 to 120 therefore has to pass the threshold 100, not 120.
    switch (total) {
      case 100: Adjust::CoinConsumeMoreThan100(); break;
      case 300: Adjust::CoinConsumeMoreThan300(); break;
      case 500: Adjust::CoinConsumeMoreThan500(); break;
      case 1000: Adjust::CoinConsumeMoreThan1000(); break;
      case 2000: Adjust::CoinConsumeMoreThan2000(); break;
      default: break;
    }
  }
  void ReportPayTimes() override { Adjust::PayTimes(1); }
  void ReportPayTimesMilestone(int32_t count) override {
    // Counts 1 to 8 each have their own event; 0 or 9 reaches the default and sends nothing.
    switch (count) {
      case 1: Adjust::payTimesMoreThan1(); break;
      case 2: Adjust::payTimesMoreThan2(); break;
      case 3: Adjust::payTimesMoreThan3(); break;
      case 4: Adjust::payTimesMoreThan4(); break;
      case 5: Adjust::payTimesMoreThan5(); break;
      case 6: Adjust::payTimesMoreThan6(); break;
      case 7: Adjust::payTimesMoreThan7(); break;
      case 8: Adjust::payTimesMoreThan8(); break;
      default: break;
    }
  }
  void ReportLaunch() override { Adjust::lauchTime(); }
  // The day count is passed on as it is, without the matching done for coins and payments above.
  void ReportContinuousLoginMilestone(int32_t days) override { Adjust::continuousLoginXXX(days); }
  void ReportStartLevelMilestone(int32_t level) override { Adjust::startLevelXXX(level); }

  // An empty optional from the bridge is handed on unchanged, so the caller has to tell "no
  // answer" from false.
  std::optional<bool> HasNative(std::string_view page) override { return INativeBridge::Get().HasNative(page); }
  std::optional<bool> HasVideo(std::string_view page) override { return INativeBridge::Get().HasVideo(page); }
  std::optional<bool> HasInterstitialGift(std::string_view page) override {
    return INativeBridge::Get().HasInterstitialGift(page);
  }
  std::optional<bool> HasBanner(std::string_view page) override { return INativeBridge::Get().HasBanner(page); }
  std::optional<bool> HasMore() override { return INativeBridge::Get().HasMore(); }
  std::optional<bool> HasOffer(int32_t taskType, bool listMode) override {
    return INativeBridge::Get().HasOffer(taskType, listMode);
  }
  std::optional<std::string> StatisticalWindowEvent(std::string_view enterType) override {
    return INativeBridge::Get().StatisticalWindowEvent(enterType);
  }
};

}  // namespace

ProgressPlatform& ProgressLink() {
  // One object with a fixed address: SDKManager::OnDestroy compares that address to see whether
  // this link is still the installed one.
  static Link link;
  return link;
}

}  // namespace Tessera
