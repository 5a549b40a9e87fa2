#include "runtime/core/random.h"

namespace rt {

int Random::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
  // Multiply-shift maps a 32-bit draw onto the span; the bias is below 2^-32 × span.
  const uint64_t draw = engine_();
  return static_cast<int>(minInclusive + static_cast<int64_t>((draw * span) >> 32));
}

float Random::Value() {
  // 24 bits fill a float's mantissa exactly; dividing by 2^24 − 1 makes 1.0 reachable.
  const uint32_t bits = engine_() >> 8;
  return static_cast<float>(bits) / static_cast<float>((1u << 24) - 1);
}

float Random::Range(float minInclusive, float maxInclusive) {
  return minInclusive + (maxInclusive - minInclusive) * Value();
}

}  // namespace rt
