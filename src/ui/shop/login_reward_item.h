// One day tile of the login ladder. Children: "text" (the day label), "complete" (the highlight of
// today), "reward_content" (one child per reward, each an image with a child "Text") and, if the
// template has it, "got" (the mark of a day already past).
// A past day shows its rewards and its mark, a future day only its label, and today its rewards under
// the highlight with the two glow objects moved onto it.
#pragma once

#include <cstdint>

#include "runtime/core/component.h"
#include "runtime/core/object.h"

namespace rt {
class GameObject;
}

struct LoginRewardInfo;

class LoginRewardItem : public rt::ComponentOf<LoginRewardItem> {
 public:
  enum class State : int32_t { PAST = 0, FUTURE = 1, TODAY = 2 };
  static constexpr float particleScale = 50;  // the glow objects' scale on the tile

  // The frame, the day label and the reward pictures with their "x{count}" texts.
  void SetInfo(const LoginRewardInfo& info);
  // Shows the tile as a past, future or today's tile; today's takes the glow objects (when given).
  void SetState(State state, rt::GameObject* effectGlow = nullptr, rt::GameObject* glow = nullptr);

  // The tile's reward display ("reward_content"); null when the template lacks it.
  rt::GameObject* rewardContent() const;
  State state() const { return state_; }

 private:
  State state_ = State::FUTURE;
};
