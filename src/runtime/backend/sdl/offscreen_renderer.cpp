/*
 * Draws an App into a surface in ordinary memory and copies the result out as a PixelImage. Create
 * builds a chain in which the software renderer draws into the surface and the SceneDrawer draws
 * through the renderer. The destructor takes that chain down in reverse, and the font session ends
 * last, when the members are destroyed.
 */
#include "runtime/backend/sdl/offscreen_renderer.h"

#include "runtime/backend/sdl/scene_drawer.h"
#include "runtime/backend/sdl/sdl_session.h"
#include "runtime/core/app.h"
#include "runtime/input/input.h"
#include "runtime/log/debug.h"

#include <SDL.h>

#include <cstring>

namespace rt::sdl {

namespace {

constexpr int kLargestSide = 16384;

}  // namespace

std::unique_ptr<OffscreenRenderer> OffscreenRenderer::Create(int width, int height) {
  if (width < 1 || height < 1 || width > kLargestSide || height > kLargestSide) {
    Debug::LogErrorf("SDL: a picture of {} x {} pixels cannot be drawn (1 to {} per side)", width, height,
                     kLargestSide);
    return nullptr;
  }
  std::unique_ptr<OffscreenRenderer> made(new OffscreenRenderer());
  made->width_ = width;
  made->height_ = height;
  made->fonts_ = FontSession::Start();
  // RGBA32 means the bytes R, G, B, A in memory on any byte order, which lets Render copy rows
  // without converting them.
  made->surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (made->surface_ != nullptr) made->renderer_ = SDL_CreateSoftwareRenderer(made->surface_);
  // Catches a failed surface too, as renderer_ then stays null; the destructor frees whatever was
  // made.
  if (made->renderer_ == nullptr) {
    Debug::LogErrorf("SDL: cannot make a software renderer of {} x {}: {}", width, height, SDL_GetError());
    return nullptr;
  }
  made->drawer_ = std::make_unique<SceneDrawer>(made->renderer_);
  return made;
}

OffscreenRenderer::~OffscreenRenderer() {
  drawer_.reset();  // its textures belong to the renderer
  if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
  if (surface_ != nullptr) SDL_FreeSurface(surface_);
}

PixelImage OffscreenRenderer::Render(App& app) {
  app.Get<Input>().SetScreenSize(width_, height_);
  drawer_->Draw(app);
  // SDL may queue draw commands, so they are carried out before the surface is read.
  SDL_RenderFlush(renderer_);
  std::vector<Color32> pixels(static_cast<size_t>(width_) * static_cast<size_t>(height_));
  const auto* bytes = static_cast<const uint8_t*>(surface_->pixels);
  for (int y = 0; y < height_; ++y) {
    // Copied row by row because the surface's pitch may be larger than width × 4 bytes.
    std::memcpy(pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(width_),
                bytes + static_cast<size_t>(y) * static_cast<size_t>(surface_->pitch), static_cast<size_t>(width_) * 4);
  }
  return PixelImage(width_, height_, std::move(pixels));
}

}  // namespace rt::sdl
