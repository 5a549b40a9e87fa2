// Lines in the world (the colourful piece's lightning): where they are drawn, their picture stretched
// along them, their place among the sprites, and nothing while they are put away.
#include "runtime/backend/sdl/drawn_scene.h"

#include "runtime/render/line_renderer.h"

#include <gtest/gtest.h>

namespace rt::sdl {
namespace {

using testing::DrawnScene;
using testing::Near;

// Each test gets a fresh scene with one camera whose clear colour differs from every line and
// sprite colour used, so a pixel that was not drawn is told apart from one that was.
class LineDrawingTest : public ::testing::Test {
 protected:
  // A fatal failure here keeps the test body from running, so no test draws without a renderer.
  void SetUp() override { ASSERT_NE(scene.renderer, nullptr); }

  // Leaves colour and picture at the component's defaults; tests that need others set them through
  // the returned reference.
  LineRenderer& AddLine(const char* name, std::vector<Vec3> positions, float width, int order = 0) {
    LineRenderer& line = scene.app.scene().CreateObject(name).AddComponent<LineRenderer>();
    line.positions = std::move(positions);
    line.width = width;
    line.sortingOrder = order;
    return line;
  }

  DrawnScene scene;
  // Has to follow scene, which it is created in. The blue of 0.5 is what the pixels show as 128 in
  // background.
  Camera& camera = scene.AddCamera("camera", 0, {0, 0, 0.5f, 1});
  const Color32 background{0, 0, 128, 255};
};

TEST_F(LineDrawingTest, DrawsABandThroughItsPointsInSortingOrder) {
  // An L: right along y = 1, then down along x = 2.
  LineRenderer& bend = AddLine("bend", {{-3, 1, 0}, {0, 1, 0}, {2, 1, 0}, {2, -3, 0}}, 0.4f, 5);
  bend.color = {1, 1, 0, 1};
  scene.AddSprite("under", testing::Solid(testing::kRed), {-1.5f, 1}, 1);
  scene.AddSprite("over", testing::Solid(testing::kGreen), {2, -2}, 9);

  const PixelImage image = scene.Draw();
  // A width of 0.4 reaches 0.2 to each side. The first leg covers y 0.8 to 1.2, so 1.35 shows the
  // red sprite again, and the last leg covers x 1.8 to 2.2, so 2.35 is background. The point 2.15,
  // 1.15 lies beyond the end of both centre lines and is yellow only if the join is filled.
  testing::ExpectWorldPixels(image, {
      {"along the first segment", {-2.5f, 1}, testing::kYellow},
      {"over the sprite of a lower order", {-1.5f, 1}, testing::kYellow},
      {"the sprite beside the band's width", {-1.5f, 1.35f}, testing::kRed},
      {"past the first point", {-3.3f, 1}, background},
      {"the outer corner of the bend is filled", {2.15f, 1.15f}, testing::kYellow},
      {"down the last segment", {2, -1}, testing::kYellow},
      {"under the sprite of a higher order", {2, -2}, testing::kGreen},
      {"the band's width", {2.35f, -1}, background},
      {"inside the bend", {1, 0}, background},
  });
}

TEST_F(LineDrawingTest, StretchesItsPictureAlongTheLineWhateverItsDirection) {
  // Left half red, right half green: the first half of a line is red, the second green.
  auto texture = Texture::Create(4, 4);
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 4; ++x) texture->SetPixel(x, y, x < 2 ? testing::kRed : testing::kGreen);
  }
  // Four pixels at four per unit make a picture one unit wide, much shorter than either line, so
  // the colours below can only be right if it is stretched over the whole length.
  const SpritePtr halves = Sprite::FromTexture(texture, {0.5f, 0.5f}, 4);
  AddLine("up", {{-2, -3, 0}, {-2, 3, 0}}, 0.6f).sprite = halves;
  AddLine("leftwards", {{3, 2, 0}, {0, 2, 0}}, 0.6f).sprite = halves;

  const PixelImage image = scene.Draw();
  EXPECT_TRUE(Near(DrawnScene::AtWorld(image, {-2, -2}), testing::kRed)) << "the start of a column";
  EXPECT_TRUE(Near(DrawnScene::AtWorld(image, {-2, 2}), testing::kGreen)) << "its end";
  // This line runs from x = 3 to x = 0, so 2.5 is a sixth of the way along and falls in the red
  // half, although it lies on the right of the screen.
  EXPECT_TRUE(Near(DrawnScene::AtWorld(image, {2.5f, 2}), testing::kRed)) << "the start of a row drawn leftwards";
  EXPECT_TRUE(Near(DrawnScene::AtWorld(image, {0.5f, 2}), testing::kGreen)) << "its end";
}

TEST_F(LineDrawingTest, DrawsNothingWhilePutAwayOrTooShort) {
  LineRenderer& line = AddLine("lightning", {{-3, 0, 0}, {3, 0, 0}}, 0.5f);
  // Proves that the line does cover the centre; without it the background checks below would also
  // pass for a line that never drew.
  ASSERT_TRUE(Near(DrawnScene::AtWorld(scene.Draw(), {0, 0}), testing::kWhite)) << "shown";

  line.gameObject().SetActive(false);
  EXPECT_TRUE(Near(DrawnScene::AtWorld(scene.Draw(), {0, 0}), background)) << "inactive";
  line.gameObject().SetActive(true);
  line.SetEnabled(false);
  EXPECT_TRUE(Near(DrawnScene::AtWorld(scene.Draw(), {0, 0}), background)) << "disabled";
  line.SetEnabled(true);
  line.positions = {{0, 0, 0}};
  EXPECT_TRUE(Near(DrawnScene::AtWorld(scene.Draw(), {0, 0}), background)) << "a single point";
  // Both points are put back so that the zero alpha is the only thing left that can hide the line.
  line.positions = {{-3, 0, 0}, {3, 0, 0}};
  line.color.a = 0;
  EXPECT_TRUE(Near(DrawnScene::AtWorld(scene.Draw(), {0, 0}), background)) << "transparent";
}

}  // namespace
}  // namespace rt::sdl
