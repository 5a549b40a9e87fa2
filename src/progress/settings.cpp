/*
 * Maps each reward type to its texture path; the switch has no default, so an unlisted value
 * reaches the last return.
 */
#include "progress/settings.h"

namespace Tessera {

std::string_view Settings::GetImagePathByType(RewardType type) {
  switch (type) {
    case RewardType::Coin: return "Textures/hotsale_coin";
    case RewardType::Hammer: return "Textures/magic_hammer";
    case RewardType::Cross: return "Textures/magic_bomb";
    case RewardType::Colorful: return "Textures/magic_same";
  }
  return "";
}

}  // namespace Tessera
