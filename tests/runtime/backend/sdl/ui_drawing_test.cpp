// The HUD's side of the drawing: canvases scaled to the screen, images plain and filled, faded groups,
// clipped viewports, labels, and the camera canvas that the board's camera can draw over.
#include "runtime/backend/sdl/drawn_scene.h"

#include "runtime/ui/canvas.h"
#include "runtime/ui/canvas_group.h"
#include "runtime/ui/canvas_scaler.h"
#include "runtime/ui/image.h"
#include "runtime/ui/mask.h"
#include "runtime/ui/rect_transform.h"
#include "runtime/ui/text.h"

#include <gtest/gtest.h>

namespace rt::sdl {
namespace {

using testing::DrawnScene;
using testing::Near;

// The anchored position is counted from the middle of the parent, with y upwards. At two pixels
// per unit on a 200 pixel screen, -25, 25 puts the centre at pixel 50, 150.
GameObject& AddElement(GameObject& parent, const char* name, Vec2 anchored, Vec2 size) {
  GameObject& object = parent.AddChild(name);
  RectTransform& rect = RectTransform::Require(object);
  rect.SetSizeDelta(size);
  rect.SetAnchoredPosition(anchored);
  return object;
}

Image& AddImage(GameObject& parent, const char* name, Vec2 anchored, Vec2 size, Color color) {
  Image& image = AddElement(parent, name, anchored, size).AddComponent<Image>();
  image.color = color;
  return image;
}

class UiDrawingTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_NE(scene.renderer, nullptr); }

  DrawnScene scene;
  // Declared after scene, whose app it is created in, and before canvas, which is added to it; the
  // initialisers run in this order.
  GameObject& root = scene.app.scene().CreateObject("UIRoot");
  Canvas& canvas = root.AddComponent<Canvas>();
};

TEST_F(UiDrawingTest, ImagesFillsGroupsAndViewports) {
  // 100 × 100 canvas units on 200 × 200 pixels: every unit is two pixels.
  CanvasScaler& scaler = root.AddComponent<CanvasScaler>();
  scaler.referenceResolution = {100, 100};
  // 20 units are 40 pixels, so the panel spans x 30 to 70: the check at 68 is still green, and the
  // one at 74 is black.
  AddImage(root, "panel", {-25, 25}, {20, 20}, {0, 1, 0, 1});
  // The alpha sits on the group while the image itself is opaque white, so the grey of 128 over
  // black shows that the group fades its image.
  AddImage(root, "faded", {25, 25}, {20, 20}, {1, 1, 1, 1}).gameObject().AddComponent<CanvasGroup>().alpha = 0.5f;
  Image& gauge = AddImage(root, "gauge", {-25, -25}, {20, 20}, {1, 0, 0, 1});
  gauge.type = ImageType::Filled;
  gauge.fillMethod = FillMethod::Radial360;
  gauge.fillOrigin = 0;
  gauge.SetFillAmount(0.5f);
  // 40 units centred on the screen span x 60 to 140, and a quarter of that ends at 80: 64 is
  // yellow, 84 is not. The height of -45 units puts the bar at row 10.
  Image& bar = AddImage(root, "bar", {0, -45}, {40, 6}, {1, 1, 0, 1});
  bar.type = ImageType::Filled;
  bar.fillMethod = FillMethod::Horizontal;
  bar.SetFillAmount(0.25f);
  GameObject& viewport = AddElement(root, "viewport", {25, -25}, {20, 20});
  viewport.AddComponent<RectMask2D>();
  // The row is wider than its viewport on purpose: unclipped it would span x 100 to 200 and cover
  // the check at 180, while the viewport ends at 170.
  AddImage(viewport, "row", {0, 0}, {50, 10}, {0, 0, 1, 1});
  AddImage(root, "hidden", {0, 0}, {10, 10}, {1, 1, 1, 1}).gameObject().SetActive(false);

  const PixelImage image = scene.Draw();
  struct Case {
    const char* what;
    Vec2 screen;
    Color32 expected;
  };
  const Case cases[] = {
      {"an image, scaled with the canvas", {50, 150}, testing::kGreen},
      {"its size is scaled too", {50 + 18, 150}, testing::kGreen},
      {"nothing around it", {50 + 24, 150}, testing::kBlack},
      {"a group at half alpha", {150, 150}, {128, 128, 128, 255}},
      {"half a radial fill from the bottom, clockwise: the left", {40, 50}, testing::kRed},
      {"half a radial fill: not the right", {60, 50}, testing::kBlack},
      {"a quarter of a horizontal bar: its left end", {64, 10}, testing::kYellow},
      {"a quarter of a horizontal bar: not beyond", {84, 10}, testing::kBlack},
      {"inside the viewport", {150, 50}, testing::kBlue},
      {"clipped outside the viewport", {150 + 30, 50}, testing::kBlack},
      {"an inactive element", {100, 100}, testing::kBlack},
  };
  for (const Case& c : cases) {
    // AtScreen counts rows from the bottom, matching the upward y of the canvas.
    EXPECT_TRUE(Near(image.AtScreen(static_cast<int>(c.screen.x), static_cast<int>(c.screen.y)), c.expected))
        << c.what;
  }
}

TEST_F(UiDrawingTest, LabelsDrawInTheirColourWhereTheyAreAligned) {
  Text& label = AddElement(root, "moves", {0, 0}, {180, 60}).AddComponent<Text>();
  label.text = "25";
  label.fontSize = 40;
  label.color = {1, 1, 0, 1};

  // Where the yellow pixels are, across the label's rect.
  const auto inked = [&](TextAnchor alignment) {
    label.alignment = alignment;
    const PixelImage image = scene.Draw();
    // top and bottom start at the opposite ends so that the first inked pixel sets both.
    struct { int count = 0; float sumX = 0; int top = 0; int bottom = DrawnScene::kSize; } ink;
    for (int y = 0; y < DrawnScene::kSize; ++y) {
      for (int x = 10; x < 190; ++x) {
        // The wider tolerance of 40 takes in slightly blended yellow, while the fainter edges of
        // the glyphs are left out.
        if (!Near(image.AtScreen(x, y), testing::kYellow, 40)) continue;
        ++ink.count;
        ink.sumX += static_cast<float>(x);
        ink.top = std::max(ink.top, y);
        ink.bottom = std::min(ink.bottom, y);
      }
    }
    return ink;
  };
  const auto left = inked(TextAnchor::MiddleLeft);
  const auto right = inked(TextAnchor::MiddleRight);
  const auto centred = inked(TextAnchor::MiddleCenter);
  // Has to be fatal and come before the averages, which divide by the count.
  ASSERT_GT(left.count, 50) << "the digits are drawn";
  // A third of the label's rect is 3600 pixels; a filled rect would have 10800.
  EXPECT_LT(left.count, 180 * 60 / 3) << "as glyphs, not as a block";
  EXPECT_LT(left.sumX / left.count, 70);
  EXPECT_GT(right.sumX / right.count, 130);
  EXPECT_NEAR(centred.sumX / centred.count, 100, 8);
  EXPECT_GT(centred.top - centred.bottom, 20) << "digits about the font size tall";
  EXPECT_LT(centred.top - centred.bottom, 45);

  // Words that do not fit the width go on to the next line.
  label.text = "25 25 25 25";
  const auto wrapped = inked(TextAnchor::MiddleCenter);
  // Measured against the single line above: if that is 30 rows tall, the wrapped text must span
  // more than 45.
  EXPECT_GT(wrapped.top - wrapped.bottom, 3 * (centred.top - centred.bottom) / 2) << "on two lines or more";
}

TEST_F(UiDrawingTest, TheBoardCameraDrawsOverTheInterfaceWhenItsDepthIsRaised) {
  Camera& board = scene.AddCamera("Main Camera", -1, {0, 0, 0, 1});
  // Every layer except 5, the counterpart of the interface camera's mask below, so neither camera
  // draws the other's objects.
  board.cullingMask = ~(1u << 5);
  scene.AddSprite("board", testing::Solid(testing::kRed, 8, 8, 1), {0, 0});
  Camera& interfaceCamera = scene.AddCamera("UICamera", 0, {1, 1, 1, 1});
  interfaceCamera.cullingMask = 1u << 5;
  // Far from the board, yet the panel must still land in the middle of the screen: a canvas tied
  // to a camera is laid out for that camera's view and not at the world's origin.
  interfaceCamera.transform().SetPosition({50, 0, -100});
  root.SetLayer(5);
  canvas.renderMode = RenderMode::ScreenSpaceCamera;
  canvas.worldCamera = &interfaceCamera;
  AddImage(root, "mask panel", {0, 0}, {50, 50}, {0, 0, 1, 1}).gameObject().SetLayer(5);

  const PixelImage under = scene.Draw();
  EXPECT_TRUE(Near(under.AtScreen(100, 100), testing::kBlue)) << "the interface above the board";
  // The interface camera has a white clear colour and draws second, so red in the corner shows
  // that its clear did not wipe the board.
  EXPECT_TRUE(Near(under.AtScreen(10, 10), testing::kRed)) << "the interface camera does not clear the board";

  // Cameras draw in rising depth, so going from -1 to 100 moves the board from before the
  // interface camera, at 0, to after it. Nothing else changes between the two pictures.
  board.depth = 100;
  const PixelImage over = scene.Draw();
  EXPECT_TRUE(Near(over.AtScreen(100, 100), testing::kRed)) << "the board above the interface";
}

}  // namespace
}  // namespace rt::sdl
