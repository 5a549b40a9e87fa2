/*
 * Moves the login streak on at most once per date; the day's mark, the launch-day flags and the
 * count are all reached through InitScript.
 */
#include "progress/login_reward_streak.h"

#include "app/util.h"
#include "progress/init_script.h"

namespace Tessera::LoginRewardStreak {

void Evaluate(const rt::LocalDateTime& now) {
  if (InitScript::IsContinueLoginRewardLaunch(now)) return;
  InitScript::SetContinueLoginRewardLaunch(now, true);
  // AddDays steps over month ends, so on 1 May this looks up 30 April.
  if (InitScript::GetLaunchEveryDay(Util::DateToString(rt::Clock::AddDays(now, -1)))) {
    InitScript::AddContinueLoginRewardDays();
  } else {
    InitScript::ResetContinueLoginRewardDays();
  }
}

bool IsRewardOpen(const rt::LocalDateTime& now) { return !InitScript::GetContinueLoginRewardGot(now); }

}  // namespace Tessera::LoginRewardStreak
