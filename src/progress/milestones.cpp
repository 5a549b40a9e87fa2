/*
 * Turns a running counter into one-off analytics reports, using a stored flag per milestone to
 * skip those already sent.
 */
#include "progress/milestones.h"

#include "progress/pref_keys.h"
#include "progress/progress_platform.h"
#include "runtime/prefs/prefs_store.h"

namespace Tessera {

void WalkMilestones(std::span<const int32_t> milestones, int32_t total, std::string_view flagPrefix,
                    const std::function<void(int32_t milestone)>& report) {
  rt::PlayerPrefs& prefs = rt::Prefs::Get();
  for (const int32_t milestone : milestones) {
    // Stopping here relies on ascending order; a smaller value after a larger one could be missed.
    // Level 75 reaches 20, 50 and 70, then stops at 90.
    if (milestone > total) break;
    const std::string flag = PrefKeys::WithNumber(flagPrefix, milestone);
    if (prefs.GetInt(flag, 0) == 1) continue;
    // Flag first: a report that comes back here must not report the milestone twice.
    prefs.SetInt(flag, 1);
    report(milestone);
  }
}

void ReportStartLevelMilestones(int32_t level) {
  WalkMilestones(kStartLevelMilestones, level, PrefKeys::START_LEVEL,
                 [](int32_t milestone) { ProgressPlatform::Get().ReportStartLevelMilestone(milestone); });
}

}  // namespace Tessera
