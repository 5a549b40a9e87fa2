/*
 * Wraps the preference store in typed reads and writes, each going straight to the store with
 * nothing cached. Counters are read, added with saturation and written back.
 */
#include "progress/stored_values.h"

#include <charconv>
#include <string>

#include "progress/saturating.h"

namespace Tessera::Stored {

bool IsOne(std::string_view key) { return Store().GetInt(key, 0) == 1; }

bool IsNonZero(std::string_view key) { return Store().GetInt(key, 0) != 0; }

void SetFlag(std::string_view key, bool flag) { Store().SetInt(key, flag ? 1 : 0); }

void AddPositive(std::string_view key, int32_t amount) {
  if (amount <= 0) return;
  const int32_t stored = Store().GetInt(key, 0);
  // A stored −5 plus 3 gives 3, not −2.
  Store().SetInt(key, stored < 0 ? amount : SaturatingAdd(stored, amount));
}

void AddSaturating(std::string_view key, int32_t amount, int32_t defaultValue) {
  Store().SetInt(key, SaturatingAdd(Store().GetInt(key, defaultValue), amount));
}

int64_t GetTicks(std::string_view key) {
  const std::string text = Store().GetString(key, "0");
  int64_t ticks = 0;
  const char* end = text.data() + text.size();
  // Overflow counts as an error, and a leading space or plus sign is not accepted, so " 5" reads
  // as 0.
  const auto [stop, error] = std::from_chars(text.data(), end, ticks);
  // The whole text must be the number: "12abc" is as unreadable as "abc".
  if (error != std::errc() || stop != end) return 0;
  return ticks;
}

void SetTicks(std::string_view key, int64_t ticks) { Store().SetString(key, std::to_string(ticks)); }

}  // namespace Tessera::Stored
