// The game's starting stock and build switches. There is no configuration file: a new player's
// coins and boosters are these constants.
#pragma once

#include <cstdint>

namespace Tessera {

struct AppConst {
  static constexpr int32_t CoinCount = 200;
  static constexpr int32_t Prop1Count = 3;  // hammers
  static constexpr int32_t Prop2Count = 1;  // crosses
  static constexpr int32_t Prop3Count = 1;  // colourful boosters

  // Level debugging: a rich first launch, every level open on the map, short offer timers.
  // Off in every build we ship; turn it on only in a local build.
  static constexpr bool LevelDebugMode = false;
};

// What the first launch grants.
struct StartingStock {
  int32_t coins = 0;
  int32_t hammers = 0;
  int32_t crosses = 0;
  int32_t colorfuls = 0;
};

constexpr StartingStock FirstLaunchStock(bool levelDebugMode) {
  if (levelDebugMode) return {.coins = 100000, .hammers = 99, .crosses = 99, .colorfuls = 99};
  return {.coins = AppConst::CoinCount,
          .hammers = AppConst::Prop1Count,
          .crosses = AppConst::Prop2Count,
          .colorfuls = AppConst::Prop3Count};
}

}  // namespace Tessera
