/*
 * Rasterises an SVG at the requested pixel size into a surface and saves that as a PNG; a failure
 * in either half is logged and returned as false.
 */
#include "runtime/backend/sdl/svg_to_png.h"

#include "runtime/log/debug.h"

#include <SDL.h>
#include <SDL_image.h>

namespace rt::sdl {

bool SvgToPng(const std::filesystem::path& svg, int width, int height, const std::filesystem::path& png) {
  SDL_RWops* stream = SDL_RWFromFile(svg.string().c_str(), "rb");
  SDL_Surface* surface = stream != nullptr ? IMG_LoadSizedSVG_RW(stream, width, height) : nullptr;
  // IMG_LoadSizedSVG_RW leaves the stream open, so it is closed whether or not the load succeeded.
  if (stream != nullptr) SDL_RWclose(stream);
  if (surface == nullptr) {
    Debug::LogErrorf("SDL: cannot draw {}: {}", svg.string(), SDL_GetError());
    return false;
  }
  const bool written = IMG_SavePNG(surface, png.string().c_str()) == 0;
  if (!written) Debug::LogErrorf("SDL: cannot write {}: {}", png.string(), SDL_GetError());
  SDL_FreeSurface(surface);
  return written;
}

}  // namespace rt::sdl
