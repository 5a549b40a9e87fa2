// A small world drawn through the software renderer, and the pixel checks the drawing tests share.
#pragma once

#include "runtime/backend/sdl/offscreen_renderer.h"
#include "runtime/core/app.h"
#include "runtime/core/game_object.h"
#include "runtime/input/input.h"
#include "runtime/render/camera.h"
#include "runtime/render/sprite_renderer.h"
#include "support/source_tree.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <memory>

namespace rt::sdl::testing {

inline constexpr Color32 kRed{255, 0, 0, 255};
inline constexpr Color32 kGreen{0, 255, 0, 255};
inline constexpr Color32 kBlue{0, 0, 255, 255};
inline constexpr Color32 kYellow{255, 255, 0, 255};
inline constexpr Color32 kMagenta{255, 0, 255, 255};
inline constexpr Color32 kWhite{255, 255, 255, 255};
inline constexpr Color32 kBlack{0, 0, 0, 255};

// The folder of this suite's pictures.
inline std::filesystem::path FixtureRoot() {
  return rt::testing::SourceTree() / "tests/runtime/backend/sdl/fixtures";
}

// A sprite of one colour, width × height pixels at `pixelsPerUnit`.
inline SpritePtr Solid(Color32 color, int width = 4, int height = 4, float pixelsPerUnit = 4) {
  auto texture = Texture::Create(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) texture->SetPixel(x, y, color);
  }
  texture->Apply();
  return Sprite::FromTexture(texture, {0.5f, 0.5f}, pixelsPerUnit);
}

inline ::testing::AssertionResult Near(Color32 actual, Color32 expected, int tolerance = 10) {
  const auto off = [tolerance](int a, int b) { return std::abs(a - b) > tolerance; };
  if (off(actual.r, expected.r) || off(actual.g, expected.g) || off(actual.b, expected.b) ||
      off(actual.a, expected.a)) {
    return ::testing::AssertionFailure() << "pixel is (" << int(actual.r) << ", " << int(actual.g) << ", "
                                         << int(actual.b) << ", " << int(actual.a) << "), expected ("
                                         << int(expected.r) << ", " << int(expected.g) << ", " << int(expected.b)
                                         << ", " << int(expected.a) << ")";
  }
  return ::testing::AssertionSuccess();
}

// A 200 × 200 screen; a camera of orthographic size 4 shows 25 pixels per world unit, centred.
struct DrawnScene {
  static constexpr int kSize = 200;

  App app;
  std::unique_ptr<OffscreenRenderer> renderer = OffscreenRenderer::Create(kSize, kSize);

  DrawnScene() { app.Get<Input>().SetScreenSize(kSize, kSize); }

  Camera& AddCamera(const char* name, float depth = 0, Color background = {0, 0, 0, 1}) {
    GameObject& object = app.scene().CreateObject(name);
    object.transform().SetPosition({0, 0, -10});
    Camera& camera = object.AddComponent<Camera>();
    camera.orthographicSize = 4;
    camera.depth = depth;
    camera.backgroundColor = background;
    return camera;
  }

  SpriteRenderer& AddSprite(const char* name, SpritePtr sprite, Vec2 position, int order = 0) {
    GameObject& object = app.scene().CreateObject(name);
    object.transform().SetPosition(position);
    SpriteRenderer& renderer_ = object.AddComponent<SpriteRenderer>();
    renderer_.sprite = std::move(sprite);
    renderer_.sortingOrder = order;
    return renderer_;
  }

  // One frame, then the picture.
  PixelImage Draw() {
    app.StepFrames(1);
    return renderer->Render(app);
  }

  // The pixel under a world point, for a camera of the default set-up.
  static Color32 AtWorld(const PixelImage& image, Vec2 world) {
    return image.AtScreen(static_cast<int>(kSize / 2 + world.x * 25), static_cast<int>(kSize / 2 + world.y * 25));
  }
};

// A pixel to check in a drawn picture: what it shows, the world point, the colour expected there.
struct WorldPixel {
  const char* what;
  Vec2 world;
  Color32 expected;
};

inline void ExpectWorldPixels(const PixelImage& image, std::initializer_list<WorldPixel> pixels) {
  for (const WorldPixel& pixel : pixels) {
    EXPECT_TRUE(Near(DrawnScene::AtWorld(image, pixel.world), pixel.expected)) << pixel.what;
  }
}

}  // namespace rt::sdl::testing
