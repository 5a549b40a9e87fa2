/*
 * Checks how an orthographic camera maps between world units and screen pixels, which layers it
 * sees, and which camera counts as the main one. The conversions depend on orthographicSize (half
 * the visible height), the viewport, the screen size passed in and the object's transform. The
 * main camera is looked up among the cameras of the running App's scene.
 */
#include "runtime/render/camera.h"

#include "runtime/core/app.h"
#include "runtime/core/game_object.h"

#include <gtest/gtest.h>

namespace rt {
namespace {

constexpr Vec2 kScreen{480, 800};

// Compares each component with a tolerance, as the conversions round in float.
void ExpectNear(Vec3 actual, Vec3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f);
  EXPECT_NEAR(actual.y, expected.y, 1e-3f);
  EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

TEST(Camera, WorldAndScreenConvertBothWays) {
  App app;
  GameObject& object = app.scene().CreateObject("Main Camera");
  object.transform().SetLocalPosition({1, 2, -10});
  Camera& camera = object.AddComponent<Camera>();
  camera.orthographicSize = 4;  // 800 pixels show 8 units: 100 pixels per unit

  // The screen is 480 pixels or 4.8 units wide, so its left edge lies 2.4 units left of the
  // camera: 1 - 2.4 = -1.4. The bottom edge is 2 - 4 = -2. Every pair is checked in both
  // directions.
  const struct {
    Vec3 world;
    Vec3 screen;
  } cases[] = {
      {{1, 2, 0}, {240, 400, 0}},     // the camera's position is the screen centre
      {{1, 6, 0}, {240, 800, 0}},     // the top edge, orthographicSize above
      {{-1.4f, -2, 5}, {0, 0, 5}},    // bottom-left corner; z passes through
  };
  for (const auto& c : cases) {
    ExpectNear(camera.WorldToScreenPoint(c.world, kScreen), c.screen);
    ExpectNear(camera.ScreenToWorldPoint(c.screen, kScreen), c.world);
  }
  const Rect view = camera.ViewRect(kScreen);
  ExpectNear({view.x, view.y, 0}, {-1.4f, -2, 0});
  ExpectNear({view.width, view.height, 0}, {4.8f, 8, 0});
}

TEST(Camera, ViewportAndRotationAreHonoured) {
  App app;
  GameObject& object = app.scene().CreateObject("camera");
  Camera& camera = object.AddComponent<Camera>();
  camera.orthographicSize = 1;
  camera.viewport = {0.5f, 0, 0.5f, 1};  // the right half of the screen
  // The viewport covers pixels 100 to 200, so its centre is x = 150. Its 100 pixels of height show
  // 2 units, which makes 50 pixels per unit.
  ExpectNear(camera.WorldToScreenPoint({0, 0, 0}, {200, 100}), {150, 50, 0});
  object.transform().SetLocalRotation(90);
  // The screen's up is the world's −x for a camera turned a quarter.
  ExpectNear(camera.ScreenToWorldPoint({150, 100, 0}, {200, 100}), {-1, 0, 0});
  ExpectNear(camera.WorldToScreenPoint({-1, 0, 0}, {200, 100}), {150, 100, 0});
}

// Neither a screen without size nor an orthographicSize of 0 gives a usable scale, so the
// conversion falls back to the camera's position instead of producing infinities or NaN.
TEST(Camera, DegenerateScreensGiveTheCameraPosition) {
  App app;
  GameObject& object = app.scene().CreateObject("camera");
  object.transform().SetLocalPosition({3, 4, 0});
  Camera& camera = object.AddComponent<Camera>();
  ExpectNear(camera.ScreenToWorldPoint({10, 10, 0}, {0, 0}), {3, 4, 0});
  camera.orthographicSize = 0;
  ExpectNear(camera.ScreenToWorldPoint({10, 10, 0}, kScreen), {3, 4, 0});
}

TEST(Camera, CullingMaskSelectsLayers) {
  Camera camera;
  camera.cullingMask = (1u << 5) | 1u;
  EXPECT_TRUE(camera.Sees(0));
  EXPECT_TRUE(camera.Sees(5));
  EXPECT_FALSE(camera.Sees(4));
  // Shifting a 32-bit mask by 32 or by -1 is undefined in C++, so such layers have to be answered
  // without the shift.
  EXPECT_FALSE(camera.Sees(32)) << "layers beyond the mask are never seen";
  EXPECT_FALSE(camera.Sees(-1));
}

TEST(Camera, MainIsTheFirstEnabledActiveCameraTaggedMainCamera) {
  App app;
  EXPECT_EQ(Camera::main(), nullptr);
  GameObject& untagged = app.scene().CreateObject("ui camera");
  untagged.AddComponent<Camera>();
  GameObject& hidden = app.scene().CreateObject("hidden");
  hidden.tag = "MainCamera";
  hidden.AddComponent<Camera>();
  // This camera has the right tag and comes earlier in the scene, but its inactive object rules it
  // out.
  hidden.SetActive(false);
  GameObject& holder = app.scene().CreateObject("holder");
  GameObject& main = holder.AddChild("Main Camera");
  main.tag = "MainCamera";
  Camera& camera = main.AddComponent<Camera>();
  EXPECT_EQ(Camera::main(), &camera);

  camera.SetEnabled(false);
  EXPECT_EQ(Camera::main(), nullptr);
  // With the other tagged camera disabled, reactivating this one makes it the only candidate.
  hidden.SetActive(true);
  EXPECT_EQ(Camera::main(), hidden.GetComponent<Camera>());

  // The one found is asked again each time: untagged, or gone, it is no longer main.
  camera.SetEnabled(true);
  hidden.tag = "Untagged";
  EXPECT_EQ(Camera::main(), &camera);
  // Destroying the object takes its camera along, so the reference `camera` must not be used past
  // this point.
  DestroyImmediate(&main);
  EXPECT_EQ(Camera::main(), nullptr);
}

}  // namespace
}  // namespace rt
