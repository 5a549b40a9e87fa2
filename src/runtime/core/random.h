// The one seeded source of randomness. Every random draw of the game goes through it, in a fixed order,
// so a seed replays a game exactly. The mapping from engine output to ranges is our own (not the
// standard library's distributions) so that draws are the same with every compiler and platform.
#pragma once

#include "runtime/core/app.h"

#include <cstdint>
#include <random>

namespace rt {

class Random : public Service {
 public:
  explicit Random(uint32_t seed = 0) : engine_(seed) {}

  // The current App's source.
  static Random& Get() { return App::Current().Get<Random>(); }

  void Seed(uint32_t seed) { engine_.seed(seed); }
  // An integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
  int Range(int minInclusive, int maxExclusive);
  // A float in [minInclusive, maxInclusive].
  float Range(float minInclusive, float maxInclusive);
  // A float in [0, 1].
  float Value();

 private:
  std::mt19937 engine_;
};

}  // namespace rt
