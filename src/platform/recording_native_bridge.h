// A native layer for tests and tools: records every request with its JSON, answers the queries
// as it is told, and injects callbacks that arrive on the main thread like real ones.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/native_bridge.h"
#include "platform/sdk_id.h"

namespace Tessera {

class RecordingNativeBridge final : public INativeBridge {
 public:
  struct Request {
    int32_t id = 0;
    std::optional<std::string> json;  // none: a request without payload

    // The payload parsed; null for a request without one.
    nlohmann::json Payload() const;
  };

  enum class Query { HasNative, HasVideo, HasInterstitialGift, HasBanner, HasMore, HasOffer, StatisticalWindowEvent };
  struct QueryCall {
    Query query = Query::HasNative;
    std::string argument;  // the page, or the entry type of StatisticalWindowEvent
    int32_t taskType = 0;  // HasOffer
    bool listMode = false;  // HasOffer
  };

  // --- INativeBridge ------------------------------------------------------------------------------
  void BridgeCall(int32_t id) override;
  void BridgeCall(int32_t id, std::string_view json) override;
  std::optional<bool> HasNative(std::string_view page) override;
  std::optional<bool> HasVideo(std::string_view page) override;
  std::optional<bool> HasInterstitialGift(std::string_view page) override;
  std::optional<bool> HasBanner(std::string_view page) override;
  std::optional<bool> HasMore() override;
  std::optional<bool> HasOffer(int32_t taskType, bool listMode) override;
  std::optional<std::string> StatisticalWindowEvent(std::string_view enterType) override;

  // --- Requests -----------------------------------------------------------------------------------
  const std::vector<Request>& requests() const { return requests_; }
  std::vector<Request> RequestsWithId(SDKID id) const;
  // The ids in the order they were sent.
  std::vector<int32_t> RequestIds() const;
  void ClearRequests() { requests_.clear(); }

  // --- Queries ------------------------------------------------------------------------------------
  // How a boolean query answers from now on, whatever its arguments; none makes it fail (the
  // answer of every query until told otherwise).
  void Answer(Query query, std::optional<bool> answer);
  // How a query answers for one page (or entry type): this answer wins over the one for every page.
  void Answer(Query query, std::string_view argument, std::optional<bool> answer);
  // Makes the task statistics fail with this message; none lets them through (the default).
  void FailStatistics(std::optional<std::string> message) { statisticsFailure_ = std::move(message); }
  const std::vector<QueryCall>& queries() const { return queries_; }
  void ClearQueries() { queries_.clear(); }

  // --- Callbacks ----------------------------------------------------------------------------------
  // Queues a callback text on the current App (NativeCallbacks): it reaches the bridge manager at
  // the start of the next frame, or when the queue is pumped.
  static void InjectCallback(std::string jsonString);

 private:
  std::optional<bool> Asked(QueryCall call);

  std::vector<Request> requests_;
  std::vector<QueryCall> queries_;
  std::map<Query, std::optional<bool>> answers_;
  std::map<std::pair<Query, std::string>, std::optional<bool>, std::less<>> argumentAnswers_;
  std::optional<std::string> statisticsFailure_;
};

}  // namespace Tessera
