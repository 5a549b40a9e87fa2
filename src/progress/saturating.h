// Counter arithmetic that cannot overflow: stored counters and amounts from outside (purchase and
// reward callbacks) are added in 64 bits and clamped back into the stored 32-bit range.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace Tessera {

constexpr int32_t ClampToInt32(int64_t value) {
  return static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}

constexpr int32_t SaturatingAdd(int32_t a, int32_t b) {
  return ClampToInt32(static_cast<int64_t>(a) + static_cast<int64_t>(b));
}

}  // namespace Tessera
