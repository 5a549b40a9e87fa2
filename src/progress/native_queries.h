// The questions the game asks the phone's native layer and waits for: what it can show now, and the
// task statistics of the coin-earning screens. The bridge answers them; progress asks them through
// its platform, so both interfaces share these.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Tessera {

class NativeQueries {
 public:
  virtual ~NativeQueries() = default;

  // Synchronous availability queries: none when the query failed (no native layer, or it threw).
  virtual std::optional<bool> HasNative(std::string_view page) = 0;
  virtual std::optional<bool> HasVideo(std::string_view page) = 0;
  virtual std::optional<bool> HasInterstitialGift(std::string_view page) = 0;
  virtual std::optional<bool> HasBanner(std::string_view page) = 0;
  virtual std::optional<bool> HasMore() = 0;
  virtual std::optional<bool> HasOffer(int32_t taskType, bool listMode) = 0;

  // Task statistics of the coin store and task screen: the failure's message, or none when the call
  // went through (or was dropped for want of a native layer).
  virtual std::optional<std::string> StatisticalWindowEvent(std::string_view enterType) = 0;
};

}  // namespace Tessera
