// The store's coin packs and the ad removal: what each costs and credits. The purchase fulfilment
// credits them; the desktop stand-in of the store shows their prices on its test sheets.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/sdk_names.h"

namespace Tessera {

struct CoinPack {
  std::string_view name;
  bool removesAds;
  float payMoney;
  int32_t coins;
};

// Every pack but the cheapest also removes ads.
inline constexpr std::array<CoinPack, 6> kCoinPacks = {{
    {SKUID::coin100, false, 0.99f, 100},
    {SKUID::coin525, true, 4.99f, 525},
    {SKUID::coin1100, true, 9.99f, 1100},
    {SKUID::coin2300, true, 19.99f, 2300},
    {SKUID::coin6000, true, 49.99f, 6000},
    {SKUID::coin12500, true, 99.99f, 12500},
}};

inline constexpr float kRemoveAdsPrice = 1.99f;

// The coin pack of that product name, or null.
const CoinPack* FindCoinPack(std::string_view name);
// One of the four offer packages ("gift" … "gift4").
bool IsOfferPackage(std::string_view name);
// What the store charges for a product name of SKUID (a coin pack, the ad removal or an offer
// package at its discounted price); none for any other name.
std::optional<float> StorePrice(std::string_view productName);

}  // namespace Tessera
