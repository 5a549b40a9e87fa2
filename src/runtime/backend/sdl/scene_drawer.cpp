#include "runtime/backend/sdl/scene_drawer.h"

#include "runtime/core/app.h"
#include "runtime/input/input.h"
#include "runtime/render/draw_list.h"
#include "runtime/render/sprite_mask.h"
#include "runtime/ui/canvas.h"
#include "runtime/ui/canvas_system.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace rt::sdl {

namespace {

Uint8 Channel(float value) { return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f)); }

// For a quad that is an upright rectangle on the screen whose picture is upright too (mirrored at most,
// not turned a quarter), its corners as top-left, top-right, bottom-right, bottom-left.
std::optional<std::array<int, 4>> UprightRectangle(const TexturedPolygon& quad) {
  if (quad.size() != 4) return std::nullopt;
  for (size_t i = 0; i < 4; ++i) {
    const TexturedPoint& a = quad[i];
    const TexturedPoint& b = quad[(i + 1) % 4];
    const bool across = a.position.y == b.position.y && a.position.x != b.position.x && a.uv.y == b.uv.y;
    const bool down = a.position.x == b.position.x && a.position.y != b.position.y && a.uv.x == b.uv.x;
    if (!across && !down) return std::nullopt;
  }
  std::array<int, 4> corners{};
  for (int i = 0; i < 4; ++i) {
    const Vec2 p = quad[static_cast<size_t>(i)].position;
    const bool left = p.x < quad[static_cast<size_t>((i + 2) % 4)].position.x;
    const bool top = p.y > quad[static_cast<size_t>((i + 2) % 4)].position.y;  // screen points count up
    corners[top ? (left ? 0 : 1) : (left ? 3 : 2)] = i;
  }
  return corners;
}

}  // namespace

SceneDrawer::SceneDrawer(SDL_Renderer* renderer) : renderer_(renderer), textures_(renderer), text_(renderer) {}

SceneDrawer::~SceneDrawer() = default;

void SceneDrawer::Draw(App& app) {
  screen_ = app.Get<Input>().screenSize();
  CanvasSystem* canvasSystem = app.Find<CanvasSystem>();
  if (canvasSystem != nullptr) canvasSystem->UpdateLayout();
  const Scene& scene = app.scene();
  const std::vector<const Camera*> cameras = CamerasInDrawOrder(scene);
  masks_ = CollectMasks(scene);
  shapes_.clear();

  const Color background = cameras.empty() ? Color::Black() : cameras.front()->backgroundColor;
  SDL_SetRenderDrawColor(renderer_, Channel(background.r), Channel(background.g), Channel(background.b), 255);
  SDL_RenderClear(renderer_);

  const std::vector<Canvas*> canvases =
      canvasSystem != nullptr ? canvasSystem->RootCanvasesInDrawOrder() : std::vector<Canvas*>{};
  for (const Camera* camera : cameras) {
    DrawCamera(app, *camera);
    const Rect pixels = camera->PixelRect(screen_);
    const ScreenRect viewport{pixels.x, pixels.y, pixels.xMax(), pixels.yMax()};
    for (const Canvas* canvas : canvases) {
      if (canvas->eventCamera() == camera) DrawCanvas(*canvas, viewport);
    }
  }
  for (const Canvas* canvas : canvases) {
    if (canvas->eventCamera() == nullptr) DrawCanvas(*canvas, std::nullopt);
  }
  clip_.reset();
  textures_.EndFrame();
  text_.EndFrame();
}

void SceneDrawer::DrawCamera(App& app, const Camera& camera) {
  const Rect pixels = camera.PixelRect(screen_);
  if (!Clip(ScreenRect{pixels.x, pixels.y, pixels.xMax(), pixels.yMax()})) return;
  for (const DrawEntry& entry : CollectDrawList(app.scene(), camera)) {
    if (entry.sprite != nullptr) DrawSprite(*entry.sprite, camera);
    if (entry.particles != nullptr) DrawParticles(*entry.particles, camera);
    if (entry.line != nullptr) DrawLine(*entry.line, camera);
  }
}

const MaskShape& SceneDrawer::ShapeOf(const SpriteMask& mask) {
  for (const auto& [known, shape] : shapes_) {
    if (known == &mask) return shape;
  }
  MaskShape shape{mask.transform().localToWorld(), {}};
  if (mask.sprite != nullptr) shape.rectangles = textures_.MaskRectangles(*mask.sprite, mask.alphaCutoff);
  return shapes_.emplace_back(&mask, std::move(shape)).second;
}

bool SceneDrawer::Clip(std::optional<ScreenRect> clip) {
  if (!clip) {
    clip_.reset();
    return true;
  }
  // Whole pixels, as a viewport covers them.
  const float x0 = std::floor(std::max(clip->x0, 0.0f));
  const float x1 = std::ceil(std::min(clip->x1, screen_.x));
  const float y0 = std::floor(std::max(clip->y0, 0.0f));
  const float y1 = std::ceil(std::min(clip->y1, screen_.y));
  if (x1 <= x0 || y1 <= y0) return false;
  clip_ = Rect{x0, y0, x1 - x0, y1 - y0};
  return true;
}

void SceneDrawer::Add(const TexturedPolygon& shape, Color color) {
  if (shape.size() < 3 || !(color.a > 0)) return;
  // Clipped here rather than by the renderer: the software renderer loses block copies that cross its
  // clip rectangle.
  const TexturedPolygon polygon = clip_ ? ClipToRect(shape, *clip_) : shape;
  if (polygon.size() < 3) return;
  const SDL_Color tint{Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a)};
  const auto vertex = [&](const TexturedPoint& point) {
    return SDL_Vertex{{point.position.x, screen_.y - point.position.y}, tint, {point.uv.x, point.uv.y}};
  };
  const int first = static_cast<int>(vertices_.size());
  if (const std::optional<std::array<int, 4>> corners = UprightRectangle(polygon)) {
    // Corners from the top-left, clockwise on the screen: the software renderer copies such a rectangle
    // as a block (flips included), which is much quicker than filling triangles.
    // Snapped to whole pixels, so that neighbouring cells meet without a seam.
    for (const int corner : *corners) {
      TexturedPoint snapped = polygon[static_cast<size_t>(corner)];
      snapped.position = {std::round(snapped.position.x), std::round(snapped.position.y)};
      vertices_.push_back(vertex(snapped));
    }
    indices_.insert(indices_.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    return;
  }
  // Anything else is a fan around its centre: two triangles making an upright rectangle in another order
  // would be taken for a block copy too, and drawn wrong (a quarter turn, for one).
  TexturedPoint centre{};
  for (const TexturedPoint& point : polygon) {
    centre.position += point.position;
    centre.uv += point.uv;
  }
  const float count = static_cast<float>(polygon.size());
  centre.position = centre.position / count;
  centre.uv = centre.uv / count;
  vertices_.push_back(vertex(centre));
  for (const TexturedPoint& point : polygon) vertices_.push_back(vertex(point));
  const int corners = static_cast<int>(polygon.size());
  for (int i = 0; i < corners; ++i) {
    indices_.insert(indices_.end(), {first, first + 1 + i, first + 1 + (i + 1) % corners});
  }
}

void SceneDrawer::Flush(SDL_Texture* texture) {
  if (texture != nullptr && !indices_.empty()) {
    SDL_RenderGeometry(renderer_, texture, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                       static_cast<int>(indices_.size()));
  }
  vertices_.clear();
  indices_.clear();
}

void SceneDrawer::Emit(SDL_Texture* texture, const std::vector<TexturedPolygon>& polygons, Color color) {
  for (const TexturedPolygon& polygon : polygons) Add(polygon, color);
  Flush(texture);
}

}  // namespace rt::sdl
