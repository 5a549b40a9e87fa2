// The login ladder's streak over calendar days: the first visit of a day climbs a rung after a day
// with a launch, drops back to rung 1 after a day without one, and later visits change nothing.
#include "progress/login_reward_streak.h"

#include "progress/init_script.h"
#include "progress_fixture.h"

namespace Tessera::testing {
namespace {

class LoginRewardStreakTest : public ProgressTest {
 protected:
  // Start-up on that day, then a visit to the map.
  void LaunchAndOpenMap(int dayOffset, int hour = 9) { LoginRewardStreak::Evaluate(LaunchOnDay(dayOffset, hour)); }
  static rt::LocalDateTime Day(int dayOffset) { return rt::Clock::AddDays(kStart, dayOffset); }
};

TEST_F(LoginRewardStreakTest, TheFirstVisitEverBeginsAtRungOneWithTheRewardOpen) {
  LaunchAndOpenMap(0);
  EXPECT_EQ(InitScript::GetContinueLoginRewardDays(), 1);
  EXPECT_TRUE(InitScript::IsContinueLoginRewardLaunch(Day(0)));
  EXPECT_TRUE(LoginRewardStreak::IsRewardOpen(Day(0)));
}

TEST_F(LoginRewardStreakTest, DaysInARowClimbAndVisitsOnTheSameDayDoNot) {
  LaunchAndOpenMap(0, 23);
  InitScript::SetContinueLoginRewardGot(Day(0), true);
  LaunchAndOpenMap(1, 0);
  EXPECT_EQ(InitScript::GetContinueLoginRewardDays(), 2);
  EXPECT_TRUE(LoginRewardStreak::IsRewardOpen(Day(1)));
  InitScript::SetContinueLoginRewardGot(Day(1), true);
  LaunchAndOpenMap(1, 18);
  EXPECT_EQ(InitScript::GetContinueLoginRewardDays(), 2);
  EXPECT_FALSE(LoginRewardStreak::IsRewardOpen(Day(1)));
}

TEST_F(LoginRewardStreakTest, ADayWithoutALaunchStartsAgainAtRungOne) {
  LaunchAndOpenMap(0);
  LaunchAndOpenMap(1);
  LaunchAndOpenMap(3);
  EXPECT_EQ(InitScript::GetContinueLoginRewardDays(), 1);
}

TEST_F(LoginRewardStreakTest, ALaunchWithoutAVisitToTheMapStillKeepsTheStreak) {
  LaunchAndOpenMap(0);
  clock().SetFixed(Day(1));
  RecordLaunch();  // the player started the game on day 2 but never opened the map
  LaunchAndOpenMap(2);
  EXPECT_EQ(InitScript::GetContinueLoginRewardDays(), 2);
}

}  // namespace
}  // namespace Tessera::testing
