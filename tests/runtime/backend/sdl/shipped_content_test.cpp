// The shipped pictures and sounds: every one loads the way the desktop loads it, and the game finds every
// sound it plays.
#include "runtime/audio/audio_clip.h"
#include "runtime/backend/sdl/mixer_audio_backend.h"
#include "runtime/render/picture_size.h"
#include "runtime/resources/resources.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace rt::sdl {
namespace {

// The picture rasterised at its declared size, as RGBA; null when it does not load.
SDL_Surface* Rasterise(const std::filesystem::path& file) {
  // The caller owns the returned surface and must free it. The declared size is read first because
  // the SVG is rasterised to a size given in whole pixels.
  const std::optional<Vec2> size = ReadPictureSize(file);
  if (!size) return nullptr;
  SDL_RWops* stream = SDL_RWFromFile(file.string().c_str(), "rb");
  if (stream == nullptr) return nullptr;
  SDL_Surface* loaded = IMG_LoadSizedSVG_RW(stream, static_cast<int>(size->x), static_cast<int>(size->y));
  // The loader leaves the stream open, so it is closed here before the result is looked at, on
  // success and failure alike.
  SDL_RWclose(stream);
  if (loaded == nullptr) return nullptr;
  // RGBA32 means the bytes R, G, B, A in memory on any machine, which is what lets Silhouette read
  // alpha as the fourth byte. The conversion makes a new surface, so the loaded one is freed
  // whether or not it worked.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  return rgba;
}

// Gives one flag per pixel, row by row from the top, and needs a surface in the format Rasterise
// returns. Rows are stepped by pitch, not by width times 4, because SDL may pad them.
std::vector<bool> Silhouette(SDL_Surface* surface) {
  std::vector<bool> opaque;
  const auto* bytes = static_cast<const uint8_t*>(surface->pixels);
  for (int y = 0; y < surface->h; ++y) {
    for (int x = 0; x < surface->w; ++x) opaque.push_back(bytes[y * surface->pitch + x * 4 + 3] > 128);
  }
  return opaque;
}

TEST(ShippedPictures, EveryPictureLoadsAndDrawsSomething) {
  const std::filesystem::path textures = Resources::Root() / "Textures";
  // Stops here with the path in the message; the directory iterator below would throw on a missing
  // folder.
  ASSERT_TRUE(std::filesystem::is_directory(textures)) << textures;
  int pictures = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(textures)) {
    if (entry.path().extension() != ".svg") continue;
    ++pictures;
    SDL_Surface* surface = Rasterise(entry.path());
    ASSERT_NE(surface, nullptr) << entry.path();
    const std::vector<bool> opaque = Silhouette(surface);
    // A file can load without error and still come out fully transparent, so at least one pixel
    // above the alpha limit is required.
    EXPECT_NE(std::find(opaque.begin(), opaque.end(), true), opaque.end()) << entry.path() << " draws nothing";
    SDL_FreeSurface(surface);
  }
  // Without this an empty folder would pass, as the loop would check nothing.
  EXPECT_GT(pictures, 0);
}

TEST(ShippedPictures, SixPieceColoursHaveSixShapes) {
  // Told apart without colour: every pair of pieces differs in a good part of its outline.
  const char* colours[] = {"red", "yellow", "green", "blue", "purple", "orange"};
  std::vector<std::vector<bool>> shapes;
  for (const char* colour : colours) {
    SDL_Surface* surface = Rasterise(Resources::Root() / "Textures/Items" / (std::string("piece_") + colour + ".svg"));
    ASSERT_NE(surface, nullptr) << colour;
    shapes.push_back(Silhouette(surface));
    SDL_FreeSurface(surface);
  }
  for (size_t a = 0; a < shapes.size(); ++a) {
    for (size_t b = a + 1; b < shapes.size(); ++b) {
      // Pixels are compared by index, which needs silhouettes of equal size.
      ASSERT_EQ(shapes[a].size(), shapes[b].size());
      size_t different = 0;
      // Each comparison adds 0 or 1, so this counts the pixels that are opaque in just one of the
      // two pieces.
      for (size_t i = 0; i < shapes[a].size(); ++i) different += shapes[a][i] != shapes[b][i];
      // More than a twelfth of the whole picture has to differ: for 96 by 96 pixels that is more
      // than 768 of 9216. Colour plays no part, since the silhouettes hold only alpha.
      EXPECT_GT(different, shapes[a].size() / 12) << colours[a] << " and " << colours[b] << " look alike";
    }
  }
}

TEST(ShippedSounds, EverySoundTheGamePlaysIsThereAndDecodes) {
  // The dummy driver lets the device open on machines without sound hardware, and has to be chosen
  // before Open.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  std::shared_ptr<MixerDevice> device = MixerDevice::Open();
  ASSERT_NE(device, nullptr);
  MixerAudioBackend mixer(device);
  const char* paths[] = {
      "Sounds/music_menu", "Sounds/music_gaming", "Sounds/music_succ", "Sounds/music_fail",
      "Sounds/sound_button_clicked", "Sounds/sound_throw", "Sounds/sound_switch", "Sounds/sound_clear_piece",
      "Sounds/sound_clear_stripe", "Sounds/sound_clear_bomb", "Sounds/sound_clear_colorful",
      "Sounds/sound_clear_stone", "Sounds/sound_clear_lock", "Sounds/sound_clear_oil", "Sounds/sound_clear_ice",
      "Sounds/sound_clear_virus", "Sounds/sound_clear_egg", "Sounds/sound_combo1", "Sounds/sound_combo2",
      "Sounds/sound_combo3", "Sounds/sound_combo4", "Sounds/sound_combo5", "Sounds/sound_create",
      "Sounds/sound_create_chocolate", "Sounds/sound_lighting", "Sounds/sound_star1", "Sounds/sound_star2",
      "Sounds/sound_starshow", "Sounds/sound_target_collect", "Sounds/sound_tool_bomb",
      "Sounds/sound_tool_bomb_line", "Sounds/sound_tool_same", "Sounds/sound_bonus_time",
      "Sounds/word/word_good1", "Sounds/word/word_good2", "Sounds/word/word_good3", "Sounds/word/word_good4",
      "Sounds/word/word_good5",
  };
  for (const char* path : paths) {
    const std::optional<std::filesystem::path> file = Resources::Resolve(path, ResourceKind::Sound);
    // Fatal, because file is dereferenced on the next line.
    ASSERT_TRUE(file) << path << " is missing";
    const float seconds = mixer.ClipLength(AudioClip{path, *file});
    // A sound that does not decode has length 0, so the lower bound catches broken files as well
    // as near-empty ones; the upper bound applies to the music too.
    EXPECT_GT(seconds, 0.05f) << path;
    EXPECT_LT(seconds, 12.0f) << path;
  }
  // The environment belongs to the whole process, so the driver choice is taken back for tests
  // that run later.
  unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
}  // namespace rt::sdl
