// Purchase fulfilment of the bridge manager: what each store product credits.
#include <nlohmann/json.hpp>

#include <optional>
#include <string>

#include "app/noti_const.h"
#include "platform/adjust.h"
#include "platform/pay_data.h"
#include "platform/product_id.h"
#include "platform/remove_ad_command.h"
#include "platform/sdk_manager.h"
#include "platform/sdk_names.h"
#include "platform/store_products.h"
#include "progress/fulfilled_orders.h"
#include "progress/hot_sale_helper.h"
#include "progress/init_script.h"
#include "runtime/log/debug.h"
#include "runtime/prefs/prefs_store.h"

using Tessera::CoinPack;
using Tessera::InitScript;
using Tessera::kRemoveAdsPrice;
using Tessera::SKUID;

namespace {

constexpr int32_t kRemoveAdsCoinCount = 200;  // what the statistics record counts for it
constexpr std::string_view kRemoveAdsProductID = "RemoveAD";
constexpr int32_t kStoreSource = 1;

// None marks a product that is not a booster. HandleHotSaleBuy deals with COIN before asking, and
// credits nothing for other types that give none.
std::optional<Tessera::PropType> BoosterOf(Tessera::ProductType type) {
  switch (type) {
    case Tessera::ProductType::HAMMER: return Tessera::PropType::HAMMER;
    case Tessera::ProductType::CROSS: return Tessera::PropType::CROSS;
    case Tessera::ProductType::COLORFUL: return Tessera::PropType::COLORFUL;
    default: return std::nullopt;
  }
}

}  // namespace

// Refusals come first, before anything is written: an unknown name, an overlong order id, an order
// already credited. What remains runs in one transaction, whose result tells whether the purchase
// was kept. For "com.example.game.pack" the name looked up is "pack".
void SDKManager::HandleCoinsRequest(std::string_view skuid, std::string_view orderID) {
  const std::string_view name = Tessera::ProductNameOf(skuid);
  const CoinPack* pack = Tessera::FindCoinPack(name);
  if (pack == nullptr && name != SKUID::RemoveAD && !Tessera::IsOfferPackage(name)) {
    rt::Debug::LogWarningf("SDKManager: purchase of an unknown product ignored: {}", nlohmann::json(skuid).dump());
    return;
  }
  if (orderID.size() > Tessera::FulfilledOrders::kLongestOrderId) {
    rt::Debug::LogWarningf("SDKManager: purchase of {} ignored: its order id is {} bytes long", name, orderID.size());
    return;
  }
  // A purchase without an order id cannot be told from a redelivery: it is credited each time.
  if (!orderID.empty() && Tessera::FulfilledOrders::Contains(orderID)) {
    rt::Debug::LogWarningf("SDKManager: order {} of {} was credited already; ignored", nlohmann::json(orderID).dump(),
                           name);
    return;
  }
  // The credit, its counters and the order id are kept together or not at all, even if the
  // game dies half-way.
  const bool stored = rt::Prefs::Get().RunInTransaction([&] {
    if (pack != nullptr) {
      if (pack->removesAds) DoRemoveAD();
      // The product id stays empty for coin packs; the record tells them apart by price and coin
      // count.
      buyCoinsStatistics(kStoreSource, pack->payMoney, pack->coins, "");
      AddCoins(pack->coins);
      AddExtenditure(pack->payMoney);
    } else if (name == SKUID::RemoveAD) {
      // The 200 coins appear in the statistics record alone; this branch credits none.
      buyCoinsStatistics(kStoreSource, kRemoveAdsPrice, kRemoveAdsCoinCount, kRemoveAdsProductID);
      AddExtenditure(kRemoveAdsPrice);
      // Does nothing when ads are removed already, while the completion message below is sent
      // either way.
      DoRemoveAD();
      facade().SendMessageCommand(NotiConst::BUY_REMOVE_COMPLETE);
    } else if (!HandleHotSaleBuy(name)) {
      // The name passed as an offer package but the catalogue has no entry for it. The order id is
      // not remembered, so a later delivery is not turned away as a duplicate.
      return false;
    }
    // The order id is remembered last, after the credit; if that fails, the whole purchase counts
    // as not stored.
    return orderID.empty() || Tessera::FulfilledOrders::Remember(orderID);
  });
  if (!stored) rt::Debug::LogErrorf("SDKManager: the purchase of {} could not be stored", name);
}

bool SDKManager::HandleHotSaleBuy(std::string_view type) {
  const Tessera::HotSaleData* package = Tessera::HotSaleHelper::GetHotSaleData(type);
  if (package == nullptr) return false;
  // Reports 0 coins even when the package contains some; the type identifies the purchase.
  buyCoinsStatistics(kStoreSource, package->discountedPrice, 0, type);
  // For a package of COIN 500 and HAMMER 3, AddCoins gets 500 and AddProp gets HAMMER with 3.
  for (const Tessera::ProductData& product : package->products) {
    if (product.type == Tessera::ProductType::COIN) {
      AddCoins(product.count);
    } else if (const auto booster = BoosterOf(product.type)) {
      InitScript::AddProp(*booster, product.count);
    }
  }
  InitScript::SetTimeLimitHotSaleExpire(0);
  // Once this is set, DoRemoveAD would return early, so the command further down has to be run
  // directly for the banner and icon to be hidden.
  InitScript::SetRemoveAds(true);
  AddExtenditure(package->discountedPrice);
  InitScript::SetNewcomerPackageBuyed(type, true);
  facade().SendMessageCommand(NotiConst::COINS_CHANGE);
  // Every package removes ads, announced even when they were removed already.
  RemoveADCommand::Run();
  facade().SendMessageCommand(NotiConst::BUY_HOTSALE_COMPLETE);
  return true;
}

void SDKManager::HandleAdjustZaruda(const Tessera::SDKData& sdata) {
  if (sdata.Resp != 1) return;
  const std::string_view orderId = sdata.stringValue2 ? std::string_view(*sdata.stringValue2) : std::string_view();
  const std::string_view productId = sdata.stringValue ? std::string_view(*sdata.stringValue) : std::string_view();
  Zaruda::Adjust::PayMoney(orderId, sdata.doubleValue);
  Zaruda::Adjust::iap(productId, orderId, sdata.doubleValue);
}

void SDKManager::buyCoinsStatistics(int32_t source, float payMoney, int32_t coinCount, std::string_view productId) {
  // The record's ID keeps its default of 43, the number of buyCoinsStatistics.
  CallSDK(Tessera::MsgInfo(Tessera::SDKID::buyCoinsStatistics,
                           Tessera::PayData{.productID = std::string(productId),
                                            .coinCount = coinCount,
                                            .source = source,
                                            .payMoney = payMoney}));
  // Counted even when the request could not be sent, since CallSDK logs such a failure and returns
  // normally.
  InitScript::AddTotalPayTimes(1);
}

void SDKManager::AddCoins(int32_t count) {
  InitScript::AddCoinsCount(count);
  // Sent on each call: a package with two coin products announces the change twice from here and
  // once more from HandleHotSaleBuy.
  facade().SendMessageCommand(NotiConst::COINS_CHANGE);
}

void SDKManager::AddExtenditure(float value) { InitScript::AddExtenditure(value); }

void SDKManager::DoRemoveAD() {
  if (InitScript::GetRemoveAds()) return;
  RemoveADCommand::Run();
}
