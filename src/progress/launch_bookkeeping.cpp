/*
 * Counts a start through InitScript, then compares today's and yesterday's launch marks to extend
 * or restart the streak.
 */
#include "progress/launch_bookkeeping.h"

#include "app/util.h"
#include "progress/init_script.h"
#include "runtime/time/clock.h"

namespace Tessera {

void RecordLaunch() {
  // Counted before the date check, so further starts on the same day still raise the count.
  InitScript::AddLaunchTime(1);
  const rt::LocalDateTime now = rt::Clock::Get().Now();
  const std::string today = Util::DateToString(now);
  const std::string yesterday = Util::DateToString(rt::Clock::AddDays(now, -1));
  if (InitScript::GetLaunchEveryDay(today)) return;
  InitScript::SetLauchEveryDay(today, true);
  if (InitScript::GetLaunchEveryDay(yesterday)) {
    InitScript::AddContinuousLogin(1);
  } else {
    InitScript::ResetContinuousLogin();
  }
}

}  // namespace Tessera
