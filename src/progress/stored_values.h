// Reading and writing the store the way player progress does: the two kinds of flags, counters
// that only grow, and 64-bit ticks kept as decimal text. Internal to progress/.
#pragma once

#include <cstdint>
#include <string_view>

#include "runtime/prefs/player_prefs.h"
#include "runtime/prefs/prefs_store.h"

namespace Tessera::Stored {

inline rt::PlayerPrefs& Store() { return rt::Prefs::Get(); }

// A flag that counts as set only when it holds exactly 1.
bool IsOne(std::string_view key);
// A flag that counts as set when it holds anything but 0 (absent reads as 0).
bool IsNonZero(std::string_view key);
void SetFlag(std::string_view key, bool flag);

// Adds a positive amount to a counter (≤ 0 does nothing); a negative stored value is replaced by the
// amount. The sum stops at the largest int.
void AddPositive(std::string_view key, int32_t amount);
// stored + amount, saturating in both directions.
void AddSaturating(std::string_view key, int32_t amount, int32_t defaultValue = 0);

// Ticks stored as decimal text; 0 when absent or not a 64-bit integer.
int64_t GetTicks(std::string_view key);
void SetTicks(std::string_view key, int64_t ticks);

}  // namespace Tessera::Stored
