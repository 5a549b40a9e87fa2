/*
 * Checks what each Adjust call hands to the native bridge. The tests call the static functions
 * directly, and the fixture's recording bridge keeps the requests in order, with no frame step
 * needed. Some tests compare the whole JSON text, others use Tokens() to compare just the
 * stringValue of each request. Since the recorder accumulates, a test that makes several separate
 * checks clears it between them. The expected tokens are written out as literals, so changing one
 * in the game means changing it here as well.
 */
#include "platform/adjust.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/platform_settings.h"
#include "platform_fixture.h"

namespace platform_test {
namespace {

using Zaruda::Adjust;
using TokenList = std::vector<std::string>;

using AdjustTest = PlatformTest;

TEST_F(AdjustTest, EveryPlainEventSendsItsTokenThroughTheBridge) {
  struct Row {
    std::function<void()> send;
    const char* token;
  };
  // PayTimes takes an argument and so needs a lambda. Its 5 does not travel: the expected request
  // is the plain one, with intValue 0.
  const Row rows[] = {
      {Adjust::CoinConsumeMoreThan100, "cu0100"},  {Adjust::CoinConsumeMoreThan300, "cu0300"},
      {Adjust::CoinConsumeMoreThan500, "cu0500"},  {Adjust::CoinConsumeMoreThan1000, "cu1000"},
      {Adjust::CoinConsumeMoreThan2000, "cu2000"}, {[] { Adjust::PayTimes(5); }, "mptime"},
      {Adjust::payTimesMoreThan1, "mpay01"},       {Adjust::payTimesMoreThan2, "mpay02"},
      {Adjust::payTimesMoreThan3, "mpay03"},       {Adjust::payTimesMoreThan4, "mpay04"},
      {Adjust::payTimesMoreThan5, "mpay05"},       {Adjust::payTimesMoreThan6, "mpay06"},
      {Adjust::payTimesMoreThan7, "mpay07"},       {Adjust::payTimesMoreThan8, "mpay08"},
      {Adjust::lauchTime, "lnch00"},               {Adjust::ShowDaliyDoubleBounsPage, "dlyshw"},
      {Adjust::ClickDaliyDoubleBounsVideo, "dlyvid"},
  };
  for (const Row& row : rows) {
    bridge.ClearRequests();
    row.send();
    // ASSERT, because the next lines index the first request.
    ASSERT_EQ(bridge.requests().size(), 1u) << row.token;
    EXPECT_EQ(bridge.requests()[0].id, 101);
    // Compared as text, so key order, the 0.0 and the null all count. Plain events carry Resp 0
    // and no amounts.
    EXPECT_EQ(*bridge.requests()[0].json, std::string(R"({"ID":101,"Resp":0,"intValue":0,"doubleValue":0.0,)") +
                                              R"("stringValue":")" + row.token + R"(","stringValue2":null})");
  }
}

TEST_F(AdjustTest, CoinSpendingCarriesTheAmount) {
  Adjust::CoinConsume(90);
  ASSERT_EQ(bridge.requests().size(), 1u);
  // A request with an amount differs from a plain one in two places: Resp is 2 and intValue holds
  // the 90.
  EXPECT_EQ(*bridge.requests()[0].json,
            R"({"ID":101,"Resp":2,"intValue":90,"doubleValue":0.0,"stringValue":"cuse00","stringValue2":null})");
}

TEST_F(AdjustTest, StreakAndLevelMilestonesSendOnlyKnownValues) {
  // Runs past both ends of the known range: 17 calls yield 14 tokens, and the remaining days send
  // nothing.
  for (int32_t day = 0; day <= 16; ++day) Adjust::continuousLoginXXX(day);
  EXPECT_EQ(Tokens(), (TokenList{"lnch02", "lnch03", "lnch04", "lnch05", "lnch06", "lnch07", "lnch08", "lnch09",
                               "lnch10", "lnch11", "lnch12", "lnch13", "lnch14", "lnch15"}));
  bridge.ClearRequests();
  // 201 calls yield nine tokens. The milestones are not evenly spaced: 20 to 50 is a step of 30,
  // the later ones are 20 apart.
  for (int32_t level = 0; level <= 200; ++level) Adjust::startLevelXXX(level);
  EXPECT_EQ(Tokens(), (TokenList{"lv0020", "lv0050", "lv0070", "lv0090", "lv0110", "lv0130", "lv0150", "lv0170",
                               "lv0190"}));
}

TEST_F(AdjustTest, ProductRevenueUsesTheTokenOfTheNameWithoutThePackagePrefix) {
  struct Row {
    const char* skuid;
    const char* token;  // "" when nothing is sent
  };
  // Tokens are not built from the name, as coin12500 giving pk12k5 shows. The prefix is optional,
  // since a bare gift4 works, and a doubled prefix is removed completely. A foreign prefix stays
  // in the name, which then matches no product, and an unknown product such as gift5 is dropped
  // silently.
  const Row rows[] = {
      {"com.wobblehive.pipspopper.coin100", "pk0100"},
      {"com.wobblehive.pipspopper.coin525", "pk0525"},
      {"com.wobblehive.pipspopper.coin1100", "pk1100"},
      {"com.wobblehive.pipspopper.coin2300", "pk2300"},
      {"com.wobblehive.pipspopper.coin6000", "pk6000"},
      {"com.wobblehive.pipspopper.coin12500", "pk12k5"},
      {"com.wobblehive.pipspopper.removeads", "pkrmad"},
      {"com.wobblehive.pipspopper.gift", "pkgf01"},
      {"com.wobblehive.pipspopper.gift2", "pkgf02"},
      {"com.wobblehive.pipspopper.gift3", "pkgf03"},
      {"gift4", "pkgf04"},
      {"com.wobblehive.pipspopper.com.wobblehive.pipspopper.gift4", "pkgf04"},
      {"com.example.gift4", ""},
      {"com.wobblehive.pipspopper.gift5", ""},
      {"", ""},
  };
  for (const Row& row : rows) {
    bridge.ClearRequests();
    Adjust::iap(row.skuid, "GPA.9", 2.5);
    if (*row.token == '\0') {
      EXPECT_TRUE(bridge.requests().empty()) << row.skuid;
      // Goes on to the next row; falling through would fail the size check below.
      continue;
    }
    ASSERT_EQ(bridge.requests().size(), 1u) << row.skuid;
    // Revenue uses Resp 1, with the price in doubleValue and the order id in stringValue2.
    EXPECT_EQ(*bridge.requests()[0].json, std::string(R"({"ID":101,"Resp":1,"intValue":0,"doubleValue":2.5,)") +
                                              R"("stringValue":")" + row.token + R"(","stringValue2":"GPA.9"})");
  }
}

TEST_F(AdjustTest, ThePackagePrefixComesFromTheSettings) {
  Tessera::PlatformSettings other;
  other.attributionProductPrefix = "com.example.";
  // Has to stay in scope for both calls. With the prefix replaced, the first name shortens to
  // coin525 and is sent, while the second keeps its full name and is not, leaving one token.
  Tessera::ScopedPlatformSettings settings(other);
  Adjust::iap("com.example.coin525", "o", 4.99);
  Adjust::iap("com.wobblehive.pipspopper.coin525", "o", 4.99);
  EXPECT_EQ(Tokens(), (TokenList{"pk0525"}));
}

TEST_F(AdjustTest, PaymentCarriesOrderAndAmount) {
  // Has the same shape as product revenue, but the token is fixed because no product name is
  // passed.
  Adjust::PayMoney("GPA.3", 0.99);
  ASSERT_EQ(bridge.requests().size(), 1u);
  EXPECT_EQ(*bridge.requests()[0].json,
            R"({"ID":101,"Resp":1,"intValue":0,"doubleValue":0.99,"stringValue":"mpay00","stringValue2":"GPA.3"})");
}

TEST_F(AdjustTest, PagesAndButtonsMapToTheirTokens) {
  Adjust::ShowPage("iap_page", true);
  Adjust::ShowPage("iap_page", false);
  Adjust::ShowPage("show_offer_select_page", true);
  Adjust::ShowPage("show_offer_select_page", false);
  Adjust::ShowPage("shop", true);
  Adjust::ButtonClick("buy_item");
  Adjust::ButtonClick("task_video");
  Adjust::ButtonClick("task_offer_system");
  Adjust::ButtonClick("close");
  // Nine calls, six tokens. The page iap_page sends one for each value of the flag,
  // show_offer_select_page sends one for its two calls, and the names shop and close send nothing.
  EXPECT_EQ(Tokens(), (TokenList{"pgiap1", "pgiap2", "pgtsk1", "btbuy0", "btvid0", "btofr0"}));
}

}  // namespace
}  // namespace platform_test
