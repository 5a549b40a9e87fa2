// The canvases: images (plain, filled, radial), labels, canvas-group alpha and clipping viewports.
#include "runtime/backend/sdl/radial_fill.h"
#include "runtime/backend/sdl/scene_drawer.h"

#include "runtime/core/game_object.h"
#include "runtime/ui/canvas.h"
#include "runtime/ui/graphic_walk.h"
#include "runtime/ui/image.h"
#include "runtime/ui/mask.h"
#include "runtime/ui/rect_transform.h"
#include "runtime/ui/text.h"

#include <algorithm>
#include <cmath>

namespace rt::sdl {

namespace {

// A local point of `rect` → its texture coordinates, the rect showing the whole picture.
Vec2 UvAt(Vec2 local, const Rect& rect, const SpriteTexture& texture) {
  // s runs from left to right and t from bottom to top, so t = 0 picks the v of the bottom edge
  // and t = 1 that of the top. A rect without width or height gives 0 instead of a division by
  // zero.
  const float s = rect.width != 0 ? (local.x - rect.x) / rect.width : 0;
  const float t = rect.height != 0 ? (local.y - rect.y) / rect.height : 0;
  return {Lerp(texture.uvTopLeft.x, texture.uvBottomRight.x, s), Lerp(texture.uvBottomRight.y, texture.uvTopLeft.y, t)};
}

// Local points of a graphic → screen points through its canvas.
TexturedPolygon ToScreen(const TexturedPolygon& local, const Graphic& graphic, const Canvas& canvas) {
  const Matrix2D& toWorld = graphic.transform().localToWorld();
  TexturedPolygon out = local;
  for (TexturedPoint& point : out) point.position = canvas.WorldToScreenPoint(toWorld.TransformPoint(point.position));
  return out;
}

// The rect shrunk around its centre to the sprite's proportions.
Rect KeepAspect(const Rect& rect, const Sprite& sprite) {
  const Rect picture = sprite.rect();
  if (!(picture.width > 0) || !(picture.height > 0) || !(rect.width > 0) || !(rect.height > 0)) return rect;
  // Full width is tried first, then full height if that is too tall: a square picture in a 200x100
  // rect would be 200x200, so it becomes 100x100 in the middle.
  const float aspect = picture.width / picture.height;
  Vec2 size{rect.width, rect.width / aspect};
  if (size.y > rect.height) size = {rect.height * aspect, rect.height};
  return {rect.center().x - size.x / 2, rect.center().y - size.y / 2, size.x, size.y};
}

// `inner` (a part of `from`) carried over to the same part of `to`.
Rect Remap(const Rect& inner, const Rect& from, const Rect& to) {
  const float sx = from.width != 0 ? to.width / from.width : 0;
  const float sy = from.height != 0 ? to.height / from.height : 0;
  return {to.x + (inner.x - from.x) * sx, to.y + (inner.y - from.y) * sy, inner.width * sx, inner.height * sy};
}

// A disabled Mask does not hide the graphic.
bool HidesOwnGraphic(const GameObject& object) {
  const Mask* mask = object.GetComponent<Mask>();
  return mask != nullptr && mask->enabled() && !mask->showMaskGraphic;
}

}  // namespace

// Each visible graphic sets its own clip before it is drawn, so the clip of the one before does
// not carry over. Graphics that are neither Image nor Text draw nothing here.
void SceneDrawer::DrawCanvas(const Canvas& canvas, std::optional<ScreenRect> viewport) {
  WalkGraphics(canvas, [&](const GraphicVisit& visit) {
    if (!(visit.alpha > 0)) return;
    std::optional<ScreenRect> clip = viewport;
    if (visit.clipped) {
      // Two opposite corners are enough for the box; min and max put them in order, as the canvas
      // mapping may turn an axis round.
      const Vec2 a = canvas.WorldToScreenPoint({visit.clipRect.x, visit.clipRect.y});
      const Vec2 b = canvas.WorldToScreenPoint({visit.clipRect.xMax(), visit.clipRect.yMax()});
      ScreenRect box{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
      if (clip) box = {std::max(box.x0, clip->x0), std::max(box.y0, clip->y0), std::min(box.x1, clip->x1),
                       std::min(box.y1, clip->y1)};
      clip = box;
    }
    if (!Clip(clip)) return;
    if (const auto* image = dynamic_cast<const Image*>(&visit.graphic)) DrawImage(visit, *image);
    if (const auto* text = dynamic_cast<const Text*>(&visit.graphic)) DrawText(visit, *text);
  });
}

void SceneDrawer::DrawImage(const GraphicVisit& visit, const Image& image) {
  const RectTransform* rectTransform = image.rectTransform();
  if (rectTransform == nullptr || HidesOwnGraphic(image.gameObject())) return;
  const Rect whole = rectTransform->rect();
  const Rect shown = image.preserveAspect && image.sprite != nullptr ? KeepAspect(whole, *image.sprite) : whole;

  // The picture is rasterised for the size it covers on the screen.
  const TexturedPolygon corners = ToScreen(MakeQuad(shown, {0, 0}, {1, 1}), image, visit.canvas);
  // Edge lengths, not a bounding box, so a rotated image still asks for its true size.
  const Vec2 pixels{(corners[1].position - corners[0].position).Length(),
                    (corners[3].position - corners[0].position).Length()};
  const SpriteTexture texture = image.sprite != nullptr ? textures_.ForSprite(*image.sprite, pixels) : textures_.White();

  // Convex pieces of the shown part: the rect's filled part, or the triangles of a radial sector.
  std::vector<TexturedPolygon> pieces;
  // Every Filled method other than Horizontal and Vertical is drawn as a sector.
  const bool radial = image.type == ImageType::Filled && image.fillMethod != FillMethod::Horizontal &&
                      image.fillMethod != FillMethod::Vertical;
  if (radial) {
    const std::vector<Vec2> outline =
        RadialFillOutline(shown, image.fillMethod, image.fillOrigin, image.fillClockwise, image.fillAmount());
    // A fan around the first outline point: five points give the triangles 0-1-2, 0-2-3 and 0-3-4.
    // Fewer than three points give none, and writing i + 1 < size() keeps the unsigned size from
    // wrapping when the outline is empty.
    for (size_t i = 1; i + 1 < outline.size(); ++i) {
      pieces.push_back({{outline[0], {}}, {outline[i], {}}, {outline[i + 1], {}}});
    }
  } else {
    // The filled part is measured in the whole rect and has to follow the picture when its aspect
    // is kept. If the whole spans 0 to 200, the filled part 0 to 100 and the shown rect 50 to 150,
    // the part becomes 50 to 100.
    const Rect part = Remap(image.FilledRect(), whole, shown);
    if (!(part.width > 0) || !(part.height > 0)) return;
    pieces.push_back(MakeQuad(part, {}, {}));
  }
  for (TexturedPolygon& piece : pieces) {
    // Coordinates are taken against the full shown rect while the points are still local, so a
    // partial fill cuts the picture off instead of squeezing it.
    for (TexturedPoint& point : piece) point.uv = UvAt(point.position, shown, texture);
    piece = ToScreen(piece, image, visit.canvas);
  }

  Color color = image.color;
  color.a *= visit.alpha;
  Emit(texture.texture, pieces, color);
}

void SceneDrawer::DrawText(const GraphicVisit& visit, const Text& text) {
  const RectTransform* rectTransform = text.rectTransform();
  if (rectTransform == nullptr || text.text.empty()) return;
  const Rect rect = rectTransform->rect();
  if (!(rect.width > 0) || !(rect.height > 0)) return;

  // Screen pixels per canvas unit, from the rect's edges as they are drawn.
  const TexturedPolygon corners = ToScreen(MakeQuad(rect, {}, {}), text, visit.canvas);
  const float across = (corners[1].position - corners[0].position).Length() / rect.width;
  const float up = (corners[3].position - corners[0].position).Length() / rect.height;
  // One font size has to serve both axes, so their scales are averaged. A rect 300 units wide
  // drawn 600 pixels wide gives 2 across; with the same scale up, font size 20 is rendered at 40
  // pixels.
  const float pixelsPerUnit = (across + up) / 2;
  if (!(pixelsPerUnit > 0)) return;

  const Vec2 anchor = AlignmentFromTopLeft(text.alignment);
  const int pixelSize = static_cast<int>(std::lround(static_cast<float>(text.fontSize) * pixelsPerUnit));
  // At least 1, because a width of 0 would tell Render not to wrap at all.
  const int wrapWidth = std::max(1, static_cast<int>(std::floor(rect.width * across)));
  const TextRenderer::Block block = text_.Render(text.font, text.text, pixelSize, wrapWidth, anchor.x);
  if (block.texture == nullptr) return;

  // The block placed in the rect by the alignment, in local units.
  const Vec2 size{static_cast<float>(block.width) / pixelsPerUnit, static_cast<float>(block.height) / pixelsPerUnit};
  // The alignment shares out the free space: a block 50 wide in a rect 300 wide, centred, starts
  // 125 from the left. A block larger than the rect makes that space negative and sticks out by
  // the same proportion.
  const float left = rect.x + (rect.width - size.x) * anchor.x;
  // anchor.y counts down from the top: 0 puts the block's top on the rect's top edge, 1 puts its
  // bottom on the rect's bottom edge.
  const float top = rect.yMax() - (rect.height - size.y) * anchor.y;
  const TexturedPolygon quad = MakeQuad({left, top - size.y, size.x, size.y}, {0, 0}, {1, 1});

  Color color = text.color;
  color.a *= visit.alpha;
  Emit(block.texture, {ToScreen(quad, text, visit.canvas)}, color);
}

}  // namespace rt::sdl
