/*
 * Keeps a log of requests and a log of queries, and answers the queries from tables filled
 * beforehand. A boolean query goes through Asked, which logs the call and looks up its answer; the
 * statistics query returns its own failure text instead. Callbacks take a separate path: an
 * injected text joins the current App's queue, so an App must exist by then.
 */
#include "platform/recording_native_bridge.h"

#include <utility>

#include "platform/native_callbacks.h"

namespace Tessera {

nlohmann::json RecordingNativeBridge::Request::Payload() const {
  if (!json) return nullptr;
  // With exceptions off, malformed text gives a discarded value instead of a throw, which differs
  // from the null of a request without payload.
  return nlohmann::json::parse(*json, nullptr, false);
}

void RecordingNativeBridge::BridgeCall(int32_t id) { requests_.push_back({id, std::nullopt}); }

void RecordingNativeBridge::BridgeCall(int32_t id, std::string_view json) {
  requests_.push_back({id, std::string(json)});
}

std::optional<bool> RecordingNativeBridge::HasNative(std::string_view page) {
  return Asked({Query::HasNative, std::string(page)});
}
std::optional<bool> RecordingNativeBridge::HasVideo(std::string_view page) {
  return Asked({Query::HasVideo, std::string(page)});
}
std::optional<bool> RecordingNativeBridge::HasInterstitialGift(std::string_view page) {
  return Asked({Query::HasInterstitialGift, std::string(page)});
}
std::optional<bool> RecordingNativeBridge::HasBanner(std::string_view page) {
  return Asked({Query::HasBanner, std::string(page)});
}
std::optional<bool> RecordingNativeBridge::HasMore() { return Asked({Query::HasMore, {}}); }
std::optional<bool> RecordingNativeBridge::HasOffer(int32_t taskType, bool listMode) {
  return Asked({Query::HasOffer, {}, taskType, listMode});
}

std::optional<std::string> RecordingNativeBridge::StatisticalWindowEvent(std::string_view enterType) {
  // Logged here and not through Asked because the result is a message, not a bool; the Answer
  // tables have no effect on this query.
  queries_.push_back({Query::StatisticalWindowEvent, std::string(enterType)});
  return statisticsFailure_;
}

std::vector<RecordingNativeBridge::Request> RecordingNativeBridge::RequestsWithId(SDKID id) const {
  std::vector<Request> found;
  for (const Request& request : requests_) {
    if (request.id == ToInt(id)) found.push_back(request);
  }
  return found;
}

std::vector<int32_t> RecordingNativeBridge::RequestIds() const {
  std::vector<int32_t> ids;
  ids.reserve(requests_.size());
  for (const Request& request : requests_) ids.push_back(request.id);
  return ids;
}

void RecordingNativeBridge::Answer(Query query, std::optional<bool> answer) { answers_[query] = answer; }

void RecordingNativeBridge::Answer(Query query, std::string_view argument, std::optional<bool> answer) {
  argumentAnswers_[{query, std::string(argument)}] = answer;
}

void RecordingNativeBridge::InjectCallback(std::string jsonString) {
  NativeCallbacks::Get().Post(std::move(jsonString));
}

std::optional<bool> RecordingNativeBridge::Asked(QueryCall call) {
  const Query query = call.query;
  // Looked up before the move below takes the argument out of `call`. A stored none counts as
  // found: with HasVideo set to true in general and to none for one page, that page's query fails.
  const auto forArgument = argumentAnswers_.find(std::pair{query, call.argument});
  queries_.push_back(std::move(call));
  if (forArgument != argumentAnswers_.end()) return forArgument->second;
  const auto it = answers_.find(query);
  return it != answers_.end() ? it->second : std::nullopt;
}

}  // namespace Tessera
