/*
 * Checks a component that makes its object drift a little each frame. The first frame picks a
 * phase for each axis between zero and that axis's strength, and later frames add a sine step
 * built from them.
 */
#include "effects/random_position.h"

#include <gtest/gtest.h>

#include <cmath>

#include "runtime/backend/headless/headless_app.h"
#include "runtime/core/game_object.h"
#include "runtime/time/time.h"

namespace {

using Tessera::RandomPosition;

TEST(RandomPositionTest, EachAxisDriftsOnItsOwnSineWaveScaledByTheSquareOfTheFrameTime) {
  rt::HeadlessApp run;
  RandomPosition& drift = run.scene().CreateObject("cloud").AddComponent<RandomPosition>();
  run.StepFrames(1);
  EXPECT_GE(drift.rangeX, 0.0f);
  EXPECT_LE(drift.rangeX, drift.x);
  EXPECT_GE(drift.rangeY, 0.0f);
  EXPECT_LE(drift.rangeY, drift.y);
  EXPECT_GE(drift.rangeZ, 0.0f);
  EXPECT_LE(drift.rangeZ, drift.z);

  for (int frame = 0; frame < 3; ++frame) {
    const rt::Vec3 before = drift.transform().position();
    run.StepFrames(1);
    // Read after the step, these are the values the component used during that frame.
    const float dt = rt::Time::deltaTime();
    const float time = rt::Time::time();
    const rt::Vec3 moved = drift.transform().position() - before;
    // The frame time enters twice. At 1/60 s its square is about 0.00028, so the steps are tiny
    // and the tolerance has to be far smaller still.
    EXPECT_NEAR(moved.x, dt * std::sin(time + drift.rangeX) * drift.x * dt, 1e-7f);
    EXPECT_NEAR(moved.y, dt * std::sin(time + drift.rangeY) * drift.y * dt, 1e-7f);
    EXPECT_NEAR(moved.z, dt * std::sin(time + drift.rangeZ) * drift.z * dt, 1e-7f);
  }
}

}  // namespace
