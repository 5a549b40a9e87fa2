/*
 * Checks that easing curves run from 0 to 1, pass through known values in between and clamp
 * progress outside that range.
 */
#include "runtime/tween/ease.h"

#include <gtest/gtest.h>

namespace rt {
namespace {

TEST(Ease, EveryCurveStartsAtZeroAndEndsAtOne) {
  // Relies on the enum counting up from 0 without gaps and on InOutBounce being last; a curve
  // added after it would not be covered by this loop.
  for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
    const Ease ease = static_cast<Ease>(i);
    EXPECT_NEAR(EvaluateEase(ease, 0), 0, 1e-6) << i;
    EXPECT_NEAR(EvaluateEase(ease, 1), 1, 1e-6) << i;
  }
}

TEST(Ease, KeyPoints) {
  struct Case {
    Ease ease;
    float t;
    float expected;
  };
  // InQuad is t * t, so 0.5 gives 0.25, and OutQuad mirrors it as 1 - 0.25 = 0.75. InOutQuad fits
  // the first curve into the first half: 2 * 0.25 * 0.25 = 0.125. The In and Out forms of a family
  // add up to 1 at 0.5, as with bounce: 0.765625 + 0.234375.
  const Case cases[] = {
      {Ease::Linear, 0.5f, 0.5f},
      {Ease::InQuad, 0.5f, 0.25f},
      {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::InOutQuad, 0.25f, 0.125f},
      {Ease::InCubic, 0.5f, 0.125f},
      {Ease::OutCubic, 0.5f, 0.875f},
      {Ease::InOutSine, 0.5f, 0.5f},
      {Ease::OutSine, 0.5f, 0.70710678f},
      {Ease::InSine, 0.5f, 0.29289322f},
      {Ease::InExpo, 0.5f, 0.03125f},
      {Ease::OutExpo, 0.5f, 0.96875f},
      {Ease::InOutExpo, 0.5f, 0.5f},
      {Ease::InOutBack, 0.5f, 0.5f},
      // Back overshoots the end on the way out and dips below the start on the way in.
      {Ease::OutBack, 0.5f, 1.0876975f},
      {Ease::InBack, 0.5f, -0.0876975f},
      {Ease::OutBounce, 0.5f, 0.765625f},
      {Ease::InBounce, 0.5f, 0.234375f},
      {Ease::InOutBounce, 0.5f, 0.5f},
      // Progress outside 0–1 is clamped.
      {Ease::OutBack, 1.5f, 1.0f},
      {Ease::Linear, -0.5f, 0.0f},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(EvaluateEase(c.ease, c.t), c.expected, 1e-5) << static_cast<int>(c.ease) << " at " << c.t;
  }
}

}  // namespace
}  // namespace rt
