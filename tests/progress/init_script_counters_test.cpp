/*
 * Checks how InitScript reads and changes its stored counters, flags, tick values and money when
 * the stored or added value is extreme or damaged. Tests plant raw values in the store under the
 * literal keys, call InitScript, and compare either its getter or the raw entry. Sums saturate at
 * the int32_t limit instead of wrapping, but the kinds of counter differ in how they treat
 * negative amounts and negative stored values, so a rule for one must not be carried over to
 * another.
 */
#include <limits>

#include "progress/init_script.h"
#include "progress_fixture.h"

namespace Tessera::testing {
namespace {

constexpr int32_t kMaxInt = std::numeric_limits<int32_t>::max();
constexpr int32_t kMinInt = std::numeric_limits<int32_t>::min();

class InitScriptCountersTest : public ProgressTest {};

TEST_F(InitScriptCountersTest, CoinsNeverGoBelowZeroNorWrap) {
  struct Case {
    int32_t stored;
    int32_t added;
    int32_t expected;
  };
  // The sum is clamped to the range from 0 to kMaxInt. A damaged balance takes part in it: -40 +
  // 10 = -30 becomes 0, not 10. The pairs with kMinInt and kMaxInt would overflow or come close to
  // it in 32-bit arithmetic.
  for (const Case c : {Case{300, -500, 0}, Case{300, -300, 0}, Case{300, 25, 325}, Case{kMaxInt - 10, 100, kMaxInt},
                       Case{0, kMinInt, 0}, Case{kMaxInt, kMinInt, 0}, Case{-40, 10, 0}}) {
    SCOPED_TRACE(::testing::Message() << c.stored << " + " << c.added);
    store().SetInt("/COINS/", c.stored);
    InitScript::AddCoinsCount(c.added);
    EXPECT_EQ(InitScript::GetCoinsCount(), c.expected);
  }
}

TEST_F(InitScriptCountersTest, BoosterCountsSaturateAndNonBoostersAreRefused) {
  InitScript::AddProp(PropType::CROSS, 4);
  EXPECT_EQ(store().GetInt("CROSScount"), 4);
  // 4 + kMaxInt does not fit into int32_t, so the count stops at kMaxInt.
  InitScript::AddProp(PropType::CROSS, kMaxInt);
  EXPECT_EQ(store().GetInt("CROSScount"), kMaxInt);

  rt::LogCapture log;
  InitScript::AddProp(PropType::NONE, 3);
  InitScript::AddProp(static_cast<PropType>(7), 3);
  EXPECT_EQ(log.Count(rt::LogLevel::Error), 2u);
  // The only key is the CROSS count from above, so the two refused types wrote nothing.
  EXPECT_EQ(store().Keys().size(), 1u);
}

// The counters that only grow: an amount ≤ 0 does nothing, a damaged negative value is replaced.
TEST_F(InitScriptCountersTest, PositiveCountersIgnoreNonPositiveAmounts) {
  struct Counter {
    // A plain function pointer is enough because the lambdas below capture nothing; the per-level
    // ones fix the level at 7 to match their keys.
    const char* key;
    void (*add)(int32_t);
  };
  const Counter counters[] = {
      {"/LAUNCH_TIME/", [](int32_t n) { InitScript::AddLaunchTime(n); }},
      {"/TOTAL_LEVEL_WIN_TIME_AFTER15/", [](int32_t n) { InitScript::AddTotalLevelWinTimeAfter15(n); }},
      {"/PER_LEVEL_WIN_TIME/7", [](int32_t n) { InitScript::AddPerLevelWinTime(7, n); }},
      {"/PER_LEVEL_FAILED_TIME/7", [](int32_t n) { InitScript::AddPerLevelFailedTime(7, n); }},
  };
  for (const Counter& counter : counters) {
    SCOPED_TRACE(counter.key);
    store().SetInt(counter.key, 4);
    counter.add(0);
    counter.add(-3);
    EXPECT_EQ(store().GetInt(counter.key), 4);
    counter.add(2);
    EXPECT_EQ(store().GetInt(counter.key), 6);
    // The damaged value is dropped before adding, so the result is 2 and not -9 + 2 = -7. The coin
    // balance behaves differently and keeps the negative value in its sum.
    store().SetInt(counter.key, -9);
    counter.add(2);
    EXPECT_EQ(store().GetInt(counter.key), 2);
    store().SetInt(counter.key, kMaxInt - 1);
    counter.add(5);
    EXPECT_EQ(store().GetInt(counter.key), kMaxInt);
  }
  // The loop leaves each counter at kMaxInt, so these lines check that the getters read the same
  // keys that were written.
  EXPECT_EQ(InitScript::GetLaunchTime(), kMaxInt);
  EXPECT_EQ(InitScript::GetTotalLevelWinTimeAfter15(), kMaxInt);
  EXPECT_EQ(InitScript::GetPerLevelWinTime(7), kMaxInt);
  EXPECT_EQ(InitScript::GetPerLevelFailedTime(7), kMaxInt);
}

TEST_F(InitScriptCountersTest, TotalsReadNegativeStoredValuesAsZero) {
  store().SetInt("/TOTAL_COINUSE/", -50);
  store().SetInt("/TOTAL_PAY_TIMES/", -2);
  EXPECT_EQ(InitScript::GetTotalCoinUse(), 0);
  EXPECT_EQ(InitScript::GetTotalPayTimes(), 0);
  // The addition also starts from zero: 30, not -50 + 30 = -20.
  InitScript::AddTotalCoinUse(30);
  EXPECT_EQ(InitScript::GetTotalCoinUse(), 30);
}

TEST_F(InitScriptCountersTest, ShowTimesAddOnlyNonNegativeAmounts) {
  const auto page = HotSaleShowTimeType::ON_ENTER_PAGE;
  InitScript::AddNewcomerPackageShowTimes(page, 2);
  // A negative amount is ignored instead of subtracted, so the count stays at 2.
  InitScript::AddNewcomerPackageShowTimes(page, -5);
  EXPECT_EQ(InitScript::GetNewcomerPackageShowTimes(page), 2);
  EXPECT_EQ(InitScript::GetNewcomerPackageShowTimes(HotSaleShowTimeType::ON_GAME_FAILED), 0);
}

TEST_F(InitScriptCountersTest, TicksAreDecimalTextAndUnreadableTextReadsAsZero) {
  struct Case {
    const char* stored;
    int64_t expected;
  };
  // The whole text must be one number that fits into int64_t. INT64_MAX is read exactly and one
  // more gives 0, while a leading space, trailing letters or a fraction make the entire text
  // unreadable instead of yielding the digits found.
  for (const Case c : {Case{"638457192000000000", 638457192000000000}, Case{"9223372036854775807", INT64_MAX},
                       Case{"9223372036854775808", 0}, Case{"abc", 0}, Case{"12abc", 0}, Case{"", 0},
                       Case{" 12", 0}, Case{"1.5", 0}}) {
    SCOPED_TRACE(c.stored);
    store().SetString("/TIME_LIMIT_HOTSALE_EXPIRE_TICKS/", c.stored);
    store().SetString("/NEXT_NEWCOMER_PACKAGE_SHOW_TICKS/ON_GAME_FAILED", c.stored);
    EXPECT_EQ(InitScript::GetTimeLimitHotSaleExpire(), c.expected);
    EXPECT_EQ(InitScript::GetNewcomerPackageShowTicks(HotSaleShowTimeType::ON_GAME_FAILED), c.expected);
  }
  store().SetInt("/TIME_LIMIT_HOTSALE_EXPIRE_TICKS/", 77);  // another type reads as absent
  EXPECT_EQ(InitScript::GetTimeLimitHotSaleExpire(), 0);
  EXPECT_EQ(InitScript::GetNewcomerPackageShowTicks(HotSaleShowTimeType::ON_ENTER_PAGE), 0);

  // A negative tick value is raised to zero on writing, so the text in the store is "0" and not
  // "-20".
  InitScript::SetNewcomerPackageShowTicks(HotSaleShowTimeType::ON_ENTER_PAGE, -20);
  EXPECT_EQ(store().GetString("/NEXT_NEWCOMER_PACKAGE_SHOW_TICKS/ON_ENTER_PAGE"), "0");
  InitScript::SetTimeLimitHotSaleExpire(INT64_MAX);
  EXPECT_EQ(InitScript::GetTimeLimitHotSaleExpire(), INT64_MAX);
}

// Flags compared with 1 treat any other stored value as not set.
TEST_F(InitScriptCountersTest, FlagsComparedWithOne) {
  store().SetInt("/REMOVE_ADS/", 2);
  store().SetInt("/LAUNCH_EVERYDAY/2024-03-12", 2);
  store().SetInt("/NEWCOMER_PACKAGE_BUYED/gift", -1);
  store().SetInt("/TOTAL_COINUSE/100", 3);
  EXPECT_FALSE(InitScript::GetRemoveAds());
  EXPECT_FALSE(InitScript::GetLaunchEveryDay("2024-03-12"));
  EXPECT_FALSE(InitScript::GetNewcomerPackageBuyed("gift"));
  EXPECT_FALSE(InitScript::GetTotalCoinUseXXX(100));
  InitScript::SetRemoveAds(true);
  EXPECT_TRUE(InitScript::GetRemoveAds());
  InitScript::SetRemoveAds(false);
  // Clearing the flag writes 0 and keeps the key; had the key been removed, the default -1 would
  // come back.
  EXPECT_EQ(store().GetInt("/REMOVE_ADS/", -1), 0);
}

TEST_F(InitScriptCountersTest, MoneyPaidAddsUpAndRefusesNonNumbers) {
  InitScript::AddExtenditure(4.99f);
  InitScript::AddExtenditure(0.99f);
  EXPECT_FLOAT_EQ(InitScript::GetTotalExtenditure(), 5.98f);
  rt::LogCapture log;
  // Adding NaN or infinity once would spoil the total for good, as no later finite payment could
  // bring it back to a number. Both are therefore refused, with one error each.
  InitScript::AddExtenditure(std::numeric_limits<float>::quiet_NaN());
  InitScript::AddExtenditure(std::numeric_limits<float>::infinity());
  EXPECT_EQ(log.Count(rt::LogLevel::Error), 2u);
  EXPECT_FLOAT_EQ(InitScript::GetTotalExtenditure(), 5.98f);
}

TEST_F(InitScriptCountersTest, LoginRewardStreakAndDailyVideos) {
  const rt::LocalDateTime today = kStart;
  const rt::LocalDateTime tomorrow = rt::Clock::AddDays(kStart, 1);
  // The reset sets the day to 1, not 0, so one step leads to day 2.
  InitScript::ResetContinueLoginRewardDays();
  InitScript::AddContinueLoginRewardDays();
  EXPECT_EQ(InitScript::GetContinueLoginRewardDays(), 2);

  InitScript::SetContinueLoginRewardGot(today, true);
  EXPECT_TRUE(InitScript::GetContinueLoginRewardGot(today));
  EXPECT_FALSE(InitScript::GetContinueLoginRewardGot(tomorrow));
  // Having received the reward and having advanced the streak are separate flags for the same
  // date; setting the first leaves the second unset.
  EXPECT_FALSE(InitScript::IsContinueLoginRewardLaunch(today));

  // The date counts, not the time of day.
  InitScript::AddTaskVideoWatchTimes({.year = 2024, .month = 3, .day = 12, .hour = 0}, 1);
  InitScript::AddTaskVideoWatchTimes({.year = 2024, .month = 3, .day = 12, .hour = 23, .minute = 59}, 1);
  EXPECT_EQ(InitScript::GetTaskVideoWatchTimes(today), 2);
  EXPECT_EQ(InitScript::GetTaskVideoWatchTimes(tomorrow), 0);
  InitScript::AddTaskVideoWatchTimes(today, kMaxInt);
  EXPECT_EQ(InitScript::GetTaskVideoWatchTimes(today), kMaxInt);
}

}  // namespace
}  // namespace Tessera::testing
