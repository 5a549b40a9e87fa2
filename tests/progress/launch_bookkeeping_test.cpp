/*
 * Checks what a game start records: the launch count, the streak of days in a row and the messages
 * sent. LaunchOnDay starts the game on a day counted from a fixed first one, so a test is a series
 * of such calls followed by checks.
 */
#include "progress/launch_bookkeeping.h"

#include "progress/init_script.h"
#include "progress_fixture.h"

namespace Tessera::testing {
namespace {

using LaunchBookkeepingTest = ProgressTest;

TEST_F(LaunchBookkeepingTest, TheFirstStartEverBeginsTheStreak) {
  LaunchOnDay(0);
  EXPECT_EQ(InitScript::GetLaunchTime(), 1);
  EXPECT_EQ(InitScript::GetContinuousLogin(), 1);
  EXPECT_TRUE(InitScript::GetLaunchEveryDay("2024-03-12"));
  EXPECT_EQ(TakeSent(), std::vector<std::string>{"Launch"});
}

TEST_F(LaunchBookkeepingTest, ConsecutiveDaysExtendTheStreak) {
  // Only an hour or so lies between these two starts, yet the streak grows: calendar days count,
  // not periods of 24 hours.
  LaunchOnDay(0, 23);
  LaunchOnDay(1, 0);
  EXPECT_EQ(InitScript::GetContinuousLogin(), 2);
  EXPECT_EQ(TakeSent(), (std::vector<std::string>{"Launch", "Launch", "ContinuousLoginMilestone 2"}));
  LaunchOnDay(2);
  EXPECT_EQ(InitScript::GetContinuousLogin(), 3);
}

TEST_F(LaunchBookkeepingTest, ASkippedDayStartsTheStreakAgain) {
  LaunchOnDay(0);
  LaunchOnDay(1);
  // Day 2 has no start, so the streak falls back to 1 while the launch count still reaches 3.
  LaunchOnDay(3);
  EXPECT_EQ(InitScript::GetContinuousLogin(), 1);
  EXPECT_EQ(InitScript::GetLaunchTime(), 3);
}

TEST_F(LaunchBookkeepingTest, TwoStartsOnOneDayCountOnlyTheLaunch) {
  LaunchOnDay(0);
  LaunchOnDay(1, 8);
  // Taken after the first start of the day, so the comparison covers the second start alone.
  const std::vector<rt::PrefEntry> before = store().Keys();
  LaunchOnDay(1, 20);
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
