// The stored format: each operation writes exactly its key, byte for byte, with the value type the
// players' stores already hold.
#include <functional>

#include "progress/init_script.h"
#include "progress/pref_keys.h"
#include "progress_fixture.h"

namespace Tessera::testing {
namespace {

// One row of the table: a single write and the only entry it may leave in an empty store.
struct KeyCase {
  const char* what;
  // A std::function and not a plain pointer, because the rows that need a date capture it.
  std::function<void()> write;
  std::string key;
  // Carries the type along with the value, so the text "42" and the number 42 are different
  // expectations.
  rt::PrefValue value;
};

class PrefKeysTest : public ProgressTest {};

TEST_F(PrefKeysTest, EveryOperationWritesItsOwnKey) {
  // The date parts of the keys below come from this moment, written as year, month and day without
  // the time.
  const rt::LocalDateTime day = kStart;  // "2024-03-12"
  // The literals spell out the stored format on purpose without using PrefKeys, so that a changed
  // key there shows up here. Changing one would leave existing players' values unread under the
  // old name. Flags and counts are integers, money is a float and tick values are decimal text.
  // Some keys have brackets and some have no slashes, and they must stay that way.
  const std::vector<KeyCase> cases = {
      {"coins", [] { InitScript::AddCoinsCount(5); }, "/COINS/", 5},
      {"booster", [] { InitScript::AddProp(PropType::COLORFUL, 2); }, "COLORFULcount", 2},
      {"first play", [] { InitScript::SetFirstPlay(); }, "/FIRST_PLAY/", 1},
      {"first rate", [] { InitScript::SetFirstShowRate(); }, "/FIRST_SHOW_RATE/", 1},
      {"rate at level", [] { InitScript::SetShowRate(12); }, "/SHOW_RATE/12", 1},
      {"ads removed", [] { InitScript::SetRemoveAds(true); }, "/REMOVE_ADS/", 1},
      {"launch day", [] { InitScript::SetLauchEveryDay("2024-03-12", true); }, "/LAUNCH_EVERYDAY/2024-03-12", 1},
      {"streak reset", [] { InitScript::ResetContinuousLogin(); }, "/CONTINUOUS_LOGIN/", 1},
      {"streak flag", [] { InitScript::SetContinuousLoginXXX(7, true); }, "/CONTINUOUS_LOGIN/7", 1},
      {"reward advanced", [day] { InitScript::SetContinueLoginRewardLaunch(day, true); },
       "[/IS_CONTINUOUS_LOGIN_REWARD_LAUNCH/][2024-03-12]", 1},
      {"reward got", [day] { InitScript::SetContinueLoginRewardGot(day, true); },
       "[/CONTINUOUS_LOGIN_REWARD_GOT/][2024-03-12]", 1},
      {"reward day", [] { InitScript::ResetContinueLoginRewardDays(); }, "[/CONTINUOUS_LOGIN_REWARD_DAYS/]", 1},
      {"videos", [day] { InitScript::AddTaskVideoWatchTimes(day, 1); }, "/TASK_VIDEO_TIMES/2024-03-12", 1},
      {"spending flag", [] { InitScript::SetTotalCoinUseXXX(300, true); }, "/TOTAL_COINUSE/300", 1},
      {"purchase flag", [] { InitScript::SetTotalPayTimesXXX(4, true); }, "/TOTAL_PAY_TIMES/4", 1},
      {"money", [] { InitScript::AddExtenditure(0.99f); }, "/TOTAL_EXPENDITURE/", 0.99f},
      {"launches", [] { InitScript::AddLaunchTime(1); }, "/LAUNCH_TIME/", 1},
      {"wins after 15", [] { InitScript::AddTotalLevelWinTimeAfter15(1); }, "/TOTAL_LEVEL_WIN_TIME_AFTER15/", 1},
      {"level wins", [] { InitScript::AddPerLevelWinTime(8, 1); }, "/PER_LEVEL_WIN_TIME/8", 1},
      {"level losses", [] { InitScript::AddPerLevelFailedTime(8, 1); }, "/PER_LEVEL_FAILED_TIME/8", 1},
      {"start milestone", [] { InitScript::SetStarLevelXXX(50, true); }, "/START_LEVEL/50", 1},
      {"success milestone", [] { InitScript::SetSuccLevelXXX(50, true); }, "/SUCC_LEVEL/50", 1},
      {"package bought", [] { InitScript::SetNewcomerPackageBuyed("gift3", true); },
       "/NEWCOMER_PACKAGE_BUYED/gift3", 1},
      {"shows", [] { InitScript::AddNewcomerPackageShowTimes(HotSaleShowTimeType::ON_GAME_FAILED, 1); },
       "/TOTAL_NEWCOMER_PACKAGE_SHOW_TIMES/ON_GAME_FAILED", 1},
      {"next batch", [] { InitScript::SetNewcomerPackageShowTicks(HotSaleShowTimeType::ON_ENTER_PAGE, 42); },
       "/NEXT_NEWCOMER_PACKAGE_SHOW_TICKS/ON_ENTER_PAGE", std::string("42")},
      {"offer expiry", [] { InitScript::SetTimeLimitHotSaleExpire(638457192000000000); },
       "/TIME_LIMIT_HOTSALE_EXPIRE_TICKS/", std::string("638457192000000000")},
      {"offer type", [] { InitScript::SetCurrentTimeLimitHotSaleType("gift4"); }, "CURRENT_TIME_LIMIT_HOTSALE_TYPE",
       std::string("gift4")},
  };
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Each row needs an empty store: a key left by an earlier row would break the count of one,
    // and an earlier value would change the sums of the adding operations.
    ASSERT_TRUE(store().DeleteAll());
    c.write();
    const std::vector<rt::PrefEntry> keys = store().Keys();
    // Requiring exactly one key also catches side writes. An operation that sets a milestone flag
    // as well, as AddTotalPayTimes(1) does, would not fit into this table. The check must be fatal
    // because keys[0] is read next.
    ASSERT_EQ(keys.size(), 1u);
    EXPECT_EQ(keys[0].key, c.key);
    EXPECT_EQ(keys[0].value, c.value);
  }
}

TEST_F(PrefKeysTest, OnlyBoostersHaveCountKeys) {
  EXPECT_EQ(PrefKeys::PropCount(PropType::HAMMER), "HAMMERcount");
  EXPECT_EQ(PrefKeys::PropCount(PropType::CROSS), "CROSScount");
  // NONE and a number outside the enum get an empty key instead of a made-up one such as
  // NONEcount.
  EXPECT_EQ(PrefKeys::PropCount(PropType::NONE), "");
  EXPECT_EQ(PrefKeys::PropCount(static_cast<PropType>(9)), "");
}

}  // namespace
}  // namespace Tessera::testing
