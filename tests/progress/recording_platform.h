// A native layer that writes down what player progress sends it, as plain lines
// ("CoinUseMilestone 100", "BuyProp {...}"), and answers each query as the test told it
// (no answer: the query fails).
#pragma once

#include <fmt/format.h>

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "progress/progress_platform.h"

namespace Tessera::testing {

class RecordingPlatform final : public ProgressPlatform {
 public:
  std::vector<std::string> sent;     // requests and events, in order
  std::vector<std::string> queries;  // queries asked, in order
  // Answers by query line ("HasVideo main", "HasOffer 0 true"); absent: the query fails.
  std::map<std::string, bool, std::less<>> answers;
  std::optional<std::string> statisticsFailure;

  void SubmitHighestLevel(int32_t level) override { Record("SubmitHighestLevel {}", level); }
  void SendBuyProp(const ConsumeData& data) override { Record("BuyProp {}", data.ToJson().dump()); }
  void SendUseProp(const ConsumeData& data) override { Record("UseProp {}", data.ToJson().dump()); }
  void ReportCoinConsume(int32_t coins) override { Record("CoinConsume {}", coins); }
  void ReportCoinUseMilestone(int32_t total) override { Record("CoinUseMilestone {}", total); }
  void ReportPayTimes() override { Record("PayTimes"); }
  void ReportPayTimesMilestone(int32_t count) override { Record("PayTimesMilestone {}", count); }
  void ReportLaunch() override { Record("Launch"); }
  void ReportContinuousLoginMilestone(int32_t days) override { Record("ContinuousLoginMilestone {}", days); }
  void ReportStartLevelMilestone(int32_t level) override { Record("StartLevelMilestone {}", level); }

  std::optional<bool> HasNative(std::string_view page) override { return Ask(fmt::format("HasNative {}", page)); }
  std::optional<bool> HasVideo(std::string_view page) override { return Ask(fmt::format("HasVideo {}", page)); }
  std::optional<bool> HasInterstitialGift(std::string_view page) override {
    return Ask(fmt::format("HasInterstitialGift {}", page));
  }
  std::optional<bool> HasBanner(std::string_view page) override { return Ask(fmt::format("HasBanner {}", page)); }
  std::optional<bool> HasMore() override { return Ask("HasMore"); }
  std::optional<bool> HasOffer(int32_t taskType, bool listMode) override {
    return Ask(fmt::format("HasOffer {} {}", taskType, listMode));
  }
  std::optional<std::string> StatisticalWindowEvent(std::string_view enterType) override {
    Record("StatisticalWindowEvent {}", enterType);
    return statisticsFailure;
  }

 private:
  template <typename... Args>
  void Record(fmt::format_string<Args...> format, Args&&... args) {
    sent.push_back(fmt::format(format, std::forward<Args>(args)...));
  }
  std::optional<bool> Ask(std::string query) {
    queries.push_back(query);
    const auto found = answers.find(query);
    return found != answers.end() ? std::optional<bool>(found->second) : std::nullopt;
  }
};

}  // namespace Tessera::testing
