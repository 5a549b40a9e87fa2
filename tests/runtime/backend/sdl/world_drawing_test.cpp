// The board's world as a player sees it: sprites in order, mirrored and turned, cut by the board mask,
// pictures from SVG files and particles.
#include "runtime/backend/sdl/drawn_scene.h"

#include "runtime/render/particle_system.h"
#include "runtime/render/sprite_mask.h"
#include "runtime/resources/resources.h"

#include <gtest/gtest.h>

namespace rt::sdl {
namespace {

using testing::DrawnScene;
using testing::Near;

// Left half red, right half green, 4 × 4 pixels = 1 × 1 unit.
SpritePtr HalfAndHalf() {
  auto texture = Texture::Create(4, 4);
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 4; ++x) texture->SetPixel(x, y, x < 2 ? testing::kRed : testing::kGreen);
  }
  return Sprite::FromTexture(texture, {0.5f, 0.5f}, 4);
}

// 3 × 3 units, one pixel per unit, opaque except the centre: a board with a missing middle cell.
SpritePtr BoardMaskWithHole() {
  auto texture = Texture::Create(3, 3);
  for (int y = 0; y < 3; ++y) {
    // The centre pixel is the hole. At one pixel per unit and a centred pivot the picture spans
    // -1.5 to 1.5, and the hole spans -0.5 to 0.5 on both axes.
    for (int x = 0; x < 3; ++x) texture->SetPixel(x, y, x == 1 && y == 1 ? Color32::Clear() : Color32::OpaqueWhite());
  }
  texture->Apply();
  return Sprite::FromTexture(texture, {0.5f, 0.5f}, 1);
}

class WorldDrawingTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_NE(scene.renderer, nullptr); }
  // The resource root outlives a single test, so it is reset after each one; the SVG test points
  // it at the fixtures.
  void TearDown() override { Resources::SetRoot({}); }

  DrawnScene scene;
  // Created in scene, so it must be declared below it. Blue at 0.5 comes out as 128, the value in
  // background and the base for the blending check.
  Camera& camera = scene.AddCamera("camera", 0, {0, 0, 0.5f, 1});
  const Color32 background{0, 0, 128, 255};
};

TEST_F(WorldDrawingTest, DrawsSpritesInOrderWithTheirLooks) {
  scene.AddSprite("red", testing::Solid(testing::kRed), {-2.5f, 2});
  scene.AddSprite("front", testing::Solid(testing::kYellow), {2.5f, 2}, 5);
  scene.AddSprite("behind", testing::Solid(testing::kMagenta), {2.5f, 2}, 1);  // created later, lower order
  // The picture spans x -3 to -2 with red on the left; mirrored, green takes the left half, so
  // -2.8 is green and -2.2 red.
  scene.AddSprite("mirrored", HalfAndHalf(), {-2.5f, -2}).flipX = true;
  // Positive angles turn counter-clockwise, which carries the left, red half to the bottom.
  scene.AddSprite("turned", HalfAndHalf(), {2.5f, -2}).transform().SetRotation(90);
  SpriteRenderer& tinted = scene.AddSprite("tinted", testing::Solid(testing::kWhite), {0, 3});
  // Half red over the background gives 255 / 2, about 128, in red and 128 / 2 = 64 in blue; the
  // screen itself stays opaque.
  tinted.color = {1, 0, 0, 0.5f};
  // The check at 0.9 from the centre lies beyond the 0.7 at which the unscaled red sprite already
  // shows background, so only the doubled width can reach it.
  scene.AddSprite("doubled", testing::Solid(testing::kGreen), {0, -3}).transform().SetLocalScale({2, 1, 1});

  const PixelImage image = scene.Draw();
  testing::ExpectWorldPixels(image, {
      {"a sprite at its place", {-2.5f, 2}, testing::kRed},
      {"nothing beside it", {-1.8f, 2}, background},
      {"the higher sorting order on top", {2.5f, 2}, testing::kYellow},
      {"mirrored: the right half shows on the left", {-2.8f, -2}, testing::kGreen},
      {"mirrored: the left half shows on the right", {-2.2f, -2}, testing::kRed},
      {"turned a quarter: the left half at the bottom", {2.5f, -2.3f}, testing::kRed},
      {"turned a quarter: the right half on top", {2.5f, -1.7f}, testing::kGreen},
      {"half-transparent colour blends", {0, 3}, {128, 0, 64, 255}},
      {"scaled twice as wide", {0.9f, -3}, testing::kGreen},
  });
}

TEST_F(WorldDrawingTest, BoardMaskShowsItemsOnlyOnCells) {
  GameObject& board = scene.app.scene().CreateObject("CellMask");
  board.AddComponent<SpriteMask>().sprite = BoardMaskWithHole();
  // 4 × 4 units: wider than the mask on every side.
  SpriteRenderer& items = scene.AddSprite("items", testing::Solid(testing::kBlue, 4, 4, 1), {0, 0});
  // The items span -2 to 2 and the mask -1.5 to 1.5, so 1.8 lies on the sprite but outside the
  // mask, and 0.35 lies in the hole.
  items.maskInteraction = SpriteMaskInteraction::VisibleInsideMask;
  SpriteRenderer& free = scene.AddSprite("free", testing::Solid(testing::kYellow, 1, 1, 1), {0, 0}, 1);
  // Shrunk to -0.2 to 0.2 so that it leaves the hole visible at 0.35. It keeps the default mask
  // interaction and must show at the centre, where the mask is transparent.
  free.transform().SetLocalScale({0.4f, 0.4f, 1});

  const PixelImage image = scene.Draw();
  EXPECT_TRUE(Near(DrawnScene::AtWorld(image, {1, 0}), testing::kBlue)) << "on a cell";
  EXPECT_TRUE(Near(DrawnScene::AtWorld(image, {-1, 1}), testing::kBlue)) << "on a corner cell";
  EXPECT_TRUE(Near(DrawnScene::AtWorld(image, {0.35f, 0}), background)) << "the missing cell is transparent";
  EXPECT_TRUE(Near(DrawnScene::AtWorld(image, {1.8f, 0}), background)) << "outside the board";
  EXPECT_TRUE(Near(DrawnScene::AtWorld(image, {0, 0}), testing::kYellow)) << "a sprite that ignores masks";

  // Outside-the-mask sprites show exactly where the inside ones do not.
  items.maskInteraction = SpriteMaskInteraction::VisibleOutsideMask;
  // The same three points with the colours swapped; the free sprite plays no part in them.
  const PixelImage inverted = scene.Draw();
  EXPECT_TRUE(Near(DrawnScene::AtWorld(inverted, {1, 0}), background));
  EXPECT_TRUE(Near(DrawnScene::AtWorld(inverted, {0.35f, 0}), testing::kBlue));
  EXPECT_TRUE(Near(DrawnScene::AtWorld(inverted, {1.8f, 0}), testing::kBlue));
}

TEST_F(WorldDrawingTest, TurnedMaskCutsAlongItsOwnEdges) {
  GameObject& board = scene.app.scene().CreateObject("CellMask");
  board.AddComponent<SpriteMask>().sprite = testing::Solid(testing::kWhite, 2, 2, 1);
  // Turned by 45 degrees, the 2 by 2 square reaches 1.41 along the axes. 1.3, 0 would lie outside
  // the unturned square and is now inside, while 0.9, 0.9 lay inside and is now out, since 0.9 +
  // 0.9 exceeds 1.41. A mask cut by its upright bounds would fail the second check.
  board.transform().SetRotation(45);
  scene.AddSprite("items", testing::Solid(testing::kBlue, 4, 4, 1), {0, 0}).maskInteraction =
      SpriteMaskInteraction::VisibleInsideMask;

  const PixelImage image = scene.Draw();
  EXPECT_TRUE(Near(DrawnScene::AtWorld(image, {1.3f, 0}), testing::kBlue)) << "a corner of the diamond";
  EXPECT_TRUE(Near(DrawnScene::AtWorld(image, {0.9f, 0.9f}), background)) << "beyond its edge";
}

TEST_F(WorldDrawingTest, RunTimeTexturesFollowTheirPublishedVersion) {
  auto texture = Texture::Create(1, 1);
  texture->SetPixel(0, 0, testing::kRed);
  texture->Apply();
  scene.AddSprite("mask picture", Sprite::FromTexture(texture, {0.5f, 0.5f}, 1), {0, 0});
  // This first draw matters for the next step: the picture has been drawn once in red, so the
  // later draws show whether a change to the texture is picked up.
  EXPECT_TRUE(Near(DrawnScene::AtWorld(scene.Draw(), {0, 0}), testing::kRed));

  texture->SetPixel(0, 0, testing::kGreen);
  // SetPixel alone changes the texture's pixels but publishes nothing, so the red version stays on
  // screen until Apply is called.
  EXPECT_TRUE(Near(DrawnScene::AtWorld(scene.Draw(), {0, 0}), testing::kRed)) << "not applied yet";
  texture->Apply();
  EXPECT_TRUE(Near(DrawnScene::AtWorld(scene.Draw(), {0, 0}), testing::kGreen));
}

TEST_F(WorldDrawingTest, PicturesFromSvgFilesAndParticles) {
  // Must come before Sprite::Load, which looks the path up under this root.
  Resources::SetRoot(testing::FixtureRoot());
  SpritePtr dot = Sprite::Load("Textures/dot");
  ASSERT_NE(dot, nullptr);
  scene.AddSprite("dot", dot, {-2, 0}).transform().SetLocalScale({2, 2, 1});  // 1 unit declared, shown 2

  GameObject& sparks = scene.app.scene().CreateObject("sparks");
  sparks.transform().SetPosition({2, 0});
  // Equal lower and upper limits leave nothing to chance, the speed of 0 keeps the particle in
  // place, and with an emission rate of 0 the burst is the only source. What remains is one yellow
  // square of size 1 around 2, 0, which 2.7 lies outside.
  sparks.AddComponent<ParticleSystem>(ParticleSystemDefinition{.startLifetime = {10, 10},
                                                               .startSpeed = {0, 0},
                                                               .startSize = {1, 1},
                                                               .startColor = {1, 1, 0, 1},
                                                               .emissionRate = 0,
                                                               .bursts = {{0, 1}}});

  const PixelImage image = scene.Draw();
  EXPECT_TRUE(Near(DrawnScene::AtWorld(image, {-2, 0}), {0x20, 0xc0, 0x40, 255})) << "the circle's fill";
  // About 0.96 from the centre: within the 2 by 2 picture but past the circle's edge, so the
  // transparent corners of the SVG are checked here.
  EXPECT_TRUE(Near(DrawnScene::AtWorld(image, {-2.7f, 0.65f}), background)) << "outside the circle";
  // 0.7 above the centre, which a picture of one unit, reaching only 0.5, would not cover; the
  // scale of 2 has to be applied.
  EXPECT_TRUE(Near(DrawnScene::AtWorld(image, {-2, 0.7f}), {0x20, 0xc0, 0x40, 255})) << "drawn at its scale";
  EXPECT_TRUE(Near(DrawnScene::AtWorld(image, {2, 0}), testing::kYellow)) << "a particle";
  EXPECT_TRUE(Near(DrawnScene::AtWorld(image, {2.7f, 0}), background)) << "the particle's size";
}

}  // namespace
}  // namespace rt::sdl
