// InitScript: coins, boosters, spending and purchase counters, money paid and the ad removal.
#include <cmath>

#include "progress/init_script.h"
#include "progress/milestones.h"
#include "progress/pref_keys.h"
#include "progress/progress_platform.h"
#include "progress/saturating.h"
#include "progress/stored_values.h"
#include "runtime/log/debug.h"

namespace Tessera {
namespace {

using Stored::Store;

// A negative stored total (a damaged store) reads as nothing counted yet.
int32_t NonNegative(std::string_view key) {
  // A missing key and a negative value both give 0, so the next addition starts from there: a
  // stored -40 plus 25 is written back as 25.
  const int32_t stored = Store().GetInt(key, 0);
  return stored < 0 ? 0 : stored;
}

}  // namespace

int32_t InitScript::GetCoinsCount() { return Store().GetInt(PrefKeys::COINS, 0); }

void InitScript::AddCoinsCount(int32_t coins) {
  // The sum is taken in 64 bits so that it cannot overflow before it is clamped. Spending passes a
  // negative amount, and the balance stops at 0: 30 coins with -50 added gives -20, stored as 0.
  const int64_t sum = static_cast<int64_t>(GetCoinsCount()) + coins;
  Store().SetInt(PrefKeys::COINS, ClampToInt32(sum < 0 ? 0 : sum));
}

void InitScript::AddProp(PropType type, int32_t count) {
  // PropCount gives an empty key for NONE and for values outside the enumeration; stopping here
  // keeps a count from being written under that key.
  const std::string key = PrefKeys::PropCount(type);
  if (key.empty()) {
    rt::Debug::LogErrorf("InitScript: AddProp of booster {} ignored: not a booster", static_cast<int32_t>(type));
    return;
  }
  Stored::AddSaturating(key, count);
}

int32_t InitScript::GetTotalCoinUse() { return NonNegative(PrefKeys::TOTAL_COINUSE); }

void InitScript::AddTotalCoinUse(int32_t coin) {
  if (coin < 0) return;
  // The total is written before anything is reported. Spending 250 on a total of 90 stores 340,
  // sends one consume event of 250, then reports the milestones 100 and 300 if they are not yet
  // flagged; the walk stops at 500.
  const int32_t total = SaturatingAdd(GetTotalCoinUse(), coin);
  Store().SetInt(PrefKeys::TOTAL_COINUSE, total);
  ProgressPlatform& platform = ProgressPlatform::Get();
  platform.ReportCoinConsume(coin);
  WalkMilestones(kCoinUseMilestones, total, PrefKeys::TOTAL_COINUSE,
                 [&platform](int32_t milestone) { platform.ReportCoinUseMilestone(milestone); });
}

bool InitScript::GetTotalCoinUseXXX(int32_t coin) {
  return Stored::IsOne(PrefKeys::WithNumber(PrefKeys::TOTAL_COINUSE, coin));
}

void InitScript::SetTotalCoinUseXXX(int32_t coin, bool flag) {
  Stored::SetFlag(PrefKeys::WithNumber(PrefKeys::TOTAL_COINUSE, coin), flag);
}

bool InitScript::GetRemoveAds() { return Stored::IsOne(PrefKeys::REMOVE_ADS); }

void InitScript::SetRemoveAds(bool flag) { Stored::SetFlag(PrefKeys::REMOVE_ADS, flag); }

int32_t InitScript::GetTotalPayTimes() { return NonNegative(PrefKeys::TOTAL_PAY_TIMES); }

void InitScript::AddTotalPayTimes(int32_t time) {
  if (time < 0) return;
  Store().SetInt(PrefKeys::TOTAL_PAY_TIMES, SaturatingAdd(GetTotalPayTimes(), time));
  ProgressPlatform& platform = ProgressPlatform::Get();
  // Sent once per call, whatever the value of time, so adding 3 purchases at once still makes one
  // event.
  platform.ReportPayTimes();
  // Read back from the store, so the milestones follow what was really kept. Going from 2 to 5
  // reports 3, 4 and 5 in one call, unless they are flagged.
  const int32_t total = GetTotalPayTimes();
  if (total <= 0) return;
  WalkMilestones(kPayTimesMilestones, total, PrefKeys::TOTAL_PAY_TIMES,
                 [&platform](int32_t milestone) { platform.ReportPayTimesMilestone(milestone); });
}

bool InitScript::GetTotalPayTimesXXX(int32_t time) {
  return Stored::IsOne(PrefKeys::WithNumber(PrefKeys::TOTAL_PAY_TIMES, time));
}

void InitScript::SetTotalPayTimesXXX(int32_t time, bool flag) {
  Stored::SetFlag(PrefKeys::WithNumber(PrefKeys::TOTAL_PAY_TIMES, time), flag);
}

float InitScript::GetTotalExtenditure() { return Store().GetFloat(PrefKeys::TOTAL_EXPENDITURE, 0.0f); }

void InitScript::AddExtenditure(float value) {
  const float total = GetTotalExtenditure() + value;
  // Both values are tested because two finite floats can still add up to infinity, such as 3e38
  // plus 3e38. Once infinity or NaN was stored, no later addition could bring the total back to a
  // finite number.
  if (!std::isfinite(value) || !std::isfinite(total)) {
    rt::Debug::LogErrorf("InitScript: AddExtenditure of {} ignored: not a finite amount", value);
    return;
  }
  Store().SetFloat(PrefKeys::TOTAL_EXPENDITURE, total);
}

}  // namespace Tessera
