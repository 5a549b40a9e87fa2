/*
 * Builds sprites and converts between picture pixels and local world units, using the rect, the
 * pivot and pixelsPerUnit. Create refuses a scale that is not positive because size divides by it;
 * the public constructor does not check.
 */
#include "runtime/render/sprite.h"

#include <cmath>
#include <utility>

namespace rt {

Sprite::Sprite(Definition definition) : definition_(std::move(definition)) {}

SpritePtr Sprite::Create(std::shared_ptr<Texture> texture, Rect rect, Vec2 pivot, float pixelsPerUnit) {
  if (texture == nullptr || !(pixelsPerUnit > 0)) return nullptr;
  return std::make_shared<const Sprite>(Definition{
      .texture = std::move(texture), .rect = rect, .pivot = pivot, .pixelsPerUnit = pixelsPerUnit});
}

SpritePtr Sprite::FromTexture(std::shared_ptr<Texture> texture, Vec2 pivot, float pixelsPerUnit) {
  if (texture == nullptr) return nullptr;
  // Measured before the texture pointer is moved away in the next line.
  const Rect whole{0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
  return Create(std::move(texture), whole, pivot, pixelsPerUnit);
}

std::string Sprite::name() const {
  const std::string& path = definition_.resourcePath;
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

Vec2 Sprite::size() const {
  return {definition_.rect.width / definition_.pixelsPerUnit, definition_.rect.height / definition_.pixelsPerUnit};
}

Rect Sprite::localBounds() const {
  const Vec2 extent = size();
  // A 200 by 100 pixel rect at 100 pixels per unit with a centred pivot gives x -1, y -0.5, width
  // 2, height 1.
  return {-definition_.pivot.x * extent.x, -definition_.pivot.y * extent.y, extent.x, extent.y};
}

Color32 Sprite::PixelAtLocalPoint(Vec2 local) const {
  if (definition_.texture == nullptr) return Color32::Clear();
  const Rect bounds = localBounds();
  const float u = (local.x - bounds.x) * definition_.pixelsPerUnit;
  const float v = (local.y - bounds.y) * definition_.pixelsPerUnit;
  // Limits the lookup to the sprite's own rect, so neighbouring pictures in a shared texture do
  // not show through. Written as a negation so that NaN coordinates come out transparent too.
  if (!(u >= 0 && v >= 0 && u < definition_.rect.width && v < definition_.rect.height)) return Color32::Clear();
  const int x = static_cast<int>(std::floor(definition_.rect.x + u));
  const int y = static_cast<int>(std::floor(definition_.rect.y + v));
  return definition_.texture->GetPixel(x, y);
}

}  // namespace rt
