// World sprites, particles and lines, seen through a camera.
#include "runtime/backend/sdl/scene_drawer.h"

#include "runtime/backend/sdl/line_strip.h"

#include "runtime/core/game_object.h"
#include "runtime/render/camera.h"
#include "runtime/render/line_renderer.h"
#include "runtime/render/particle_system.h"
#include "runtime/render/sprite_mask.h"
#include "runtime/render/sprite_renderer.h"

#include <algorithm>
#include <cmath>

namespace rt::sdl {

namespace {

TexturedPolygon ToScreen(const TexturedPolygon& world, const Camera& camera, Vec2 screen) {
  TexturedPolygon out = world;
  for (TexturedPoint& point : out) point.position = camera.WorldToScreenPoint(point.position, screen).xy();
  return out;
}

// The size of a drawn quad on the screen (its first edge and its last).
Vec2 ShownSize(const TexturedPolygon& screenQuad) {
  return {(screenQuad[1].position - screenQuad[0].position).Length(),
          (screenQuad[3].position - screenQuad[0].position).Length()};
}

// orthographicSize is half the visible height: 1080 pixels at size 5 give 108 pixels per unit. A
// size that is not positive gives 0.
float PixelsPerUnit(const Camera& camera, Vec2 screen) {
  const Rect pixels = camera.PixelRect(screen);
  return camera.orthographicSize > 0 ? pixels.height / (2 * camera.orthographicSize) : 0;
}

}  // namespace

// The sprite is dereferenced unchecked, so the caller passes only renderers that have one.
void SceneDrawer::DrawSprite(const SpriteRenderer& renderer, const Camera& camera) {
  const Sprite& sprite = *renderer.sprite;
  // Flips mirror the picture about the pivot.
  const Matrix2D flip{renderer.flipX ? -1.0f : 1.0f, 0, 0, renderer.flipY ? -1.0f : 1.0f, 0, 0};
  const Matrix2D toWorld = renderer.transform().localToWorld() * flip;
  // The corners carry 0 to 1 as positions within the picture, because the real texture coordinates
  // are known only after ForSprite, which in turn needs the quad's size on the screen.
  const TexturedPolygon local = MakeQuad(sprite.localBounds(), {0, 0}, {1, 1});
  const TexturedPolygon world = Transformed(local, toWorld);
  const SpriteTexture texture = textures_.ForSprite(sprite, ShownSize(ToScreen(world, camera, screen_)));
  if (texture.texture == nullptr) return;

  // The picture's part of its texture.
  TexturedPolygon quad = world;
  for (TexturedPoint& point : quad) {
    // A corner at 1 in a picture spanning u 0.25 to 0.75 ends up at 0.75.
    point.uv = {Lerp(texture.uvTopLeft.x, texture.uvBottomRight.x, point.uv.x),
                Lerp(texture.uvTopLeft.y, texture.uvBottomRight.y, point.uv.y)};
  }

  std::vector<TexturedPolygon> parts;
  if (renderer.maskInteraction == SpriteMaskInteraction::None) {
    parts.push_back(std::move(quad));
  } else {
    std::vector<const MaskShape*> covering;
    for (const SpriteMask* mask : masks_) {
      if (mask->Covers(renderer)) covering.push_back(&ShapeOf(*mask));
    }
    parts = VisibleParts(quad, covering, renderer.maskInteraction == SpriteMaskInteraction::VisibleInsideMask);
  }
  // Masks cut the quad in world space, so the camera is applied to the remaining parts afterwards.
  for (TexturedPolygon& part : parts) part = ToScreen(part, camera, screen_);
  Emit(texture.texture, parts, renderer.color);
}

void SceneDrawer::DrawParticles(const ParticleSystem& system, const Camera& camera) {
  const ParticleSystemDefinition& definition = system.definition();
  const Matrix2D& toWorld = system.transform().localToWorld();
  // Each particle gets a fresh matrix below, so the system's rotation has to be added by hand. Its
  // scale moves the particles' positions but does not change their size.
  const float turn = toWorld.RotationDegrees();
  const float aspect = definition.sprite != nullptr && definition.sprite->rect().height > 0
                           ? definition.sprite->rect().width / definition.sprite->rect().height
                           : 1.0f;
  float largest = 0;
  for (const Particle& particle : system.particles()) largest = std::max(largest, particle.size);
  // One texture serves all the particles, so it is chosen for the largest, and smaller ones shrink
  // it.
  const float shown = largest * PixelsPerUnit(camera, screen_);
  const SpriteTexture texture = definition.sprite != nullptr
                                    ? textures_.ForSprite(*definition.sprite, {shown * aspect, shown})
                                    : textures_.White();
  if (texture.texture == nullptr) return;

  const TexturedPolygon unit = MakeQuad({-0.5f, -0.5f, 1, 1}, texture.uvTopLeft, texture.uvBottomRight);
  for (const Particle& particle : system.particles()) {
    const Vec2 centre = toWorld.TransformPoint(particle.position);
    // particle.size is the height and the width follows the sprite: a 64x32 sprite at size 0.5
    // covers 1 by 0.5 units. The unit quad is centred on the origin, so it turns about its middle.
    const Matrix2D place = Matrix2D::TRS(centre, particle.rotation + turn, {particle.size * aspect, particle.size});
    // Particles differ in colour, so each is added with its own, and a single Flush draws them
    // together with the shared texture.
    Add(ToScreen(Transformed(unit, place), camera, screen_), particle.color);
  }
  Flush(texture.texture);
}

void SceneDrawer::DrawLine(const LineRenderer& line, const Camera& camera) {
  std::vector<Vec2> points;
  points.reserve(line.positions.size());
  float length = 0;
  for (const Vec3& position : line.positions) {
    // Measured against the previous point before the new one is stored, so the first adds nothing:
    // (0,0), (3,4), (3,10) give 5 + 6 = 11. Depth is ignored.
    if (!points.empty()) length += (position.xy() - points.back()).Length();
    points.push_back(position.xy());
  }
  const float pixels = PixelsPerUnit(camera, screen_);
  // The picture is sized as if the line were pulled straight, its length by its width.
  const SpriteTexture texture =
      line.sprite != nullptr ? textures_.ForSprite(*line.sprite, {length * pixels, line.width * pixels}) : textures_.White();
  if (texture.texture == nullptr) return;
  std::vector<TexturedPolygon> quads = LineStripQuads(points, line.width, texture.uvTopLeft, texture.uvBottomRight);
  for (TexturedPolygon& quad : quads) quad = ToScreen(quad, camera, screen_);
  Emit(texture.texture, quads, line.color);
}

}  // namespace rt::sdl
