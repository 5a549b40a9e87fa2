/*
 * Turns game events into token-carrying requests and hands them to SDKManager::CallSDK. The public
 * methods are thin: each picks a token, directly or by table lookup, and passes through Send, with
 * extra fields filled in for revenue and spent coins. Nothing is remembered between calls, so
 * milestones such as a first purchase must be detected by the caller, and calling twice sends
 * twice. Values missing from a lookup table end quietly without a request.
 */
#include "platform/adjust.h"

#include <array>
#include <string>
#include <utility>

#include "platform/msg_info.h"
#include "platform/platform_settings.h"
#include "platform/product_id.h"
#include "platform/sdk_manager.h"
#include "platform/sdk_names.h"

namespace Zaruda {
namespace {

using Tessera::SDKData;
using Tessera::SDKID;

// These go into Resp and tell the receiver which extra fields matter: an amount and order id for
// revenue, a coin count for spending. Plain events leave Resp untouched.
constexpr int32_t kRevenue = 1;
constexpr int32_t kCoinsSpent = 2;

SDKData Event(std::string_view token) { return SDKData::ForText(SDKID::adjustZaruda, token); }

// The record is taken by value and moved into the request, so callers can fill in a local one and
// give it up without a copy.
void Send(SDKData data) { SDKManager::CallSDK(Tessera::MsgInfo(SDKID::adjustZaruda, std::move(data))); }

void SendToken(std::string_view token) { Send(Event(token)); }

// The order id is copied into the record as a string, so the caller's view need not outlive the
// call.
void SendRevenue(std::string_view token, std::string_view orderId, double amount) {
  SDKData data = Event(token);
  data.Resp = kRevenue;
  data.doubleValue = amount;
  data.stringValue2 = std::string(orderId);
  Send(std::move(data));
}

// The token of a value from a table of (value, token) pairs; empty when the value is not there.
template <typename Key, size_t N>
std::string_view TokenOf(const std::array<std::pair<Key, std::string_view>, N>& table, const Key& key) {
  // A linear scan for an exact match, not a range: level 60 does not fall back to the entry for
  // 50. The returned view refers to the token's constant text, so it stays valid after the lookup.
  for (const auto& [value, token] : table) {
    if (value == key) return token;
  }
  return {};
}

// The array size is written out and must follow the rows: too many rows do not compile, while too
// few leave blank pairs at the end. The same holds for the two tables below.
constexpr std::array<std::pair<std::string_view, std::string_view>, 11> kProductTokens = {{
    {Tessera::SKUID::coin100, Adjust::coin100},
    {Tessera::SKUID::coin525, Adjust::coin525},
    {Tessera::SKUID::coin1100, Adjust::coin1100},
    {Tessera::SKUID::coin2300, Adjust::coin2300},
    {Tessera::SKUID::coin6000, Adjust::coin6000},
    {Tessera::SKUID::coin12500, Adjust::coin12500},
    {Tessera::SKUID::RemoveAD, Adjust::removeads},
    {Tessera::SKUID::HotSale, Adjust::gift},
    {Tessera::SKUID::HotSale1, Adjust::gift2},
    {Tessera::SKUID::HotSale2, Adjust::gift3},
    {Tessera::SKUID::HotSale3, Adjust::gift4},
}};

constexpr std::array<std::pair<int32_t, std::string_view>, 14> kLoginTokens = {{
    {2, Adjust::run_2},
    {3, Adjust::run_3},
    {4, Adjust::run_4},
    {5, Adjust::run_5},
    {6, Adjust::run_6},
    {7, Adjust::run_7},
    {8, Adjust::run_8},
    {9, Adjust::run_9},
    {10, Adjust::run_10},
    {11, Adjust::run_11},
    {12, Adjust::run_12},
    {13, Adjust::run_13},
    {14, Adjust::run_14},
    {15, Adjust::run_15},
}};

constexpr std::array<std::pair<int32_t, std::string_view>, 9> kStartLevelTokens = {{
    {20, Adjust::start_level_20},
    {50, Adjust::start_level_50},
    {70, Adjust::start_level_70},
    {90, Adjust::start_level_90},
    {110, Adjust::start_level_110},
    {130, Adjust::start_level_130},
    {150, Adjust::start_level_150},
    {170, Adjust::start_level_170},
    {190, Adjust::start_level_190},
}};

// An empty token is how TokenOf says "not in the table": login day 16 or start level 60 stops
// here, while day 7 sends run_7.
void SendIfKnown(std::string_view token) {
  if (!token.empty()) SendToken(token);
}

}  // namespace

// Reports a single spending: 150 coins give one request with intValue 150. The threshold events
// below are separate calls and are not triggered from here.
void Adjust::CoinConsume(int32_t coins) {
  SDKData data = Event(coinuse_adjust);
  data.Resp = kCoinsSpent;
  data.intValue = coins;
  Send(std::move(data));
}
void Adjust::CoinConsumeMoreThan100() { SendToken(coinuse_100); }
void Adjust::CoinConsumeMoreThan300() { SendToken(coinuse_300); }
void Adjust::CoinConsumeMoreThan500() { SendToken(coinuse_500); }
void Adjust::CoinConsumeMoreThan1000() { SendToken(coinuse_1000); }
void Adjust::CoinConsumeMoreThan2000() { SendToken(coinuse_2000); }

void Adjust::PayMoney(std::string_view orderid, double money) { SendRevenue(money_pay, orderid, money); }

void Adjust::iap(std::string_view skuid, std::string_view orderId, double price) {
  // The stripped name is a local string that the lookup only views, so it must stay alive until
  // the lookup is done. Converting it to string_view explicitly is needed because the template
  // deduces Key from both arguments and they must agree. An id made of the prefix and the coin525
  // name sends that product's token.
  const std::string name = Tessera::RemoveEvery(skuid, Tessera::PlatformSettings::Get().attributionProductPrefix);
  const std::string_view token = TokenOf(kProductTokens, std::string_view(name));
  if (!token.empty()) SendRevenue(token, orderId, price);
}

void Adjust::PayTimes(int32_t) { SendToken(money_pay_times); }
void Adjust::payTimesMoreThan1() { SendToken(money_pay_1); }
void Adjust::payTimesMoreThan2() { SendToken(money_pay_2); }
void Adjust::payTimesMoreThan3() { SendToken(money_pay_3); }
void Adjust::payTimesMoreThan4() { SendToken(money_pay_4); }
void Adjust::payTimesMoreThan5() { SendToken(money_pay_5); }
void Adjust::payTimesMoreThan6() { SendToken(money_pay_6); }
void Adjust::payTimesMoreThan7() { SendToken(money_pay_7); }
void Adjust::payTimesMoreThan8() { SendToken(money_pay_8); }

void Adjust::lauchTime() { SendToken(run_times); }
void Adjust::continuousLoginXXX(int32_t day) { SendIfKnown(TokenOf(kLoginTokens, day)); }
void Adjust::startLevelXXX(int32_t level) { SendIfKnown(TokenOf(kStartLevelTokens, level)); }

void Adjust::ShowDaliyDoubleBounsPage() { SendToken(daily_times); }
void Adjust::ClickDaliyDoubleBounsVideo() { SendToken(daily_video); }

// The shop page is reported both ways, with a token telling who opened it; the offer page counts
// only on the player's initiative, so an automatic opening sends nothing.
void Adjust::ShowPage(std::string_view pageName, bool initiative) {
  if (pageName == "iap_page") {
    SendToken(initiative ? show_page_iap_1 : show_page_iap_2);
  } else if (pageName == "show_offer_select_page" && initiative) {
    SendToken(show_page_task_select_1);
  }
}

void Adjust::ButtonClick(std::string_view buttonName) {
  if (buttonName == "buy_item") {
    SendToken(button_buy_item);
  } else if (buttonName == "task_video") {
    SendToken(button_task_video);
  } else if (buttonName == "task_offer_system") {
    SendToken(button_task_offer_system);
  }
}

}  // namespace Zaruda
