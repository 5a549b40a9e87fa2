// The GPU (or software) copies of the pictures a renderer draws: picture resources rasterised near the
// size they are shown at (SVG stays crisp at every window size), textures made at run time uploaded again
// whenever their version changes, and the opaque rectangles of mask pictures.
#pragma once

#include "runtime/core/math.h"
#include "runtime/render/sprite.h"
#include "runtime/render/texture.h"

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;

namespace rt::sdl {

// What to draw a sprite with. Transient: valid until the cache's next EndFrame.
struct SpriteTexture {
  SDL_Texture* texture = nullptr;
  Vec2 uvTopLeft{0, 0};
  Vec2 uvBottomRight{1, 1};
};

class TextureCache {
 public:
  explicit TextureCache(SDL_Renderer* renderer);
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // The texture for a sprite drawn about `screenPixels` large. A null texture when the picture cannot be
  // loaded (logged once per file).
  SpriteTexture ForSprite(const Sprite& sprite, Vec2 screenPixels);
  // One opaque white pixel: plain rectangles and particles without a sprite.
  SpriteTexture White();

  // The parts of a mask sprite whose alpha is above the cutoff (0–1), in the sprite's local space
  // (world units at scale 1, pivot at the origin).
  const std::vector<Rect>& MaskRectangles(const Sprite& sprite, float alphaCutoff);

  // Lets go of the copies of run-time textures that no longer exist.
  void EndFrame();

 private:
  struct Uploaded {
    std::weak_ptr<const Texture> source;
    uint32_t version = 0;
    SDL_Texture* texture = nullptr;
  };
  struct MaskEntry {
    std::weak_ptr<const Texture> source;
    uint32_t version = 0;
    std::vector<Rect> rectangles;
  };
  using PictureKey = std::tuple<std::string, int>;            // file, size step
  using MaskKey = std::tuple<const void*, std::string, float, float, float, float, int>;  // source, file, rect, threshold

  SDL_Texture* Picture(const std::filesystem::path& file, Vec2 declaredSize, Vec2 screenPixels);
  SDL_Texture* Upload(const std::shared_ptr<Texture>& texture);
  SDL_Surface* LoadSurface(const std::filesystem::path& file, int width, int height);

  SDL_Renderer* renderer_;
  SDL_Texture* white_ = nullptr;
  std::map<PictureKey, SDL_Texture*> pictures_;
  std::set<std::string> failed_;
  std::map<const Texture*, Uploaded> uploads_;
  std::map<MaskKey, MaskEntry> masks_;
};

}  // namespace rt::sdl
