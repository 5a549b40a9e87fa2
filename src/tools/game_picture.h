// A fresh game of one level, or the home screen, in a headless App on a fixed step, drawn through SDL's software renderer:
// what `tessera-cli render` writes, and what its tests look at with the scene still alive.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <ostream>

#include "runtime/backend/headless/headless_app.h"
#include "runtime/backend/sdl/offscreen_renderer.h"
#include "session/program.h"

namespace Tessera::Tools {

struct PictureSize {
  int width = 0;
  int height = 0;
};

class GamePicture {
 public:
  // Starts "Levels/<level>" under the current resource root. Null, with the reason on `err`, when the
  // renderer cannot start or the level does not start.
  // `dataDir` is the folder of the player's store; empty: a fresh save in memory.
  static std::unique_ptr<GamePicture> Start(int32_t level, PictureSize size, uint32_t seed,
                                            const std::filesystem::path& dataDir, std::ostream& err);
  // The program as it opens, on its home screen (its loading bar before the first frame). Null, with the
  // reason on `err`, when the renderer cannot start.
  static std::unique_ptr<GamePicture> StartHome(PictureSize size, uint32_t seed, const std::filesystem::path& dataDir,
                                                std::ostream& err);
  ~GamePicture();
  GamePicture(const GamePicture&) = delete;
  GamePicture& operator=(const GamePicture&) = delete;

  // Steps the game on by whole frames.
  void Advance(double seconds) { game_.Advance(static_cast<float>(seconds)); }
  rt::sdl::PixelImage Render() { return renderer_->Render(game_.app()); }

  rt::HeadlessApp& game() { return game_; }
  Program& program() { return *program_; }

 private:
  GamePicture(PictureSize size, uint32_t seed, const std::filesystem::path& dataDir);

  rt::HeadlessApp game_;
  std::unique_ptr<rt::sdl::OffscreenRenderer> renderer_;
  std::unique_ptr<Program> program_;
};

}  // namespace Tessera::Tools
