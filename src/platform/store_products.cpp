/*
 * Looks products up by name, trying coin packs first, then the ad removal, then the offer
 * packages.
 */
#include "platform/store_products.h"

#include "progress/hot_sale_helper.h"

namespace Tessera {

const CoinPack* FindCoinPack(std::string_view name) {
  for (const CoinPack& pack : kCoinPacks) {
    if (pack.name == name) return &pack;
  }
  return nullptr;
}

bool IsOfferPackage(std::string_view name) {
  return name == SKUID::HotSale || name == SKUID::HotSale1 || name == SKUID::HotSale2 || name == SKUID::HotSale3;
}

std::optional<float> StorePrice(std::string_view productName) {
  if (const CoinPack* pack = FindCoinPack(productName)) return pack->payMoney;
  if (productName == SKUID::RemoveAD) return kRemoveAdsPrice;
  if (!IsOfferPackage(productName)) return std::nullopt;
  // The IsOfferPackage test above must stay ahead of this: GetHotSaleData returns null for a name
  // outside its catalogue.
  return HotSaleHelper::GetHotSaleData(productName)->discountedPrice;
}

}  // namespace Tessera
