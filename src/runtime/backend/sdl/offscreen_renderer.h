// Draws an App's scene into memory with SDL's software renderer: no display, no window, no GPU. The
// command-line render and the screenshot tests use it; the pictures match what a window shows.
#pragma once

#include "runtime/backend/sdl/pixel_image.h"

#include <memory>

struct SDL_Renderer;
struct SDL_Surface;

namespace rt {
class App;
}

namespace rt::sdl {

class FontSession;
class SceneDrawer;

class OffscreenRenderer {
 public:
  // A renderer for pictures of width × height pixels. Null, with an error, when SDL cannot make one.
  static std::unique_ptr<OffscreenRenderer> Create(int width, int height);
  ~OffscreenRenderer();
  OffscreenRenderer(const OffscreenRenderer&) = delete;
  OffscreenRenderer& operator=(const OffscreenRenderer&) = delete;

  int width() const { return width_; }
  int height() const { return height_; }

  // Gives the App this screen size (layout follows it from the next frame on; the canvases are fitted
  // at once), draws its scene as it stands and returns the pixels.
  PixelImage Render(App& app);

 private:
  OffscreenRenderer() = default;

  int width_ = 0;
  int height_ = 0;
  std::unique_ptr<FontSession> fonts_;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<SceneDrawer> drawer_;
};

}  // namespace rt::sdl
