/*
 * Runs a game without a window and checks touches, seeded random draws, and the sounds, log and
 * prefs it keeps. Touches are given as world points, and the counting component turns the mouse
 * position back into a world point through the main camera, so a tap is tested all the way from
 * input to collider. The last test opens a second game on the same data folder to show that prefs
 * outlive the first.
 */
#include "runtime/backend/headless/headless_app.h"

#include "runtime/audio/audio.h"
#include "runtime/core/game_object.h"
#include "runtime/core/random.h"
#include "runtime/input/box_collider_2d.h"
#include "runtime/input/input.h"
#include "runtime/input/physics_2d.h"
#include "runtime/render/camera.h"
#include "runtime/resources/resources.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

namespace rt {
namespace {

// Counts presses that land on its own collider, as a board square would.
struct TouchCounter : ComponentOf<TouchCounter> {
  int presses = 0;
  int releases = 0;
  // A main camera must exist before the first frame, because its pointer is used without a check.
  void Update() override {
    const Input& input = Input::Current();
    const Camera* camera = Camera::main();
    const Vec2 world = camera->ScreenToWorldPoint(input.mousePosition(), input.screenSize()).xy();
    const bool onMe = Physics2D::OverlapPoint(world) == gameObject().GetComponent<BoxCollider2D>();
    if (input.GetMouseButtonDown() && onMe) ++presses;
    if (input.GetMouseButtonUp() && onMe) ++releases;
  }
};

// Camera::main() finds the camera by this tag. An orthographic size of 4 is half the height, so 8
// world units fit on the screen from top to bottom.
void AddMainCamera(Scene& scene) {
  GameObject& cameraObject = scene.CreateObject("Main Camera");
  cameraObject.tag = "MainCamera";
  cameraObject.AddComponent<Camera>().orthographicSize = 4;
}

TEST(HeadlessApp, TapsAndDragsAtWorldPointsReachTheColliderUnderThem) {
  HeadlessApp game;
  AddMainCamera(game.scene());
  GameObject& square = game.scene().CreateObject("square");
  // Centred here with a side of 0.512, the square covers x 0.768 to 1.280 and y -0.768 to -0.256.
  // The first tap falls inside it and the one at the origin outside.
  square.transform().SetPosition({1.024f, -0.512f});
  square.AddComponent<BoxCollider2D>().size = {0.512f, 0.512f};
  TouchCounter& counter = square.AddComponent<TouchCounter>();

  game.TapWorld({1.1f, -0.5f});
  EXPECT_EQ(counter.presses, 1);
  EXPECT_EQ(counter.releases, 1);

  game.TapWorld({0.0f, 0.0f});
  // The drag starts inside the square and ends at x = 2, so it adds a press but no release.
  game.DragWorld({1.0f, -0.5f}, {2.0f, -0.5f});
  EXPECT_EQ(counter.presses, 2) << "the miss and the drag's start";
  EXPECT_EQ(counter.releases, 1) << "the drag ends off the square";
}

TEST(HeadlessApp, SameSeedSameDraws) {
  // The random source is shared, so each call builds a new game to seed it afresh.
  auto draws = [](uint32_t seed) {
    HeadlessOptions options;
    options.seed = seed;
    HeadlessApp game(options);
    std::vector<int> values;
    for (int i = 0; i < 8; ++i) values.push_back(Random::Get().Range(0, 6));
    return values;
  };
  EXPECT_EQ(draws(7), draws(7));
  EXPECT_NE(draws(7), draws(8));
}

TEST(HeadlessApp, RecordsSoundsAndLogAndKeepsPrefsInItsDataFolder) {
  testing::TempDir folder;
  std::filesystem::create_directories(folder / "resources/Sounds");
  std::ofstream(folder / "resources/Sounds/sound_combo1.wav") << "RIFF";
  Resources::SetRoot(folder / "resources");
  {
    // The inner block destroys the first game before the second one opens the same save folder.
    HeadlessOptions options;
    options.dataDirectory = folder / "save";
    HeadlessApp game(options);
    Prefs::Get().SetInt("/COINS/", 250);
    // Three frames of 1/60 s put the sound at 0.05 s.
    game.StepFrames(3);
    App::Current().Get<Audio>().PlayEffect("Sounds/sound_combo1", 0.8f, EffectMode::Parallel);
    Debug::LogError("Level: broken");
    ASSERT_EQ(game.Sounds().size(), 1u);
    EXPECT_EQ(game.Sounds()[0].path, "Sounds/sound_combo1");
    EXPECT_FLOAT_EQ(game.Sounds()[0].volume, 0.8f);
    EXPECT_NEAR(game.Sounds()[0].time, 3.0 / 60.0, 1e-6);
    ASSERT_NE(game.Log(), nullptr);
    EXPECT_TRUE(game.Log()->Contains("Level: broken", LogLevel::Error));
  }
  // The root is global and points into a temporary folder, so it is reset before that folder goes
  // away.
  Resources::SetRoot({});
  HeadlessOptions options;
  options.dataDirectory = folder / "save";
  HeadlessApp again(options);
  EXPECT_EQ(again.prefs().GetInt("/COINS/", 0), 250);
}

}  // namespace
}  // namespace rt
