/*
 * Steps a headless app frame by frame and checks how UVMove shifts the offset of the TextureOffset
 * on its own game object. Each test writes a start offset, sets the scroller's fields, steps
 * frames and reads the offset back.
 */
#include "effects/uv_move.h"

#include <gtest/gtest.h>

#include <vector>

#include "effects/texture_offset.h"
#include "runtime/backend/headless/headless_app.h"
#include "runtime/core/game_object.h"

namespace {

using Tessera::TextureOffset;
using Tessera::UVMove;

class UVMoveTest : public ::testing::Test {
 protected:
  rt::Vec2 offset() const { return scroll.gameObject().GetComponent<TextureOffset>()->offset; }
  void SetOffset(rt::Vec2 value) { scroll.gameObject().GetComponent<TextureOffset>()->offset = value; }

  rt::HeadlessApp run;
  // Must stay declared after run, whose scene it is created in.
  UVMove& scroll = run.scene().CreateObject("river").AddComponent<UVMove>();
};

TEST_F(UVMoveTest, TheTextureScrollsAFixedStepPerFrameAndWrapsBackToOne) {
  struct Case {
    rt::Vec2 start;
    UVMove::Direction direction;
    rt::Vec2 after;
  };
  // In the last case x steps from 0 to -0.01 and stays there, while y, already below 0, becomes 1
  // instead of stepping to -0.015.
  const std::vector<Case> cases = {
      {{0.5f, 1.0f}, UVMove::Direction::POSITIVE, {0.51f, 1.01f}},
      {{0.5f, 1.0f}, UVMove::Direction::NEGATIVE, {0.49f, 0.99f}},
      {{2.005f, 0.0f}, UVMove::Direction::POSITIVE, {1.0f, 0.01f}},    // past 2: back to 1
      {{0.0f, -0.005f}, UVMove::Direction::NEGATIVE, {-0.01f, 1.0f}},  // below 0: back to 1
  };
  for (const Case& c : cases) {
    SetOffset(c.start);
    scroll.direction = c.direction;
    run.StepFrames(1);
    EXPECT_NEAR(offset().x, c.after.x, 1e-5f);
    EXPECT_NEAR(offset().y, c.after.y, 1e-5f);
  }
}

TEST_F(UVMoveTest, OnlyEnabledAxesScrollAndNothingWhileStopped) {
  SetOffset({0.5f, 0.5f});
  scroll.vertical = false;
  // Two frames of 0.1 take x from 0.5 to 0.7.
  scroll.horizontalSpeed = 0.1f;
  run.StepFrames(2);
  EXPECT_NEAR(offset().x, 0.7f, 1e-5f);
  EXPECT_EQ(offset().y, 0.5f);

  scroll.Run = false;
  run.StepFrames(2);
  EXPECT_NEAR(offset().x, 0.7f, 1e-5f);
}

}  // namespace
