// Built only with the desktop backend.
#ifdef TESSERA_HAS_RENDERER
#include "tools/game_picture.h"

#include <fmt/format.h>

#include "engine/level_manager.h"

namespace Tessera::Tools {

namespace {

// The game's screen gets the same width and height as the renderer made in the constructor, so
// that one game unit of screen size matches one pixel.
rt::HeadlessOptions OptionsFor(PictureSize size, uint32_t seed, const std::filesystem::path& dataDir) {
  rt::HeadlessOptions options;
  options.seed = seed;
  options.dataDirectory = dataDir;
  options.screenSize = {static_cast<float>(size.width), static_cast<float>(size.height)};
  return options;
}

}  // namespace

GamePicture::GamePicture(PictureSize size, uint32_t seed, const std::filesystem::path& dataDir)
    : game_(OptionsFor(size, seed, dataDir)),
      renderer_(rt::sdl::OffscreenRenderer::Create(size.width, size.height)) {}

GamePicture::~GamePicture() {
  program_.reset();  // before its App
}

// Gives a picture whose level is up, or null with the reason on `err`. On a null return the
// half-built picture is destroyed, and its destructor copes with a program that was never made.
std::unique_ptr<GamePicture> GamePicture::Start(int32_t level, PictureSize size, uint32_t seed,
                                                const std::filesystem::path& dataDir, std::ostream& err) {
  std::unique_ptr<GamePicture> picture(new GamePicture(size, seed, dataDir));
  // Checked before the program is made, so that no game starts without something to draw it.
  if (!picture->renderer_) {
    err << "render: SDL's software renderer could not start; see the log lines above\n";
    return nullptr;
  }
  picture->program_ = std::make_unique<Program>(ProgramDefinition{.level = level});
  picture->program_->RunUntilReady();
  const LevelManager& manager = LevelManager::Instance();
  // LevelManager is shared by the whole process, so having data is not enough: the level it holds
  // must also be the one asked for.
  if (!manager.gameData || !manager.data || manager.data->level != level) {
    err << fmt::format("render: level {} did not start\n", level);
    return nullptr;
  }
  return picture;
}

// Unlike Start, this names no level and does not run the program until it is ready; the caller
// receives it just constructed.
std::unique_ptr<GamePicture> GamePicture::StartHome(PictureSize size, uint32_t seed,
                                                    const std::filesystem::path& dataDir, std::ostream& err) {
  std::unique_ptr<GamePicture> picture(new GamePicture(size, seed, dataDir));
  if (!picture->renderer_) {
    err << "render: SDL's software renderer could not start; see the log lines above\n";
    return nullptr;
  }
  picture->program_ = std::make_unique<Program>();
  return picture;
}

}  // namespace Tessera::Tools
#endif
