// Rewards granted to the player (login rewards, video and offer rewards) and the rewards that a
// screen's layout configures.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "runtime/render/sprite.h"

namespace Tessera {

// The first three equal the PropType of the same booster.
enum class RewardType : int32_t {
  Hammer = 1,
  Cross = 2,
  Colorful = 3,
  Coin = 4,
};

// One granted reward. A list of these is the body of "GET_REWARD_ITEM".
struct RewardItem {
  RewardType type = RewardType::Coin;
  int32_t count = 0;
  std::optional<std::string> assetName;  // absent when built from type and count

  RewardItem(RewardType type, int32_t count) : type(type), count(count) {}
  RewardItem(std::string assetName, RewardType type, int32_t count)
      : type(type), count(count), assetName(std::move(assetName)) {}

  bool operator==(const RewardItem&) const = default;
};

// One reward as a screen's layout configures it.
struct RewardInfo {
  rt::SpritePtr ContentImage;  // shown for it
  std::string rewardID;        // "coins", "hammer", "cross" or "colorful"
  int32_t rewardCount = 0;
};

}  // namespace Tessera
