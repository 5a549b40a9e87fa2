// Draws what the App's scene holds, the way the headless world describes it: cameras lowest depth
// first, each with its world sprites, particles and lines (sorting layer, sorting order, hierarchy) and then
// the canvases it shows; the overlay canvases last, on top of everything.
//
// The screen is cleared with the background colour of the first camera drawn; later cameras draw over it
// (the UI camera clears nothing, so the board shows under the HUD). Sprite masks cut the sprites that ask
// for them to the opaque part of the mask picture before drawing, so they work on every renderer,
// the software one included.
#pragma once

#include "runtime/backend/sdl/clip_geometry.h"
#include "runtime/backend/sdl/text_renderer.h"
#include "runtime/backend/sdl/texture_cache.h"
#include "runtime/core/math.h"

#include <optional>
#include <utility>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;

namespace rt {
class App;
class Camera;
class Canvas;
class Image;
class LineRenderer;
class ParticleSystem;
class SpriteMask;
class SpriteRenderer;
class Text;
struct GraphicVisit;
}  // namespace rt

namespace rt::sdl {

class SceneDrawer {
 public:
  explicit SceneDrawer(SDL_Renderer* renderer);
  ~SceneDrawer();
  SceneDrawer(const SceneDrawer&) = delete;
  SceneDrawer& operator=(const SceneDrawer&) = delete;

  // Draws the scene over the renderer's whole output, laid out for the App's screen size (the caller
  // keeps that equal to the output size). Runs the canvas pass first.
  void Draw(App& app);

 private:
  // Pixels with the origin at the bottom-left, as the engine's screen points are.
  struct ScreenRect {
    float x0, y0, x1, y1;
  };

  void DrawCamera(App& app, const Camera& camera);
  void DrawSprite(const SpriteRenderer& renderer, const Camera& camera);
  void DrawParticles(const ParticleSystem& system, const Camera& camera);
  void DrawLine(const LineRenderer& line, const Camera& camera);
  void DrawCanvas(const Canvas& canvas, std::optional<ScreenRect> viewport);
  void DrawImage(const GraphicVisit& visit, const Image& image);
  void DrawText(const GraphicVisit& visit, const Text& text);

  const MaskShape& ShapeOf(const SpriteMask& mask);
  // Polygons with screen positions join a batch that one call draws with one texture; the colour tints.
  void Add(const TexturedPolygon& shape, Color color);
  void Flush(SDL_Texture* texture);
  void Emit(SDL_Texture* texture, const std::vector<TexturedPolygon>& polygons, Color color);
  // Limits the following draws (none: the whole screen); false when nothing is left to draw in.
  bool Clip(std::optional<ScreenRect> clip);

  SDL_Renderer* renderer_;
  TextureCache textures_;
  TextRenderer text_;
  Vec2 screen_{};
  std::optional<Rect> clip_;  // screen points
  std::vector<std::pair<const SpriteMask*, MaskShape>> shapes_;  // this frame's masks
  std::vector<const SpriteMask*> masks_;
  std::vector<SDL_Vertex> vertices_;  // the batch
  std::vector<int> indices_;
};

}  // namespace rt::sdl
