// InitScript: application starts, launch days, the consecutive-day streak, the login-reward
// streak and the daily count of coin videos.
#include "app/util.h"
#include "progress/init_script.h"
#include "progress/milestones.h"
#include "progress/pref_keys.h"
#include "progress/progress_platform.h"
#include "progress/saturating.h"
#include "progress/stored_values.h"

namespace Tessera {
namespace {

using Stored::Store;

// The key constant brings its own slashes, so the result reads
// [/IS_CONTINUOUS_LOGIN_REWARD_LAUNCH/][date], unlike the plain prefix-plus-value keys of the
// launch days. Getter and setter both build it here, so they cannot drift apart.
std::string RewardLaunchKey(const rt::LocalDateTime& date) {
  return PrefKeys::BracketedWithDate(PrefKeys::IS_CONTINUOUS_LOGIN_REWARD_LAUNCH, Util::DateToString(date));
}

std::string RewardGotKey(const rt::LocalDateTime& date) {
  return PrefKeys::BracketedWithDate(PrefKeys::CONTINUOUS_LOGIN_REWARD_GOT, Util::DateToString(date));
}

std::string RewardDaysKey() { return PrefKeys::Bracketed(PrefKeys::CONTINUOUS_LOGIN_REWARD_DAYS); }

// The date is part of the key, so a new date starts at 0 without a reset, while the counts of
// earlier dates stay in the store.
std::string VideoTimesKey(const rt::LocalDateTime& dateTime) {
  return PrefKeys::WithText(PrefKeys::TASK_VIDEO_TIMES, Util::DateToString(dateTime));
}

}  // namespace

void InitScript::AddLaunchTime(int32_t time) {
  // A count of zero or less leaves before the write, so it reports no launch either.
  if (time <= 0) return;
  Stored::AddPositive(PrefKeys::LAUNCH_TIME, time);
  ProgressPlatform::Get().ReportLaunch();
}

int32_t InitScript::GetLaunchTime() { return Store().GetInt(PrefKeys::LAUNCH_TIME, 0); }

bool InitScript::GetLaunchEveryDay(std::string_view date) {
  return Stored::IsOne(PrefKeys::WithText(PrefKeys::LAUNCH_EVERYDAY, date));
}

void InitScript::SetLauchEveryDay(std::string_view date, bool flag) {
  Stored::SetFlag(PrefKeys::WithText(PrefKeys::LAUNCH_EVERYDAY, date), flag);
}

void InitScript::AddContinuousLogin(int32_t times) {
  // The new total is stored before the walk, so a report that reads the streak sees the new value.
  // With 6 days stored and 1 added, 7 is written; if 2 to 6 are already flagged, just 7 is
  // reported.
  const int32_t total = SaturatingAdd(GetContinuousLogin(), times);
  Store().SetInt(PrefKeys::CONTINUOUS_LOGIN, total);
  ProgressPlatform& platform = ProgressPlatform::Get();
  WalkMilestones(kContinuousLoginMilestones, total, PrefKeys::CONTINUOUS_LOGIN,
                 [&platform](int32_t days) { platform.ReportContinuousLoginMilestone(days); });
}

// Restarts at 1 because the day being recorded is itself the first of the new streak. The
// milestone flags stay set, so a later streak does not report the same day counts again.
void InitScript::ResetContinuousLogin() { Store().SetInt(PrefKeys::CONTINUOUS_LOGIN, 1); }

int32_t InitScript::GetContinuousLogin() { return Store().GetInt(PrefKeys::CONTINUOUS_LOGIN, 0); }

bool InitScript::GetContinuousLoginXXX(int32_t days) {
  // The running total sits under the bare prefix and the flag for 7 days under
  // /CONTINUOUS_LOGIN/7, so the two never share a key.
  return Stored::IsOne(PrefKeys::WithNumber(PrefKeys::CONTINUOUS_LOGIN, days));
}

void InitScript::SetContinuousLoginXXX(int32_t days, bool flag) {
  Stored::SetFlag(PrefKeys::WithNumber(PrefKeys::CONTINUOUS_LOGIN, days), flag);
}

bool InitScript::IsContinueLoginRewardLaunch(const rt::LocalDateTime& date) {
  return Stored::IsNonZero(RewardLaunchKey(date));
}

void InitScript::SetContinueLoginRewardLaunch(const rt::LocalDateTime& date, bool flag) {
  Stored::SetFlag(RewardLaunchKey(date), flag);
}

bool InitScript::GetContinueLoginRewardGot(const rt::LocalDateTime& date) {
  return Stored::IsNonZero(RewardGotKey(date));
}

void InitScript::SetContinueLoginRewardGot(const rt::LocalDateTime& date, bool flag) {
  Stored::SetFlag(RewardGotKey(date), flag);
}

int32_t InitScript::GetContinueLoginRewardDays() { return Store().GetInt(RewardDaysKey(), 0); }

// This streak has its own key and does not move with AddContinuousLogin or its reset. The caller
// chooses between adding a day here and restarting at 1.
void InitScript::AddContinueLoginRewardDays() { Stored::AddSaturating(RewardDaysKey(), 1); }

void InitScript::ResetContinueLoginRewardDays() { Store().SetInt(RewardDaysKey(), 1); }

int32_t InitScript::GetTaskVideoWatchTimes(const rt::LocalDateTime& dateTime) {
  return Store().GetInt(VideoTimesKey(dateTime), 0);
}

void InitScript::AddTaskVideoWatchTimes(const rt::LocalDateTime& dateTime, int32_t times) {
  Stored::AddSaturating(VideoTimesKey(dateTime), times);
}

}  // namespace Tessera
