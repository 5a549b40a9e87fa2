/*
 * Passes screen events to the native layer, logging a returned failure, and checks today's video
 * count against the limit.
 */
#include "progress/task_agent.h"

#include "progress/init_script.h"
#include "progress/progress_platform.h"
#include "runtime/log/debug.h"
#include "runtime/time/clock.h"

namespace Tessera {

void TaskAgent::statisticalWindowEvent(std::string_view enterType) {
  if (const auto failure = ProgressPlatform::Get().StatisticalWindowEvent(enterType)) {
    rt::Debug::LogErrorf("statisticalWindowEvent error with param {} and message {}.", enterType, *failure);
  }
}

bool TaskAgent::CanWatchCoinVideoToday() {
  // The count is of videos already watched: 0, 1 and 2 pass, 3 does not.
  return InitScript::GetTaskVideoWatchTimes(rt::Clock::Get().Now()) <= MAX_WATCH_TIMES;
}

}  // namespace Tessera
