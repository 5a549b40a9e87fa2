/*
 * Checks sprites built from textures and sprites loaded by resource path. The first kind is tested
 * for its geometry and for reading pixels through a sub-rectangle. The second resolves a path
 * without extension below the Resources root, reads only the picture's size from its header, and
 * remembers the outcome for the current App.
 */
#include "runtime/render/sprite.h"

#include "runtime/core/app.h"
#include "runtime/log/debug.h"
#include "runtime/resources/resources.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace rt {
namespace {

TEST(Sprite, GeometryFollowsPivotAndPixelsPerUnit) {
  auto texture = Texture::Create(100, 50);
  SpritePtr sprite = Sprite::FromTexture(texture, {0, 1}, 50);
  ASSERT_NE(sprite, nullptr);
  // 100 × 50 pixels at 50 per unit give 2 × 1 units. With the pivot at the top, the sprite hangs
  // below its origin, so y runs from -1 to 0.
  EXPECT_EQ(sprite->size(), (Vec2{2, 1}));
  EXPECT_EQ(sprite->localBounds(), (Rect{0, -1, 2, 1})) << "pivot at the top-left corner";
  EXPECT_EQ(Sprite::Create(texture, {0, 0, 10, 10}, {0.5f, 0.5f}, 0), nullptr) << "zero pixels per unit";
  EXPECT_EQ(Sprite::FromTexture(nullptr), nullptr);
}

TEST(Sprite, PixelAtLocalPointReadsTheSubRect) {
  auto texture = Texture::Create(4, 4);
  texture->SetPixel(2, 3, {1, 2, 3, 255});
  // The top-right 2 × 2 block, centred, 1 pixel per unit: local (-1..1, -1..1).
  SpritePtr sprite = Sprite::Create(texture, {2, 2, 2, 2}, {0.5f, 0.5f}, 1);
  // Local (-0.5, 0.5) is one unit further from the block's lower-left corner on each axis, (0.5,
  // 1.5), which is pixel (0, 1) of the block and (2, 3) of the texture.
  EXPECT_EQ(sprite->PixelAtLocalPoint({-0.5f, 0.5f}), (Color32{1, 2, 3, 255}));
  EXPECT_EQ(sprite->PixelAtLocalPoint({0.5f, -0.5f}), Color32::Clear());
  EXPECT_EQ(sprite->PixelAtLocalPoint({-1.5f, 0.5f}), Color32::Clear()) << "outside the sprite";
}

// Points the global Resources root at a temporary folder for each test. TearDown has to reset it,
// or later tests would look in a folder that no longer exists.
class SpriteResources : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(dir_ / "Textures");
    Resources::SetRoot(dir_.Path());
  }
  void TearDown() override { Resources::SetRoot({}); }
  void Write(const std::string& relative, const std::string& bytes) {
    std::ofstream(dir_ / relative, std::ios::binary) << bytes;
  }

  testing::TempDir dir_;
  App app_;
};

TEST_F(SpriteResources, SizeComesFromThePictureHeader) {
  // The explicit length of 24 keeps the embedded zero bytes, at which a plain C string would end.
  // PNG stores sizes with the high byte first, so the width is 0x0102 = 258 and the height 0x33 =
  // 51.
  std::string png("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\x01\x02\0\0\0\x33", 24);
  png += std::string(13, '\0');
  Write("Textures/coin.png", png);
  Write("Textures/hammer.svg", "<?xml version=\"1.0\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"48px\" "
                               "height='40'><rect/></svg>");
  // A width in percent gives no pixel size, so the viewBox supplies 64 × 32; its numbers may be
  // separated by commas as well as spaces.
  Write("Textures/bomb.svg", "<svg viewBox=\"0 0 64,32\" width=\"100%\"></svg>");
  Write("Textures/blank.svg", "<svg></svg>");

  const struct {
    const char* path;
    Vec2 size;
  } cases[] = {{"Textures/coin", {258, 51}}, {"Textures/hammer", {48, 40}}, {"Textures/bomb", {64, 32}},
               {"Textures/blank", {0, 0}}};
  LogCapture log;
  for (const auto& c : cases) {
    SpritePtr sprite = Sprite::Load(c.path);
    ASSERT_NE(sprite, nullptr) << c.path;
    EXPECT_EQ(sprite->rect(), (Rect{0, 0, c.size.x, c.size.y})) << c.path;
    EXPECT_EQ(sprite->resourcePath(), c.path);
    EXPECT_EQ(sprite->texture(), nullptr) << "headless keeps no pixels";
  }
  // Only the blank picture may log. It still loads, with an empty rectangle.
  EXPECT_EQ(log.Lines().size(), 1u);
  EXPECT_TRUE(log.Contains("Sprite: \"Textures/blank\"", LogLevel::Warning)) << "a picture without a size says so";
  EXPECT_EQ(Sprite::Load("Textures/coin")->name(), "coin");
  EXPECT_EQ(Sprite::Load("Textures/coin")->file(), dir_ / "Textures/coin.png");
}

TEST_F(SpriteResources, LoadIsCachedPerPath) {
  Write("Textures/gem.svg", "<svg width='10' height='10'/>");
  SpritePtr first = Sprite::Load("Textures/gem");
  EXPECT_EQ(Sprite::Load("Textures/gem"), first);
  // The cache belongs to the run, so starting another App makes the same path load a new sprite.
  App other;  // a new run resolves again
  EXPECT_NE(Sprite::Load("Textures/gem"), first);
}

TEST_F(SpriteResources, MissingPictureIsNullWithOneLogLine) {
  LogCapture log;
  EXPECT_EQ(Sprite::Load("Textures/never_drawn_sprite"), nullptr);
  EXPECT_EQ(Sprite::Load("Textures/never_drawn_sprite"), nullptr);
  EXPECT_EQ(Sprite::Load("../outside"), nullptr);
  // Two requests for the missing picture log one warning between them, so failures are remembered
  // too. The path that climbs out of the root adds the second line, as an error.
  ASSERT_EQ(log.Lines().size(), 2u);
  EXPECT_TRUE(log.Contains("Textures/never_drawn_sprite", LogLevel::Warning));
  EXPECT_TRUE(log.Contains("../outside", LogLevel::Error));
}

}  // namespace
}  // namespace rt
