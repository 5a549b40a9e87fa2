#include "runtime/tween/tween_paths.h"

#include <algorithm>
#include <cmath>

namespace rt::detail {
namespace {

// A well-mixed 32-bit hash: the directions of a shake follow from its seed alone, so a shake reads
// one number from the game's random source when made and replays exactly with the same seed.
uint32_t Mix(uint32_t x) {
  x ^= x >> 16;
  x *= 0x7feb352du;
  x ^= x >> 15;
  x *= 0x846ca68bu;
  x ^= x >> 16;
  return x;
}

// A number in [0, 1) for way point k of the shake with this seed.
float Unit(uint32_t seed, uint32_t k) {
  return static_cast<float>(Mix(seed ^ Mix(k * 0x9e3779b9u + 1)) >> 8) / static_cast<float>(1u << 24);
}

// Splits progress into a segment and the fraction within it.
void Locate(int swings, float progress, int& segment, float& fraction) {
  const float x = std::clamp(progress, 0.0f, 1.0f) * static_cast<float>(swings);
  segment = std::min(static_cast<int>(x), swings - 1);
  fraction = x - static_cast<float>(segment);
}

template <typename WayPoint>
Vec3 AlongPath(int swings, float progress, WayPoint wayPoint) {
  int segment = 0;
  float fraction = 0;
  Locate(swings, progress, segment, fraction);
  auto at = [&](int k) { return k <= 0 || k >= swings ? Vec3{} : wayPoint(k); };
  return Lerp(at(segment), at(segment + 1), fraction);
}

}  // namespace

int SwingCount(int vibrato, float duration) {
  return std::max(2, static_cast<int>(static_cast<float>(vibrato) * duration));
}

Vec3 ShakeOffset(float strength, int swings, float randomness, bool fadeOut, uint32_t seed, float progress) {
  const float firstAngle = Unit(seed, 0) * 360.0f;
  return AlongPath(swings, progress, [&](int k) {
    const float decay = fadeOut ? static_cast<float>(swings - k) / static_cast<float>(swings) : 1.0f;
    // Each swing heads back the way the last one came, turned by up to `randomness` degrees.
    const float turn = (Unit(seed, static_cast<uint32_t>(k)) * 2 - 1) * randomness;
    const float degrees = firstAngle + 180.0f * static_cast<float>(k - 1) + turn;
    const float radians = degrees * kDegToRad;
    return Vec3{std::cos(radians), std::sin(radians), 0} * (strength * decay);
  });
}

Vec3 PunchOffset(Vec3 punch, int swings, float elasticity, float progress) {
  return AlongPath(swings, progress, [&](int k) {
    const float decay = static_cast<float>(swings - k + 1) / static_cast<float>(swings);
    return punch * (decay * (k % 2 == 1 ? 1.0f : -elasticity));
  });
}

}  // namespace rt::detail
