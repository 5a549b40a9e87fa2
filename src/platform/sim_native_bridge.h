// A desktop stand-in for the native layer, so that every monetised flow can be tried without a
// phone. Each request that a phone would answer on screen becomes a sheet: a purchase asks
// "Test purchase: coin525, $4.99" with Buy and Cancel and, bought, answers with the callbacks a real
// store sends (buyCoinsResult, then the revenue report); a rewarded video counts two seconds down
// and rewards; interstitials, native panels, the offer wall and the other native screens show a
// labelled placeholder that closes itself. Every sheet says it is a test: no money is ever taken.
//
// One sheet shows at a time, the others wait in order. The game draws them (the shop's
// SimNativeView) and runs their clock with Update. A purchase sheet waits for Buy or Cancel unless
// the layer answers by itself (headless runs), then it answers after PURCHASE_SECONDS as the
// settings say. Availability queries answer from the settings; callbacks reach the game through
// NativeCallbacks like a phone's.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/native_bridge.h"
#include "platform/sim_native_settings.h"

namespace Tessera {

struct SimSheet {
  enum class Kind { Purchase, Video, Placeholder };

  Kind kind = Kind::Placeholder;
  int32_t request = 0;       // the SDKID that opened it
  std::string text;          // what it says ("Test purchase: coin525, $4.99", "Test interstitial ad")
  float seconds = 0;         // how long it shows before it answers or closes by itself
  float elapsed = 0;
  std::string productId;     // Purchase: the id as the game sent it
  std::string page;          // Video: the page of the request
  std::vector<std::string> onDone;  // callbacks sent when it ends by itself (a video's reward)

  // Whole seconds left, rounded up (the video's countdown).
  int32_t SecondsLeft() const;
};

class SimNativeBridge final : public INativeBridge {
 public:
  static constexpr float VIDEO_SECONDS = 2;
  static constexpr float PLACEHOLDER_SECONDS = 1.5f;
  static constexpr float PURCHASE_SECONDS = 1;  // only when the layer answers by itself
  static constexpr std::string_view TEST_NOTE = "This is a test: no money is taken.";

  SimNativeBridge(SimNativeSettings settings, bool answersByItself);

  // --- INativeBridge ------------------------------------------------------------------------------
  void BridgeCall(int32_t id) override;
  void BridgeCall(int32_t id, std::string_view json) override;
  std::optional<bool> HasNative(std::string_view page) override { return settings_.native.For(page); }
  std::optional<bool> HasVideo(std::string_view page) override { return settings_.video.For(page); }
  std::optional<bool> HasInterstitialGift(std::string_view page) override {
    return settings_.interstitialGift.For(page);
  }
  std::optional<bool> HasBanner(std::string_view page) override { return settings_.banner.For(page); }
  std::optional<bool> HasMore() override { return settings_.more; }
  std::optional<bool> HasOffer(int32_t, bool) override { return settings_.offer; }
  std::optional<std::string> StatisticalWindowEvent(std::string_view) override { return std::nullopt; }

  // --- The sheets ---------------------------------------------------------------------------------
  // The sheet on screen, or null. Transient: do not store past the next Update or answer.
  const SimSheet* front() const { return sheets_.empty() ? nullptr : &sheets_.front(); }
  size_t waiting() const { return sheets_.size(); }
  // Whether the test banner shows (between showBanner and hideBanner).
  bool bannerShown() const { return banner_; }
  bool answersByItself() const { return answersByItself_; }
  // Passes every request on to `recorder` as well (a tool's trace; not owned, null for none), so
  // that what the game asked can be read back while this layer answers.
  void SetRecorder(INativeBridge* recorder) { recorder_ = recorder; }
  // Runs the front sheet's clock (seconds of real time): a video rewards and a placeholder closes
  // when its time is up; a purchase answers then only when the layer answers by itself.
  void Update(float seconds);
  // The player's answer to the front purchase sheet; nothing when the front sheet is no purchase.
  void Buy();
  void Cancel();

 private:
  // What a request shows, whatever its payload.
  void Show(int32_t id);
  void Open(SimSheet sheet);
  void Placeholder(int32_t request, std::string text, std::vector<std::string> onDone = {});
  void OpenPurchase(std::string productId);
  void OpenVideo(std::string page);
  void Finish();
  void CloseNativePanels();
  static void Send(const std::string& callback);

  SimNativeSettings settings_;
  bool answersByItself_;
  INativeBridge* recorder_ = nullptr;
  bool banner_ = false;
  int32_t orders_ = 0;
  std::deque<SimSheet> sheets_;
};

}  // namespace Tessera
