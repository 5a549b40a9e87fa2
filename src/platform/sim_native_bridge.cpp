/*
 * Turns the game's requests into a queue of sheets, plus a flag for the banner, and answers with
 * JSON callbacks posted to NativeCallbacks. A request passes through BridgeCall to Show, OpenVideo
 * or OpenPurchase, which append to sheets_. Update runs the clock of the front sheet only and ends
 * it through Finish, Buy or Cancel. Those take the sheet off the queue before they send anything,
 * so whatever a callback sets off finds the next sheet in front.
 */
#include "platform/sim_native_bridge.h"

#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "platform/native_callbacks.h"
#include "platform/product_id.h"
#include "platform/sdk_data.h"
#include "platform/sdk_id.h"
#include "platform/sdk_names.h"
#include "platform/store_products.h"
#include "runtime/log/debug.h"

namespace Tessera {

namespace {

std::string Callback(SDKID id, int32_t intValue, std::string_view stringValue, std::string_view stringValue2 = {}) {
  SDKData data;
  data.ID = ToInt(id);
  data.intValue = intValue;
  data.stringValue = std::string(stringValue);
  // An empty second text leaves the field unset instead of storing "", while stringValue is set
  // even when empty.
  if (!stringValue2.empty()) data.stringValue2 = std::string(stringValue2);
  return data.ToJson().dump();
}

bool IsNativePanel(int32_t request) {
  return request == ToInt(SDKID::showWinNative) || request == ToInt(SDKID::showPauseNative) ||
         request == ToInt(SDKID::showFaildNative);
}

SimSheet Sheet(SimSheet::Kind kind, SDKID request, std::string text, float seconds) {
  SimSheet sheet;
  sheet.kind = kind;
  sheet.request = ToInt(request);
  sheet.text = std::move(text);
  sheet.seconds = seconds;
  return sheet;
}

}  // namespace

int32_t SimSheet::SecondsLeft() const {
  const float left = seconds - elapsed;
  // The small subtraction keeps float residue from adding a second: with 1.00001 left the
  // countdown reads 1, not 2, while 1.5 left still reads 2.
  return left <= 0 ? 0 : static_cast<int32_t>(std::ceil(left - 1e-4f));
}

SimNativeBridge::SimNativeBridge(SimNativeSettings settings, bool answersByItself)
    : settings_(std::move(settings)), answersByItself_(answersByItself) {}

void SimNativeBridge::BridgeCall(int32_t id) {
  if (recorder_ != nullptr) recorder_->BridgeCall(id);
  Show(id);
}

void SimNativeBridge::Show(int32_t id) {
  switch (static_cast<SDKID>(id)) {
    case SDKID::showInterstitialGift:
      // The callback is built now but waits in onDone until the placeholder's time is up.
      Placeholder(id, "Test interstitial ad (gift)",
                  {Callback(SDKID::onGiftInterstitialResp, 1, PageType::PAGE_GIFT)});
      break;
    case SDKID::showHomeInterstitial: Placeholder(id, "Test interstitial ad (start)"); break;
    case SDKID::hideNative: CloseNativePanels(); break;
    case SDKID::showBanner: banner_ = true; break;
    case SDKID::hideBanner: banner_ = false; break;
    case SDKID::showOffer:
    case SDKID::showAllOffer: {
      std::vector<std::string> reward;
      // With 0 coins the list stays empty, so the offer wall closes without a callback.
      if (settings_.offerCoins > 0) {
        reward.push_back(Callback(SDKID::onTaskReward, settings_.offerCoins, ADType::TYPE_OFFER));
      }
      Placeholder(id, "Test offer wall", std::move(reward));
      break;
    }
    case SDKID::showMore: Placeholder(id, "Test more-games list"); break;
    case SDKID::showWinNative: Placeholder(id, "Test native ad (win)"); break;
    case SDKID::showPauseNative: Placeholder(id, "Test native ad (pause)"); break;
    case SDKID::showFaildNative: Placeholder(id, "Test native ad (lose)"); break;
    case SDKID::onExit: Placeholder(id, "Test exit dialog"); break;
    case SDKID::showMarket: Placeholder(id, "Test store page: rate the game"); break;
    case SDKID::showGoogleLeaderboard: Placeholder(id, "Test leaderboard"); break;
    case SDKID::IOSIAPRestore: Placeholder(id, "Test restore: nothing to restore"); break;
    default: break;  // level reports, ad removal and statistics: nothing to show
  }
}

void SimNativeBridge::BridgeCall(int32_t id, std::string_view json) {
  if (recorder_ != nullptr) recorder_->BridgeCall(id, json);
  const SDKID request = static_cast<SDKID>(id);
  // Only these two requests need their payload, so only they can be dropped for bad JSON; then no
  // sheet opens and no callback follows.
  if (request != SDKID::showVideo && request != SDKID::buyCoinsRequest) {
    Show(id);  // the payload of every other request changes nothing on screen
    return;
  }
  std::string error;
  const std::optional<SDKData> data = SDKData::Parse(json, error);
  if (!data) {
    rt::Debug::LogWarning("Test native layer: request " + std::to_string(id) + " ignored, " + error);
    return;
  }
  if (request == SDKID::showVideo) {
    OpenVideo(data->stringValue.value_or(""));
  } else {
    OpenPurchase(data->stringValue.value_or(""));
  }
}

void SimNativeBridge::Update(float seconds) {
  if (sheets_.empty()) return;
  // This reference dies as soon as Finish, Buy or Cancel pops the sheet, so nothing below those
  // calls may use it. At most one sheet ends per call and surplus time is not carried over: after
  // Update(5) on two placeholders of 1.5 s, the second is in front with elapsed still 0.
  SimSheet& sheet = sheets_.front();
  sheet.elapsed += seconds;
  // Frames of a fixed step add up to a hair below a whole second.
  if (sheet.elapsed + 1e-4f < sheet.seconds) return;
  if (sheet.kind != SimSheet::Kind::Purchase) {
    Finish();
  } else if (answersByItself_) {
    settings_.purchaseBuys ? Buy() : Cancel();
  }
}

void SimNativeBridge::Buy() {
  if (sheets_.empty() || sheets_.front().kind != SimSheet::Kind::Purchase) return;
  // Copied, not referenced, because pop_front below destroys the sheet while the id is still
  // needed for both callbacks.
  const std::string productId = sheets_.front().productId;
  const std::string orderId = fmt::format("sim-order-{}", ++orders_);
  // OpenPurchase opens a purchase sheet only for a product with a price, so the 0 is just a
  // fallback.
  const double price = StorePrice(ProductNameOf(productId)).value_or(0);
  sheets_.pop_front();
  // As a phone's store answers: the purchase, then its revenue report.
  Send(Callback(SDKID::buyCoinsResult, 0, productId, orderId));
  SDKData revenue;
  revenue.ID = ToInt(SDKID::adjustZaruda);
  revenue.Resp = 1;
  revenue.doubleValue = price;
  revenue.stringValue = productId;
  revenue.stringValue2 = orderId;
  Send(revenue.ToJson().dump());
}

void SimNativeBridge::Cancel() {
  if (sheets_.empty() || sheets_.front().kind != SimSheet::Kind::Purchase) return;
  sheets_.pop_front();  // a cancelled purchase sends nothing, as a real store does
}

void SimNativeBridge::Open(SimSheet sheet) { sheets_.push_back(std::move(sheet)); }

void SimNativeBridge::Placeholder(int32_t request, std::string text, std::vector<std::string> onDone) {
  SimSheet sheet = Sheet(SimSheet::Kind::Placeholder, static_cast<SDKID>(request), std::move(text), PLACEHOLDER_SECONDS);
  sheet.onDone = std::move(onDone);
  Open(std::move(sheet));
}

void SimNativeBridge::OpenPurchase(std::string productId) {
  const std::string_view name = ProductNameOf(productId);
  const std::optional<float> price = StorePrice(name);
  // An unknown product gets a placeholder without callbacks, so the game receives no purchase
  // result for it.
  if (!price) {
    Placeholder(ToInt(SDKID::buyCoinsRequest), fmt::format("Test store: there is no product \"{}\"", name));
    return;
  }
  // Seven significant digits hide the float's rounding error and drop trailing zeros, so 4.99f
  // shows as $4.99.
  std::string text = fmt::format("Test purchase: {}, ${:.7g}", name, *price);
  SimSheet sheet = Sheet(SimSheet::Kind::Purchase, SDKID::buyCoinsRequest, std::move(text), PURCHASE_SECONDS);
  // Moved only now because name is a view that may point into productId; moving earlier could
  // leave it dangling while the text is formatted.
  sheet.productId = std::move(productId);
  Open(std::move(sheet));
}

void SimNativeBridge::OpenVideo(std::string page) {
  // A page without a video posts nothing when its placeholder closes, so no reward can follow.
  if (!settings_.video.For(page)) {
    Placeholder(ToInt(SDKID::showVideo), fmt::format("Test video: none ready for \"{}\"", page));
    return;
  }
  // Only the store's and the task screen's videos pay coins; the others reward in the game.
  const int32_t coins = page == PageType::PAGE_MAIN ? settings_.videoCoins : 0;
  SimSheet sheet = Sheet(SimSheet::Kind::Video, SDKID::showVideo, fmt::format("Test video ({})", page), VIDEO_SECONDS);
  // The callback is sent even with 0 coins, since the page in stringValue2 tells the game which
  // video ended. With videoCoins at 50, a PAGE_MAIN video carries 50 and one for another page 0.
  // It must be built before page is moved away below.
  sheet.onDone = {Callback(SDKID::onTaskReward, coins, ADType::TYPE_VIDEO, page)};
  sheet.page = std::move(page);
  Open(std::move(sheet));
}

void SimNativeBridge::Finish() {
  // The queue must not be empty here, which Update has checked. The callbacks are moved out first
  // because pop_front destroys the sheet that holds them.
  const std::vector<std::string> onDone = std::move(sheets_.front().onDone);
  sheets_.pop_front();
  for (const std::string& callback : onDone) Send(callback);
}

void SimNativeBridge::CloseNativePanels() {
  // Removes matching sheets anywhere in the queue, waiting ones included, and sends none of their
  // onDone callbacks. If the front one goes, the next sheet starts its own full time.
  std::erase_if(sheets_, [](const SimSheet& sheet) { return IsNativePanel(sheet.request); });
}

void SimNativeBridge::Send(const std::string& callback) { NativeCallbacks::Get().Post(callback); }

}  // namespace Tessera
