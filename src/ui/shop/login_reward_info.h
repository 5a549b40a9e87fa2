// One rung of the daily login ladder, configured with the reward page: which tile shows it, the
// tile's frame and day label pictures, and what it grants ("coins", "hammer", "cross" or "colorful"
// with a count).
#pragma once

#include <cstdint>
#include <vector>

#include "progress/reward.h"
#include "runtime/render/sprite.h"

struct LoginRewardInfo {
  int32_t theDay = 1;  // 1-based position of its tile
  rt::SpritePtr FrameImage;
  rt::SpritePtr textImage;
  std::vector<Tessera::RewardInfo> rewards;
};
