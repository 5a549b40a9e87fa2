// Marketing events for the Adjust attribution service, which lives in the native layer. Every
// event is one adjustZaruda request (101) whose SDKData carries the event token in stringValue,
// Resp 1 for revenue, 2 for coins spent, 0 otherwise. Events go through the bridge manager's
// CallSDK and are dropped where there is no bridge manager or no native layer.
//
// The tokens are configuration of the attribution account: they must match the tokens registered
// there, six characters each.
#pragma once

#include <cstdint>
#include <string_view>

namespace Zaruda {

class Adjust {
 public:
  // Coins spent.
  static constexpr std::string_view coinuse_adjust = "cuse00";
  static constexpr std::string_view coinuse_100 = "cu0100";
  static constexpr std::string_view coinuse_300 = "cu0300";
  static constexpr std::string_view coinuse_500 = "cu0500";
  static constexpr std::string_view coinuse_1000 = "cu1000";
  static constexpr std::string_view coinuse_2000 = "cu2000";
  // Money paid and purchase count.
  static constexpr std::string_view money_pay = "mpay00";
  static constexpr std::string_view money_pay_times = "mptime";
  static constexpr std::string_view money_pay_1 = "mpay01";
  static constexpr std::string_view money_pay_2 = "mpay02";
  static constexpr std::string_view money_pay_3 = "mpay03";
  static constexpr std::string_view money_pay_4 = "mpay04";
  static constexpr std::string_view money_pay_5 = "mpay05";
  static constexpr std::string_view money_pay_6 = "mpay06";
  static constexpr std::string_view money_pay_7 = "mpay07";
  static constexpr std::string_view money_pay_8 = "mpay08";
  // Revenue per product, named after the product.
  static constexpr std::string_view coin100 = "pk0100";
  static constexpr std::string_view coin525 = "pk0525";
  static constexpr std::string_view coin1100 = "pk1100";
  static constexpr std::string_view coin2300 = "pk2300";
  static constexpr std::string_view coin6000 = "pk6000";
  static constexpr std::string_view coin12500 = "pk12k5";
  static constexpr std::string_view removeads = "pkrmad";
  static constexpr std::string_view gift = "pkgf01";
  static constexpr std::string_view gift2 = "pkgf02";
  static constexpr std::string_view gift3 = "pkgf03";
  static constexpr std::string_view gift4 = "pkgf04";
  // Buttons.
  static constexpr std::string_view button_buy_item = "btbuy0";
  static constexpr std::string_view button_task_video = "btvid0";
  static constexpr std::string_view button_task_offer_system = "btofr0";
  // Launches and login streak.
  static constexpr std::string_view run_times = "lnch00";
  static constexpr std::string_view run_2 = "lnch02";
  static constexpr std::string_view run_3 = "lnch03";
  static constexpr std::string_view run_4 = "lnch04";
  static constexpr std::string_view run_5 = "lnch05";
  static constexpr std::string_view run_6 = "lnch06";
  static constexpr std::string_view run_7 = "lnch07";
  static constexpr std::string_view run_8 = "lnch08";
  static constexpr std::string_view run_9 = "lnch09";
  static constexpr std::string_view run_10 = "lnch10";
  static constexpr std::string_view run_11 = "lnch11";
  static constexpr std::string_view run_12 = "lnch12";
  static constexpr std::string_view run_13 = "lnch13";
  static constexpr std::string_view run_14 = "lnch14";
  static constexpr std::string_view run_15 = "lnch15";
  // Level-start milestones.
  static constexpr std::string_view start_level_20 = "lv0020";
  static constexpr std::string_view start_level_50 = "lv0050";
  static constexpr std::string_view start_level_70 = "lv0070";
  static constexpr std::string_view start_level_90 = "lv0090";
  static constexpr std::string_view start_level_110 = "lv0110";
  static constexpr std::string_view start_level_130 = "lv0130";
  static constexpr std::string_view start_level_150 = "lv0150";
  static constexpr std::string_view start_level_170 = "lv0170";
  static constexpr std::string_view start_level_190 = "lv0190";
  // Pages.
  static constexpr std::string_view show_page_iap_1 = "pgiap1";
  static constexpr std::string_view show_page_iap_2 = "pgiap2";
  static constexpr std::string_view show_page_task_select_1 = "pgtsk1";
  static constexpr std::string_view daily_times = "dlyshw";
  static constexpr std::string_view daily_video = "dlyvid";

  // Every coin spending, with the amount spent (Resp 2, intValue = coins).
  static void CoinConsume(int32_t coins);
  // Total spending first reached 100, 300, 500, 1000, 2000.
  static void CoinConsumeMoreThan100();
  static void CoinConsumeMoreThan300();
  static void CoinConsumeMoreThan500();
  static void CoinConsumeMoreThan1000();
  static void CoinConsumeMoreThan2000();

  // A revenue report from the native layer (Resp 1, order id, amount).
  static void PayMoney(std::string_view orderid, double money);
  // The same report per product: the product's token when skuid, with every occurrence of the
  // configured package prefix removed, is one of the eleven product names; otherwise nothing.
  static void iap(std::string_view skuid, std::string_view orderId, double price);

  // Every fulfilled purchase; the argument is not sent.
  static void PayTimes(int32_t time);
  // Purchase count first reached 1 … 8.
  static void payTimesMoreThan1();
  static void payTimesMoreThan2();
  static void payTimesMoreThan3();
  static void payTimesMoreThan4();
  static void payTimesMoreThan5();
  static void payTimesMoreThan6();
  static void payTimesMoreThan7();
  static void payTimesMoreThan8();

  // Every application start.
  static void lauchTime();
  // Consecutive-day count first reached `day` (2 … 15); any other day sends nothing.
  static void continuousLoginXXX(int32_t day);
  // Level-start milestone `level` (20, 50, 70, 90, 110, 130, 150, 170, 190); any other sends nothing.
  static void startLevelXXX(int32_t level);

  // The doubled login reward is offered; its double button is pressed.
  static void ShowDaliyDoubleBounsPage();
  static void ClickDaliyDoubleBounsVideo();

  // "iap_page" (initiative: opened by the player, or for want of coins) and
  // "show_offer_select_page" (initiative only); other pages send nothing.
  static void ShowPage(std::string_view pageName, bool initiative);
  // "buy_item", "task_video", "task_offer_system"; other buttons send nothing.
  static void ButtonClick(std::string_view buttonName);
};

}  // namespace Zaruda
