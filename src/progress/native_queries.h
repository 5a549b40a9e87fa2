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

// A machine without a native layer (every desktop build by default), as seen through `Layer` (an interface
// deriving from NativeQueries): every query fails; the deriving class drops `Layer`'s requests.
template <class Layer>
class NoNativeLayer : public Layer {
 public:
  std::optional<bool> HasNative(std::string_view) override { return std::nullopt; }
  std::optional<bool> HasVideo(std::string_view) override { return std::nullopt; }
  std::optional<bool> HasInterstitialGift(std::string_view) override { return std::nullopt; }
  std::optional<bool> HasBanner(std::string_view) override { return std::nullopt; }
  std::optional<bool> HasMore() override { return std::nullopt; }
  std::optional<bool> HasOffer(int32_t, bool) override { return std::nullopt; }
  std::optional<std::string> StatisticalWindowEvent(std::string_view) override { return std::nullopt; }
};

}  // namespace Tessera
