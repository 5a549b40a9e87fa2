/*
 * Turns typed requests into bridge calls and callback texts into changes of game state. A request
 * is serialised from the record it carries and handed to the installed bridge; a callback is
 * parsed, then either updates a cached availability flag or goes to a reward, purchase or revenue
 * handler. Rewards pass through GrantReward, which checks the amount before crediting it. Standard
 * exceptions stop at CallSDK and OnSDKMessage, so a failed request does not interrupt the progress
 * code that made it. Awake has to run before progress reaches the native layer through this
 * manager.
 */
#include "platform/sdk_manager.h"

#include <exception>
#include <string>
#include <type_traits>
#include <variant>

#include "app/app_facade.h"
#include "app/noti_const.h"
#include "app/world_owned.h"
#include "platform/native_bridge.h"
#include "platform/product_id.h"
#include "platform/progress_link.h"
#include "platform/sdk_names.h"
#include "progress/ad_state.h"
#include "progress/init_script.h"
#include "runtime/log/debug.h"
#include "runtime/time/clock.h"

using Tessera::ConsumeData;
using Tessera::SDKData;
using Tessera::SDKID;

namespace {

// Inclusive: a reward of 100000 is paid, one of 100001 is refused.
constexpr int32_t kLargestReward = 100000;

// Absent and empty text read the same here. The view points into the record's string and must not
// outlive it.
std::string_view TextOf(const std::optional<std::string>& text) {
  return text ? std::string_view(*text) : std::string_view();
}

// The cached flag an availability callback reports; null for any other id.
bool* AvailabilityFlag(int32_t id) {
  Tessera::AvailabilityCache& cache = Tessera::ADState::Availability();
  // Casting an unlisted number is well defined because SDKID has a fixed underlying type; such an
  // id ends in default.
  switch (static_cast<SDKID>(id)) {
    case SDKID::hasNative: return &cache.hasNative;
    case SDKID::hasBanner: return &cache.hasBanner;
    case SDKID::hasVideo: return &cache.hasVideo;
    case SDKID::hasInterstitialGift: return &cache.hasInterstitialGift;
    case SDKID::hasMore: return &cache.hasMore;
    case SDKID::hasOffer: return &cache.hasOffer;
    case SDKID::hasAllOffer: return &cache.hasAllOffer;
    default: return nullptr;
  }
}

}  // namespace

EventSlot<>& SDKManager::OnShowReceivedItems() { return OwnedByWorld<SDKManager, EventSlot<>>(); }

void SDKManager::Awake() { Tessera::ProgressPlatform::Install(&Tessera::ProgressLink()); }

void SDKManager::OnDestroy() {
  // Withdraws the link only while it is still the installed one, so a platform installed after
  // Awake stays in place.
  if (&Tessera::ProgressPlatform::Get() == &Tessera::ProgressLink()) Tessera::ProgressPlatform::Install(nullptr);
}

void SDKManager::CallSDK(SDKID id) { CallSDK(Tessera::MsgInfo(id)); }

void SDKManager::RequestPurchase(std::string_view productName) {
  // The id goes in twice: once to number the bridge call, once as the ID field inside the JSON.
  CallSDK(Tessera::MsgInfo(SDKID::buyCoinsRequest,
                           SDKData::ForText(SDKID::buyCoinsRequest, Tessera::ProductIdFor(productName))));
}

void SDKManager::CallSDK(const Tessera::MsgInfo& info) {
  try {
    Tessera::INativeBridge& bridge = Tessera::INativeBridge::Get();
    if (!info.hasData()) {
      bridge.BridgeCall(ToInt(info.id));
      return;
    }
    const std::string json = std::visit(
        [](const auto& record) -> std::string {
          // Requests without data have returned above, but visit must compile for each
          // alternative, and monostate has no ToJson.
          if constexpr (std::is_same_v<std::decay_t<decltype(record)>, std::monostate>) {
            return {};
          } else {
            // dump throws on text that is not valid UTF-8; the catch below then drops the request
            // with a warning.
            return record.ToJson().dump();
          }
        },
        info.data);
    bridge.BridgeCall(ToInt(info.id), json);
  } catch (const std::exception& e) {
    rt::Debug::LogWarning("SDKManager: request " + std::to_string(ToInt(info.id)) + " not sent: " + e.what());
  }
}

void SDKManager::OnSDKMessage(std::string_view jsonString) {
  rt::Debug::Log("jsonString:" + std::string(jsonString));
  std::string error;
  const std::optional<SDKData> parsed = SDKData::Parse(jsonString, error);
  if (!parsed) {
    rt::Debug::LogError("SDKManager: callback ignored, " + error);
    return;
  }
  const SDKData& data = *parsed;
  try {
    // Availability ids end in this block and do not reach the switch. A value such as 2 leaves the
    // flag as it was.
    if (bool* flag = AvailabilityFlag(data.ID)) {
      if (data.intValue == 0 || data.intValue == 1) {
        *flag = data.intValue == 1;
      } else {
        rt::Debug::LogWarning("SDKManager: availability " + std::to_string(data.intValue) + " ignored");
      }
      return;
    }
    switch (static_cast<SDKID>(data.ID)) {
      case SDKID::onTaskReward: OnTaskReward(data); break;
      case SDKID::onGiftInterstitialResp:
        facade().SendMessageCommand(NotiConst::INTERSTITIAL_GIFT_RESP, data);
        break;
      case SDKID::buyCoinsResult: HandleCoinsRequest(TextOf(data.stringValue), TextOf(data.stringValue2)); break;
      case SDKID::adjustZaruda: HandleAdjustZaruda(data); break;
      default:
        rt::Debug::LogWarning("SDKManager: callback " + std::to_string(data.ID) +
                              " is not one the game answers; ignored");
        break;
    }
  } catch (const std::exception& e) {
    rt::Debug::LogError("SDKManager: callback " + std::to_string(data.ID) + " failed: " + e.what());
  }
}

void SDKManager::OnTaskReward(const SDKData& data) {
  if (TextOf(data.stringValue) != Tessera::ADType::TYPE_VIDEO) {
    GrantReward(data);  // an offer-wall task
    return;
  }
  const std::string_view page = TextOf(data.stringValue2);
  if (page == Tessera::PageType::PAGE_FAIL) {
    facade().SendMessageCommand(NotiConst::VIDEO_RESP);
  } else if (page == Tessera::PageType::PAGE_MAIN) {
    // A refused amount stops here, so it neither counts as a watched video nor sends the useProp
    // record.
    if (!GrantReward(data)) return;
    Tessera::InitScript::AddTaskVideoWatchTimes(rt::Clock::Get().Now(), 1);
    facade().SendMessageCommand(NotiConst::TASK_CALLBACK_REFRESH);
    CallSDK(Tessera::MsgInfo(SDKID::useProp, ConsumeData("WATCH_VIDEO_FREE_COINS", 100, 1)));
  }
  // Other pages: the login-reward doubling is granted when its video is requested.
}

bool SDKManager::GrantReward(const SDKData& data) {
  // A reward never takes coins away, and none pays more than the store's largest pack many times
  // over: either is a fault of the sender.
  if (data.intValue < 0 || data.intValue > kLargestReward) {
    rt::Debug::LogError("SDKManager: reward of " + std::to_string(data.intValue) + " coins ignored");
    return false;
  }
  // Credited before anything is announced, so listeners that read the balance find the new one. An
  // amount of 0 passes the check and is still announced.
  Tessera::InitScript::AddCoinsCount(data.intValue);
  OnShowReceivedItems()();
  facade().SendMessageCommand(NotiConst::ON_TASK_REWARD, data);
  facade().SendMessageCommand(NotiConst::COINS_CHANGE);
  return true;
}
