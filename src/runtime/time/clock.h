// The local wall clock, for the few rules that read dates and times (daily rewards, offer timers).
// Injectable: tests and tools fix it at a moment and move it by hand, so "yesterday", "today" and
// "24 hours later" are reproducible. Ticks are 100 ns units since 0001-01-01 00:00 local time, the
// stored format of timestamps.
#pragma once

#include "runtime/core/app.h"

#include <compare>
#include <cstdint>
#include <optional>

namespace rt {

struct LocalDateTime {
  int year = 1;
  int month = 1;  // 1–12
  int day = 1;    // 1–31
  int hour = 0;
  int minute = 0;
  int second = 0;
  int millisecond = 0;

  auto operator<=>(const LocalDateTime&) const = default;
};

class Clock : public Service {
 public:
  static constexpr int64_t kTicksPerSecond = 10'000'000;
  static constexpr int64_t kTicksPerDay = kTicksPerSecond * 86'400;

  static Clock& Get() { return App::Current().Get<Clock>(); }

  LocalDateTime Now() const { return FromTicks(NowTicks()); }
  int64_t NowTicks() const;
  // The current App's clock when there is an App, the system's before any exists (a program opening
  // its files first).
  static int64_t CurrentTicks();

  // Stops the clock at a moment; Advance moves it.
  void SetFixed(const LocalDateTime& moment) { fixedTicks_ = ToTicks(moment); }
  void SetFixedTicks(int64_t ticks) { fixedTicks_ = ticks; }
  // Moves a fixed clock (a running one is fixed at its current time first).
  void Advance(double seconds);
  void UseSystemClock() { fixedTicks_.reset(); }
  bool isFixed() const { return fixedTicks_.has_value(); }

  static int64_t ToTicks(const LocalDateTime& moment);
  static LocalDateTime FromTicks(int64_t ticks);
  // The same wall time `days` calendar days later (or earlier).
  static LocalDateTime AddDays(const LocalDateTime& moment, int days);

 private:
  static int64_t SystemTicks();

  std::optional<int64_t> fixedTicks_;
};

}  // namespace rt
