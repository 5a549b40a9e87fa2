// InitScript: win and loss counts, and the level-start and level-success milestone flags.
#include "progress/init_script.h"
#include "progress/pref_keys.h"
#include "progress/stored_values.h"

namespace Tessera {

void InitScript::AddTotalLevelWinTimeAfter15(int32_t time) {
  // No level is passed in, so the caller decides which wins belong to this total.
  Stored::AddPositive(PrefKeys::TOTAL_LEVEL_WIN_TIME_AFTER15, time);
}

int32_t InitScript::GetTotalLevelWinTimeAfter15() {
  return Stored::Store().GetInt(PrefKeys::TOTAL_LEVEL_WIN_TIME_AFTER15, 0);
}

void InitScript::AddPerLevelWinTime(int32_t level, int32_t time) {
  // Wins and losses of a level are kept under different prefixes, so level 12 uses
  // /PER_LEVEL_WIN_TIME/12 and /PER_LEVEL_FAILED_TIME/12, and neither count affects the other.
  Stored::AddPositive(PrefKeys::WithNumber(PrefKeys::PER_LEVEL_WIN_TIME, level), time);
}

int32_t InitScript::GetPerLevelWinTime(int32_t level) {
  return Stored::Store().GetInt(PrefKeys::WithNumber(PrefKeys::PER_LEVEL_WIN_TIME, level), 0);
}

void InitScript::AddPerLevelFailedTime(int32_t level, int32_t time) {
  Stored::AddPositive(PrefKeys::WithNumber(PrefKeys::PER_LEVEL_FAILED_TIME, level), time);
}

int32_t InitScript::GetPerLevelFailedTime(int32_t level) {
  return Stored::Store().GetInt(PrefKeys::WithNumber(PrefKeys::PER_LEVEL_FAILED_TIME, level), 0);
}

bool InitScript::GetStarLevelXXX(int32_t level) {
  // These are the flags that ReportStartLevelMilestones sets through WalkMilestones. Setting the
  // flag for 50 by hand keeps that milestone from being reported, and clearing it lets it be
  // reported again.
  return Stored::IsOne(PrefKeys::WithNumber(PrefKeys::START_LEVEL, level));
}

void InitScript::SetStarLevelXXX(int32_t level, bool flag) {
  Stored::SetFlag(PrefKeys::WithNumber(PrefKeys::START_LEVEL, level), flag);
}

bool InitScript::GetSuccLevelXXX(int32_t level) {
  // Success flags have their own prefix, so marking level 20 as won leaves its level-start
  // milestone untouched.
  return Stored::IsOne(PrefKeys::WithNumber(PrefKeys::SUCC_LEVEL, level));
}

void InitScript::SetSuccLevelXXX(int32_t level, bool flag) {
  Stored::SetFlag(PrefKeys::WithNumber(PrefKeys::SUCC_LEVEL, level), flag);
}

}  // namespace Tessera
