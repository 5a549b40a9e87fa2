/*
 * Checks what one start of the game records: the launch count, the flag for the day and the streak
 * of consecutive days. Each test moves the fixed clock to a chosen day and calls RecordLaunch, so
 * the result depends on the starts made earlier in the same test.
 */
#include "progress/launch_bookkeeping.h"

#include "progress/init_script.h"
#include "progress_fixture.h"

namespace Tessera::testing {
namespace {

class LaunchBookkeepingTest : public ProgressTest {
 protected:
  void StartOnDay(int dayOffset, int hour = 9) {
    rt::LocalDateTime moment = rt::Clock::AddDays(kStart, dayOffset);
    moment.hour = hour;
    // The clock must be set before RecordLaunch, which takes the day from it.
    clock().SetFixed(moment);
    RecordLaunch();
  }
};

TEST_F(LaunchBookkeepingTest, TheFirstStartEverBeginsTheStreak) {
  StartOnDay(0);
  EXPECT_EQ(InitScript::GetLaunchTime(), 1);
  EXPECT_EQ(InitScript::GetContinuousLogin(), 1);
  EXPECT_TRUE(InitScript::GetLaunchEveryDay("2024-03-12"));
  EXPECT_EQ(TakeSent(), std::vector<std::string>{"Launch"});
}

TEST_F(LaunchBookkeepingTest, ConsecutiveDaysExtendTheStreak) {
  // 23:00 and 0:00 are one hour apart but on different dates, which is enough to extend the
  // streak.
  StartOnDay(0, 23);
  StartOnDay(1, 0);
  EXPECT_EQ(InitScript::GetContinuousLogin(), 2);
  EXPECT_EQ(TakeSent(), (std::vector<std::string>{"Launch", "Launch", "ContinuousLoginMilestone 2"}));
  StartOnDay(2);
  EXPECT_EQ(InitScript::GetContinuousLogin(), 3);
}

TEST_F(LaunchBookkeepingTest, ASkippedDayStartsTheStreakAgain) {
  StartOnDay(0);
  StartOnDay(1);
  // Day 2 has no start, so the streak falls from 2 back to 1 while the launch count goes on to 3.
  StartOnDay(3);
  EXPECT_EQ(InitScript::GetContinuousLogin(), 1);
  EXPECT_EQ(InitScript::GetLaunchTime(), 3);
}

TEST_F(LaunchBookkeepingTest, TwoStartsOnOneDayCountOnlyTheLaunch) {
  StartOnDay(0);
  StartOnDay(1, 8);
  const std::vector<rt::PrefEntry> before = store().Keys();
  StartOnDay(1, 20);
  EXPECT_EQ(InitScript::GetLaunchTime(), 3);
  EXPECT_EQ(InitScript::GetContinuousLogin(), 2);
  // Nothing but the launch count changed.
  std::vector<rt::PrefEntry> after = store().Keys();
  ASSERT_EQ(after.size(), before.size());
  for (size_t i = 0; i < after.size(); ++i) {
    if (after[i].key == "/LAUNCH_TIME/") continue;
    EXPECT_EQ(after[i].key, before[i].key);
    EXPECT_EQ(after[i].value, before[i].value) << after[i].key;
  }
}

}  // namespace
}  // namespace Tessera::testing
