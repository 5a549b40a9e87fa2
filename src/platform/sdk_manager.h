// The bridge manager, registered as "SDKManager" on "GameManager": sends numbered requests to the
// native layer (INativeBridge) and handles its callbacks, purchase fulfilment included.
//
// Requests go to the bridge installed at the moment they are sent, so a manager never holds a
// bridge that may have gone. While the manager exists, player progress (InitScript, PropManager,
// ADState, TaskAgent) reaches the native layer through it.
#pragma once

#include <cstdint>
#include <string_view>

#include "app/event_slot.h"
#include "app/manager.h"
#include "platform/msg_info.h"
#include "platform/sdk_data.h"
#include "platform/sdk_id.h"
#include "runtime/core/component.h"

class SDKManager final : public rt::ComponentOf<SDKManager, Manager> {
 public:
  // Opens the received-items screen (the reward toast) before a reward is announced with
  // "ON_TASK_REWARD". The screens module sets it; empty, no screen opens.
  static EventSlot<>& OnShowReceivedItems();

  // Sends a request: without data as BridgeCall(id), with data as BridgeCall(id, json). A failure
  // while serialising or sending is logged and goes no further.
  static void CallSDK(const Tessera::MsgInfo& info);
  static void CallSDK(Tessera::SDKID id);
  // Asks the store to sell a product of SKUID: buyCoinsRequest with the product id built from
  // the application identifier (product_id.h). The result comes back as buyCoinsResult.
  static void RequestPurchase(std::string_view productName);

  // Every callback of the native layer, on the main thread. Text that is not an SDKData record,
  // and any failure inside a handler, is logged as an error and otherwise ignored.
  void OnSDKMessage(std::string_view jsonString);

  // --- Purchase fulfilment ------------------------------------------------------------------------
  // A purchase result: the product name is the text after the last "." of skuid. Coin packs,
  // the ad removal and the offer packages are credited, in one transaction with the order id,
  // which is credited once however often the store delivers it; a purchase without a request
  // (restored, delayed) is credited all the same. Any other name is ignored with a log line.
  void HandleCoinsRequest(std::string_view skuid, std::string_view orderID);
  // An offer package bought: statistics, every product credited, the timed offer ended, ads
  // removed, the package marked as bought; then "REMOVE_ADS" and "BUY_HOTSALE_COMPLETE".
  // False (nothing done) for a package the catalogue does not have.
  bool HandleHotSaleBuy(std::string_view type);
  // A revenue report (Resp 1) goes to analytics as a payment and a product revenue.
  void HandleAdjustZaruda(const Tessera::SDKData& sdata);
  // Requests buyCoinsStatistics with a PayData, then counts one purchase.
  void buyCoinsStatistics(int32_t source, float payMoney, int32_t coinCount, std::string_view productId);
  // Adds to the coin balance (never below 0 nor past the 32-bit range) and sends "COINS_CHANGE".
  void AddCoins(int32_t count);
  // Adds to the money spent in total.
  void AddExtenditure(float value);
  // Removes ads through "REMOVE_ADS" unless they are removed already.
  void DoRemoveAD();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnTaskReward(const Tessera::SDKData& data);
  // Credits a reward's coins and announces it; false (and nothing done) for a negative amount.
  bool GrantReward(const Tessera::SDKData& data);
};
