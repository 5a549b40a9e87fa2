// Easing curves: how a tween's progress (0 at its start, 1 at its end) maps onto its value.
// In* start slowly, Out* end slowly, InOut* do both. Back overshoots (Out) or pulls back (In) by about
// 10 %; Bounce settles like a dropped ball.
#pragma once

namespace rt {

enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InExpo, OutExpo, InOutExpo,
  InBack, OutBack, InOutBack,
  InBounce, OutBounce, InOutBounce,
};

// The eased value at progress t in [0, 1]: 0 at t = 0 and 1 at t = 1 for every curve; in between it
// may leave [0, 1] (Back). t outside [0, 1] is clamped.
float EvaluateEase(Ease ease, float t);

}  // namespace rt
