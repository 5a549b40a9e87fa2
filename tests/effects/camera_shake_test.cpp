/*
 * Checks that a message makes the camera stray from its home position for a short time and then
 * return to exactly where it was. Each test starts a shake, steps a headless app frame by frame
 * and measures the largest distance from home. A request made during a shake is dropped, and a new
 * one works once the shake has ended. The space key starts a stronger shake, provided its test
 * flag is set.
 */
#include "effects/camera_shake.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "app/app_facade.h"
#include "app/noti_const.h"
#include "runtime/backend/headless/headless_app.h"
#include "runtime/core/game_object.h"
#include "runtime/input/input.h"
#include "runtime/render/camera.h"
#include "support/fresh_world.h"

namespace {

using Tessera::CameraShake;

class CameraShakeTest : public ::testing::Test {
 protected:
  CameraShakeTest() {
    rt::GameObject& camera = run.scene().CreateObject("Main Camera");
    camera.transform().SetPosition(kHome);
    camera.AddComponent<rt::Camera>();
    shake = &camera.AddComponent<CameraShake>();
  }

  static void Send() { AppFacade::Instance().SendMessageCommand(NotiConst::CAMERA_SHAKE); }
  rt::Vec3 position() const { return shake->transform().position(); }
  // The farthest the camera strays from home over `seconds`.
  float LargestOffset(float seconds) {
    float largest = 0;
    // Time is counted at 60 frames a second, so 0.3 s is 18 frames, and the position is sampled
    // after each one.
    for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
      run.StepFrames(1);
      largest = std::max(largest, rt::Vec3::Distance(position(), kHome));
    }
    return largest;
  }

  static constexpr rt::Vec3 kHome{0, 0, -10};
  tessera::test::FreshWorldOf<rt::HeadlessApp> run;
  CameraShake* shake = nullptr;
};

TEST_F(CameraShakeTest, TwoBlastsInQuickSuccessionShakeTheCameraOnce) {
  Send();
  const float first = LargestOffset(0.3f);
  EXPECT_GT(first, 0.0f);
  EXPECT_LE(first, 0.05f + 1e-4f);
  EXPECT_TRUE(shake->shakeing());

  Send();  // ignored: a shake is running
  // The first shake is still running at 0.3 s and must be over by 0.62 s, even though a second
  // request came in between.
  run.Advance(0.32f);
  EXPECT_FALSE(shake->shakeing());
  EXPECT_EQ(position(), kHome);
  EXPECT_EQ(LargestOffset(0.2f), 0.0f);

  Send();  // the shake is over, so this one shakes
  EXPECT_GT(LargestOffset(0.2f), 0.0f);
}

TEST_F(CameraShakeTest, TheSpaceKeyShakesNothingOutsideDeveloperMode) {
  rt::Input::Current().FeedKeyDown(rt::KeyCode::Space);
  EXPECT_EQ(LargestOffset(0.3f), 0.0f);
  EXPECT_FALSE(shake->shakeing());
}

TEST_F(CameraShakeTest, InDeveloperModeTheSpaceKeyShakesHarderAndLonger) {
  shake->testShakeKey = true;
  rt::Input::Current().FeedKeyDown(rt::KeyCode::Space);
  // The offset must pass the 0.05 limit of the message's shake, which is still running after 0.75
  // s and over by 0.85 s.
  EXPECT_GT(LargestOffset(0.75f), 0.05f);
  EXPECT_TRUE(shake->shakeing());
  run.Advance(0.1f);
  EXPECT_FALSE(shake->shakeing());
  EXPECT_EQ(position(), kHome);
}

}  // namespace
