// A sprite: a rectangle of a picture with a pivot and a scale (pixels per unit). It comes either from a
// texture made at run time or from a picture resource ("Textures/magic_hammer"). Resource sprites keep
// only their path and size here; a drawing backend loads their pixels when it first draws them, so
// headless runs never decode art.
#pragma once

#include "runtime/core/math.h"
#include "runtime/render/texture.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace rt {

class Sprite;
// Sprites are immutable and shared by every renderer, image and template that shows them.
using SpritePtr = std::shared_ptr<const Sprite>;

class Sprite {
 public:
  struct Definition {
    std::shared_ptr<Texture> texture{};  // null for a resource sprite
    std::string resourcePath{};        // "" for a texture sprite
    std::filesystem::path file{};      // the resolved picture file of a resource sprite
    Rect rect{};                       // pixels of the picture, origin bottom-left
    Vec2 pivot{0.5f, 0.5f};            // fraction of the rect: (0.5, 0.5) is the centre
    float pixelsPerUnit = 100;
  };

  explicit Sprite(Definition definition);

  // A sprite over `rect` of the texture (pixels, origin bottom-left). Null for a null texture or a
  // non-positive pixels-per-unit.
  static SpritePtr Create(std::shared_ptr<Texture> texture, Rect rect, Vec2 pivot = {0.5f, 0.5f},
                          float pixelsPerUnit = 100);
  // A sprite over the whole texture.
  static SpritePtr FromTexture(std::shared_ptr<Texture> texture, Vec2 pivot = {0.5f, 0.5f},
                               float pixelsPerUnit = 100);
  // The picture resource at `path` ("Textures/x" → a .svg or .png file), cached per path by the
  // current App. A missing picture gives null and one log line.
  static SpritePtr Load(std::string_view path);

  // The last part of the resource path, or "" for a texture sprite.
  std::string name() const;
  const std::string& resourcePath() const { return definition_.resourcePath; }
  const std::filesystem::path& file() const { return definition_.file; }
  const std::shared_ptr<Texture>& texture() const { return definition_.texture; }
  Rect rect() const { return definition_.rect; }
  Vec2 pivot() const { return definition_.pivot; }
  float pixelsPerUnit() const { return definition_.pixelsPerUnit; }

  // Size in world units at scale 1.
  Vec2 size() const;
  // The sprite's rectangle in its object's local space (world units, pivot at the origin).
  Rect localBounds() const;
  // The pixel under a local point, for masks: transparent outside the sprite or for a resource
  // sprite (whose pixels are not loaded headless), where the caller falls back to the bounds.
  Color32 PixelAtLocalPoint(Vec2 local) const;

 private:
  Definition definition_;
};

}  // namespace rt
