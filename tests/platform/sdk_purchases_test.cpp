// Purchase results as the store reports them (buyCoinsResult), read back from the requests, the
// hub and the store.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "platform_fixture.h"
#include "progress/fulfilled_orders.h"
#include "progress/init_script.h"
#include "progress/pref_keys.h"
#include "runtime/log/debug.h"
#include "support/failing_writes.h"
#include "support/temp_dir.h"

namespace platform_test {
namespace {

using Tessera::InitScript;
using Tessera::PropType;

// Builds the callback with id 40, the product in stringValue and the order in stringValue2. The
// arguments are spliced in without escaping, so they must not contain quotes or backslashes. A
// test that buys twice against the same store has to pass a second order id, because a repeated
// "order-7" counts as a redelivery.
std::string PurchaseResult(std::string_view productId, std::string_view orderId = "order-7") {
  return R"({"ID":40,"stringValue":")" + std::string(productId) + R"(","stringValue2":")" + std::string(orderId) +
         R"("})";
}

// Request ids in the order sent. The ad removal is 7, 5, 9: banner, native panel, icon hidden.
using Ids = std::vector<int32_t>;

class PurchaseTest : public PlatformTest {
 protected:
  // Returns the payload of the single statistics request. The count is checked with EXPECT because
  // ASSERT cannot be used in a function that returns a value; with no request the result is a null
  // JSON value, so the caller's comparison fails instead of indexing an empty list.
  nlohmann::json OnlyStatistics() const {
    const auto statistics = bridge.RequestsWithId(SDKID::buyCoinsStatistics);
    EXPECT_EQ(statistics.size(), 1u);
    return statistics.empty() ? nlohmann::json() : statistics[0].Payload();
  }
};

TEST_F(PurchaseTest, CoinPackWithADottedPrefixCreditsCoinsRemovesAdsAndRecordsTheSpending) {
  // The prefix may have several segments; the product is recognised by what follows the last dot,
  // and other tests pass the bare name.
  Deliver(PurchaseResult("com.example.tessera.coin525"));

  EXPECT_EQ(InitScript::GetCoinsCount(), 525);
  EXPECT_TRUE(InitScript::GetRemoveAds());
  EXPECT_FLOAT_EQ(InitScript::GetTotalExtenditure(), 4.99f);
  EXPECT_EQ(InitScript::GetTotalPayTimes(), 1);
  // A coin pack is reported by its coin count with an empty productID, whereas ad removal and
  // offer packages put a name there.
  EXPECT_EQ(OnlyStatistics(),
            nlohmann::json::parse(R"({"ID":43,"productID":"","coinCount":525,"source":1,"payMoney":4.99})"));
  // Ads go first, then the statistics with their analytics (purchase count and first purchase).
  EXPECT_EQ(bridge.RequestIds(), (Ids{7, 5, 9, 43, 101, 101}));
  // The second token follows the number of purchases: mpay01 here, mpay02 after the second
  // purchase in the ad removal test.
  EXPECT_EQ(Tokens(), (std::vector<std::string>{"mptime", "mpay01"}));
  EXPECT_EQ(journal.names, (std::vector<std::string>{"COINS_CHANGE"}));
  EXPECT_FALSE(AppFacade::Instance().HasCommand("REMOVE_ADS"));
}

TEST_F(PurchaseTest, EveryCoinPackCreditsItsCoinsAndPrice) {
  struct Row {
    const char* name;
    int32_t coins;
    float price;
    bool removesAds;
  };
  const Row rows[] = {{"coin100", 100, 0.99f, false},   {"coin525", 525, 4.99f, true},
                      {"coin1100", 1100, 9.99f, true},  {"coin2300", 2300, 19.99f, true},
                      {"coin6000", 6000, 49.99f, true}, {"coin12500", 12500, 99.99f, true}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Each row uses the default order id, so the store must be emptied or the second row would be
    // refused as a redelivery. It also sets coins, spending and the ad flag back to their starting
    // values.
    store().DeleteAll();
    // Without this OnlyStatistics would find the requests of earlier rows too.
    bridge.ClearRequests();
    Deliver(PurchaseResult(row.name));
    EXPECT_EQ(InitScript::GetCoinsCount(), row.coins);
    EXPECT_EQ(InitScript::GetRemoveAds(), row.removesAds);
    EXPECT_FLOAT_EQ(InitScript::GetTotalExtenditure(), row.price);
    const nlohmann::json statistics = OnlyStatistics();
    EXPECT_EQ(statistics["coinCount"], row.coins);
    EXPECT_FLOAT_EQ(statistics["payMoney"].get<float>(), row.price);
    EXPECT_EQ(statistics["productID"], "");
  }
}

TEST_F(PurchaseTest, CheapestCoinPackLeavesAdsOn) {
  Deliver(PurchaseResult("coin100"));
  EXPECT_EQ(InitScript::GetCoinsCount(), 100);
  EXPECT_FALSE(InitScript::GetRemoveAds());
  // The ids 7, 5 and 9 are absent, so no ad removal was sent to the native layer.
  EXPECT_EQ(bridge.RequestIds(), (Ids{43, 101, 101}));
}

TEST_F(PurchaseTest, AdRemovalBoughtTwiceRecordsBothButRemovesAdsOnce) {
  Deliver(PurchaseResult("com.example.removeads"));
  EXPECT_TRUE(InitScript::GetRemoveAds());
  // The statistics carry a coinCount of 200 for this product, but no coins are credited: the
  // balance checked below stays 0.
  EXPECT_EQ(OnlyStatistics(),
            nlohmann::json::parse(R"({"ID":43,"productID":"RemoveAD","coinCount":200,"source":1,"payMoney":1.99})"));
  // Here the statistics go out before the ads are removed, the reverse of the order for a coin
  // pack.
  EXPECT_EQ(bridge.RequestIds(), (Ids{43, 101, 101, 7, 5, 9}));
  EXPECT_EQ(InitScript::GetCoinsCount(), 0);

  bridge.ClearRequests();
  // A different order id makes this a second purchase. It is paid and counted, but 7, 5 and 9 are
  // not sent again.
  Deliver(PurchaseResult("com.example.removeads", "order-8"));
  EXPECT_EQ(bridge.RequestIds(), (Ids{43, 101, 101}));  // statistics, purchase count, second purchase
  EXPECT_EQ(Tokens(), (std::vector<std::string>{"mptime", "mpay02"}));
  // Two purchases at 1.99 each.
  EXPECT_FLOAT_EQ(InitScript::GetTotalExtenditure(), 3.98f);
  EXPECT_EQ(InitScript::GetTotalPayTimes(), 2);
  EXPECT_EQ(journal.names, (std::vector<std::string>{"BUY_REMOVE_COMPLETE", "BUY_REMOVE_COMPLETE"}));
}

// Stores deliver a purchase again after a restart or a lost acknowledgement: one order, one credit.
// Without an order id a purchase cannot be told from a redelivery, so each one is credited.
TEST_F(PurchaseTest, AnOrderDeliveredTwiceIsCreditedOnce) {
  Deliver(PurchaseResult("gift3", "GPA.1"));
  bridge.ClearRequests();
  // Clears what the first delivery announced, so that anything found later comes from the repeats.
  journal.names.clear();
  rt::LogCapture log;
  Deliver(PurchaseResult("gift3", "GPA.1"));
  // The same order with another product is refused as well: the order id alone decides.
  Deliver(PurchaseResult("coin100", "GPA.1"));
  EXPECT_EQ(log.Count(rt::LogLevel::Warning), 2u);
  EXPECT_EQ(InitScript::GetCoinsCount(), 2000);
  EXPECT_EQ(store().GetInt("HAMMERcount"), 3);
  EXPECT_EQ(InitScript::GetTotalPayTimes(), 1);
  EXPECT_TRUE(bridge.requests().empty());
  EXPECT_TRUE(journal.names.empty());

  Deliver(PurchaseResult("coin100", "GPA.2"));
  Deliver(R"({"ID":40,"stringValue":"coin100"})");
  Deliver(R"({"ID":40,"stringValue":"coin100"})");
  // 2000 from the package, 100 from order GPA.2, and 100 for each of the two deliveries without an
  // order id.
  EXPECT_EQ(InitScript::GetCoinsCount(), 2300);
}

TEST_F(PurchaseTest, AnOrderIdTooLongForAStoreIsRefused) {
  rt::LogCapture log;
  // One character over the limit. The purchase is refused before anything is written, so the store
  // stays empty.
  Deliver(PurchaseResult("coin100", std::string(Tessera::FulfilledOrders::kLongestOrderId + 1, 'x')));
  EXPECT_EQ(log.Count(rt::LogLevel::Warning), 1u);
  EXPECT_TRUE(store().Keys().empty());
}

// A purchase is stored whole or not at all: when a write fails half-way, the coins, counters and
// order id written before it are rolled back, so the redelivered order is credited in full later.
TEST_F(PurchaseTest, APurchaseThatCannotBeStoredWholeKeepsNothing) {
  // The directory is declared first so that it outlives the preferences file opened in it, and the
  // scope comes last so that it ends before that file object does.
  const rt::testing::TempDir dir;
  rt::PlayerPrefs file = rt::PlayerPrefs::Open(dir / "prefs.db");
  const rt::ScopedPrefs scope(file);
  {
    // The inner block limits the failing writes to the first delivery; they must have ended before
    // the order is delivered again.
    const rt::testing::FailingWrites full(dir / "prefs.db", "/FULFILLED_ORDER/%");  // the last write
    rt::LogCapture log;
    Deliver(PurchaseResult("coin525", "GPA.9"));
    EXPECT_TRUE(log.Contains("the purchase of coin525 could not be stored", rt::LogLevel::Error));
    // The message calls front(), which needs a non-empty list. That holds because the text after
    // << is evaluated only when the check fails.
    EXPECT_TRUE(file.Keys().empty()) << file.Keys().front().key;
  }
  // The same order id is accepted now, because its record was rolled back together with the coins.
  Deliver(PurchaseResult("coin525", "GPA.9"));
  EXPECT_EQ(InitScript::GetCoinsCount(), 525);
  EXPECT_TRUE(InitScript::GetRemoveAds());
  EXPECT_EQ(InitScript::GetTotalPayTimes(), 1);
}

TEST_F(PurchaseTest, UnknownProductsAreIgnored) {
  // In turn: a pack that does not exist, nothing after the last dot, an empty id, a wrong capital
  // letter and an unknown package. The callback after the loop has no product field at all.
  for (const char* id : {"coin99", "com.example.", "", "com.example.Coin525", "gift5"}) {
    Deliver(PurchaseResult(id));
  }
  Deliver(R"({"ID":40})");
  EXPECT_TRUE(bridge.requests().empty());
  EXPECT_TRUE(journal.names.empty());
  EXPECT_TRUE(store().Keys().empty());
}

TEST_F(PurchaseTest, CoinsSaturateInsteadOfWrapping) {
  // Leaves room for 100 more coins, so a credit of 12500 would overflow a 32-bit integer; the
  // balance has to stop at the maximum.
  store().SetInt(Tessera::PrefKeys::COINS, std::numeric_limits<int32_t>::max() - 100);
  Deliver(PurchaseResult("coin12500"));
  EXPECT_EQ(InitScript::GetCoinsCount(), std::numeric_limits<int32_t>::max());
}

TEST_F(PurchaseTest, OfferPackageCreditsEveryProductAndEndsTheTimedOffer) {
  // The offer has ten minutes left, so the zero found later comes from the purchase and not from
  // the time running out.
  InitScript::SetTimeLimitHotSaleExpire(rt::Clock::Get().NowTicks() + rt::Clock::kTicksPerSecond * 600);
  InitScript::AddProp(PropType::HAMMER, 1);
  Deliver(PurchaseResult("com.example.gift3"));  // 2000 coins, 3 hammers, 3 crosses; 9.99

  EXPECT_EQ(InitScript::GetCoinsCount(), 2000);
  // The one hammer already owned plus three from the package: props are added to the stock, not
  // set.
  EXPECT_EQ(store().GetInt("HAMMERcount"), 4);
  EXPECT_EQ(store().GetInt("CROSScount"), 3);
  EXPECT_EQ(store().GetInt("COLORFULcount"), 0);
  EXPECT_TRUE(InitScript::GetRemoveAds());
  EXPECT_EQ(InitScript::GetTimeLimitHotSaleExpire(), 0);
  EXPECT_EQ(store().GetString(Tessera::PrefKeys::TIME_LIMIT_HOTSALE_EXPIRE_TICKS), "0");
  EXPECT_TRUE(InitScript::GetNewcomerPackageBuyed("gift3"));
  EXPECT_FALSE(InitScript::GetNewcomerPackageBuyed("gift"));
  EXPECT_FLOAT_EQ(InitScript::GetTotalExtenditure(), 9.99f);
  EXPECT_EQ(OnlyStatistics(),
            nlohmann::json::parse(R"({"ID":43,"productID":"gift3","coinCount":0,"source":1,"payMoney":9.99})"));
  EXPECT_EQ(bridge.RequestIds(), (Ids{43, 101, 101, 7, 5, 9}));
  EXPECT_EQ(journal.names, (std::vector<std::string>{"COINS_CHANGE", "COINS_CHANGE", "BUY_HOTSALE_COMPLETE"}));
}

TEST_F(PurchaseTest, OfferPackageRemovesAdsAgainWhenTheyAreRemovedAlready) {
  // The exact id list below shows that this call sends nothing itself and that the package sends
  // 7, 5 and 9 although the flag is set already, unlike a repeated ad removal.
  InitScript::SetRemoveAds(true);
  Deliver(PurchaseResult("gift4"));  // 9000 coins, 5 crosses, 5 colourful; 29.99
  EXPECT_EQ(InitScript::GetCoinsCount(), 9000);
  EXPECT_EQ(store().GetInt("CROSScount"), 5);
  EXPECT_EQ(store().GetInt("COLORFULcount"), 5);
  EXPECT_FLOAT_EQ(InitScript::GetTotalExtenditure(), 29.99f);
  EXPECT_EQ(bridge.RequestIds(), (Ids{43, 101, 101, 7, 5, 9}));
  EXPECT_EQ(journal.names.back(), "BUY_HOTSALE_COMPLETE");
}

}  // namespace
}  // namespace platform_test
