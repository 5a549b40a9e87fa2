// The numbering of the native layer's protocol: requests the game sends (→) and callbacks it
// handles (←). Ids without an arrow are reserved: never sent and not handled. The numbers are a
// contract with the native layer and never change.
#pragma once

#include <cstdint>

namespace Tessera {

enum class SDKID : int32_t {
  showInterstitialGift = 1,     // →
  showHomeInterstitial = 2,     // →
  showVideo = 3,                // → SDKData, stringValue = page
  showNative = 4,
  hideNative = 5,               // →
  showBanner = 6,               // →
  hideBanner = 7,               // →
  showExit = 8,
  hideIcon = 9,                 // →
  showIcon = 10,
  showOffer = 11,               // →
  showMore = 12,                // →
  showTask = 13,
  showPauseInterstitial = 14,
  showWinInterstitial = 15,
  showFailedInterstitial = 16,
  showWinNative = 17,           // →
  showPauseNative = 18,         // →
  showFaildNative = 19,         // →
  onTaskReward = 20,            // ← SDKData: a video or offer-wall reward
  onGiftInterstitialResp = 21,  // ← SDKData
  onVedioResp = 22,
  setLevel = 23,                // → SDKData, intValue = level
  hasNative = 24,               // ← SDKData, intValue 1/0
  hasBanner = 25,               // ←
  hasVideo = 26,                // ←
  hasInterstitialGift = 27,     // ←
  startLevel = 28,              // → SDKData, intValue = level
  failLevel = 29,               // →
  finishLevel = 30,             // →
  hasMore = 31,                 // ←
  hasOffer = 32,                // ←
  onExit = 33,                  // →
  useProp = 34,                 // → ConsumeData
  buyProp = 35,                 // → ConsumeData
  bounesCoins = 36,
  showMarket = 37,              // →
  showGoogleLeaderboard = 38,   // →
  buyCoinsRequest = 39,         // → SDKData, stringValue = product id
  buyCoinsResult = 40,          // ← SDKData, stringValue = product id, stringValue2 = order id
  submitHightLevelScore = 41,   // → SDKData, intValue = level
  hideHomeInterstitial = 42,
  buyCoinsStatistics = 43,      // → PayData
  IOSIAPRestore = 44,           // → SDKData, stringValue "all"
  adjustZaruda = 101,           // → analytics event; ← revenue report
  hasAllOffer = 200,            // ←
  hasAppOffer = 201,
  hasWebOffer = 202,
  hasReadOffer = 203,
  hasShopOffer = 204,
  hasShareOffer = 205,
  hasFollowOffer = 206,
  showAllOffer = 210,           // → SDKData, intValue 0, stringValue "shop" or "offer"
};

constexpr int32_t ToInt(SDKID id) { return static_cast<int32_t>(id); }

}  // namespace Tessera
