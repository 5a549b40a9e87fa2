/*
 * Converts between calendar dates and 100 ns ticks, and tells the current local time. Dates go
 * through a day count relative to 1970, shifted so that tick 0 is the start of year 1. A fixed
 * tick value, when set, replaces the system time in every reading.
 */
#include "runtime/time/clock.h"

#include <chrono>
#include <ctime>

namespace rt {
namespace {

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's civil calendar algorithm).
int64_t DaysFromCivil(int64_t y, int m, int d) {
  // Years are counted from March, so a leap day comes last: January and February belong to the
  // year before.
  y -= m <= 2 ? 1 : 0;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yoe = y - era * 400;
  // Days since 1 March; for 1 April, (153 * 1 + 2) / 5 + 1 - 1 = 31.
  const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

void CivilFromDays(int64_t z, int& year, int& month, int& day) {
  z += 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const int64_t doe = z - era * 146097;
  // The subtractions cancel the leap days, so the last day of a leap year doesn't spill into the
  // next.
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  year = static_cast<int>(yoe + era * 400 + (month <= 2 ? 1 : 0));
}

// DaysFromCivil(1, 1, 1) is 306 - 719468 = -719162, so this is 719162.
const int64_t kDaysFromYearOneToUnixEpoch = -DaysFromCivil(1, 1, 1);

}  // namespace

int64_t Clock::ToTicks(const LocalDateTime& m) {
  // Fields aren't range-checked; a day past the month's end carries over, so 32 January counts as
  // 1 February.
  const int64_t days = DaysFromCivil(m.year, m.month, m.day) + kDaysFromYearOneToUnixEpoch;
  const int64_t seconds = ((days * 24 + m.hour) * 60 + m.minute) * 60 + m.second;
  return seconds * kTicksPerSecond + static_cast<int64_t>(m.millisecond) * 10'000;
}

LocalDateTime Clock::FromTicks(int64_t ticks) {
  // Moments before year 1 become 0001-01-01 00:00.
  if (ticks < 0) ticks = 0;
  LocalDateTime m;
  const int64_t days = ticks / kTicksPerDay;
  int64_t rest = ticks % kTicksPerDay;
  CivilFromDays(days - kDaysFromYearOneToUnixEpoch, m.year, m.month, m.day);
  m.hour = static_cast<int>(rest / (kTicksPerSecond * 3600));
  rest %= kTicksPerSecond * 3600;
  m.minute = static_cast<int>(rest / (kTicksPerSecond * 60));
  rest %= kTicksPerSecond * 60;
  m.second = static_cast<int>(rest / kTicksPerSecond);
  m.millisecond = static_cast<int>((rest % kTicksPerSecond) / 10'000);
  return m;
}

LocalDateTime Clock::AddDays(const LocalDateTime& moment, int days) {
  return FromTicks(ToTicks(moment) + static_cast<int64_t>(days) * kTicksPerDay);
}

int64_t Clock::NowTicks() const { return fixedTicks_ ? *fixedTicks_ : SystemTicks(); }

int64_t Clock::CurrentTicks() {
  App* app = App::TryCurrent();
  return app != nullptr ? app->Get<Clock>().NowTicks() : SystemTicks();
}

int64_t Clock::SystemTicks() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  const auto sinceSecond = now - std::chrono::system_clock::from_time_t(seconds);
  // to_time_t may round up, which makes this difference negative; it is then taken as 0.
  const int millis = static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(sinceSecond).count());
  return ToTicks({local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                  local.tm_sec, millis < 0 ? 0 : millis});
}

void Clock::Advance(double seconds) {
  const int64_t now = NowTicks();
  // Fractions of a tick are cut off; negative seconds move the clock back.
  fixedTicks_ = now + static_cast<int64_t>(seconds * static_cast<double>(kTicksPerSecond));
}

}  // namespace rt
