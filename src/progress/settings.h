// The picture shown for each kind of granted reward.
#pragma once

#include <string_view>

#include "progress/reward.h"

namespace Tessera {

class Settings {
 public:
  Settings() = delete;

  // "Textures/hotsale_coin", "Textures/magic_hammer", …; "" for a value outside the enumeration.
  static std::string_view GetImagePathByType(RewardType type);
};

}  // namespace Tessera
