/*
 * Cuts textured polygons against masks made of rectangles, giving the pieces inside or outside
 * them. A polygon is taken into a mask's own space, where the rectangles are axis-aligned, clipped
 * there one half-plane at a time, and the pieces are taken back to world space. "Outside" is
 * turned into "inside" by first listing the free rectangles around the mask's own. VisibleParts
 * chains these cuts over several masks. Texture coordinates are interpolated at each new corner,
 * so a piece shows the same part of the image as before.
 */
#include "runtime/backend/sdl/clip_geometry.h"

#include <algorithm>

namespace rt::sdl {

namespace {

// Keeps the side of the line where `inside` holds; `cross` gives the crossing point's parameter.
template <typename Inside, typename Cross>
TexturedPolygon ClipHalfPlane(const TexturedPolygon& polygon, Inside inside, Cross cross) {
  TexturedPolygon out;
  if (polygon.empty()) return out;
  out.reserve(polygon.size() + 2);
  for (size_t i = 0; i < polygon.size(); ++i) {
    const TexturedPoint& a = polygon[i];
    const TexturedPoint& b = polygon[(i + 1) % polygon.size()];
    const bool aIn = inside(a.position);
    const bool bIn = inside(b.position);
    if (aIn) out.push_back(a);
    // The edge crosses the line, so its ends differ in the tested coordinate and the division in
    // `cross` is never by zero. For x from 0 to 10 and a line at 4, t is 0.4, for the position and
    // the uv alike.
    if (aIn != bIn) {
      const float t = cross(a.position, b.position);
      out.push_back({Lerp(a.position, b.position, t), Lerp(a.uv, b.uv, t)});
    }
  }
  return out;
}

// Strict comparisons: rectangles that merely share an edge do not overlap.
bool Overlaps(const Rect& a, const Rect& b) {
  return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
}

// A zero determinant means the shape is flattened to a line or a point, and no inverse exists to
// bring polygons into its space.
bool Invertible(const Matrix2D& m) { return m.a * m.d - m.b * m.c != 0; }

// Clips the polygon, taken into the shape's space, to each of `pieces`, and brings the parts back.
std::vector<TexturedPolygon> ClipToPieces(const TexturedPolygon& local, const Matrix2D& toWorld,
                                          std::span<const Rect> pieces) {
  std::vector<TexturedPolygon> parts;
  const Rect bounds = BoundsOf(local);
  for (const Rect& piece : pieces) {
    // A cheap test on the bounds that spares the four clipping passes for pieces out of reach.
    if (!Overlaps(bounds, piece)) continue;
    TexturedPolygon part = ClipToRect(local, piece);
    if (!part.empty()) parts.push_back(Transformed(part, toWorld));
  }
  return parts;
}

}  // namespace

// Shoelace sum: positive for counterclockwise corners with y up, negative for clockwise, 0 for an
// empty polygon. A MakeQuad of 2 x 3 gives 6.
float SignedArea(const TexturedPolygon& polygon) {
  float twice = 0;
  for (size_t i = 0; i < polygon.size(); ++i) {
    const Vec2 a = polygon[i].position;
    const Vec2 b = polygon[(i + 1) % polygon.size()].position;
    twice += a.x * b.y - b.x * a.y;
  }
  return twice / 2;
}

// Corners run counterclockwise from the bottom left, with y up. The uv's y runs the other way, so
// the rectangle's low edge takes uvBottomRight.y.
TexturedPolygon MakeQuad(const Rect& rect, Vec2 uvTopLeft, Vec2 uvBottomRight) {
  return {{{rect.x, rect.y}, {uvTopLeft.x, uvBottomRight.y}},
          {{rect.xMax(), rect.y}, {uvBottomRight.x, uvBottomRight.y}},
          {{rect.xMax(), rect.yMax()}, {uvBottomRight.x, uvTopLeft.y}},
          {{rect.x, rect.yMax()}, {uvTopLeft.x, uvTopLeft.y}}};
}

// Only positions change. A mirroring matrix reverses the winding, which the clipping here does not
// depend on.
TexturedPolygon Transformed(const TexturedPolygon& polygon, const Matrix2D& matrix) {
  TexturedPolygon out = polygon;
  for (TexturedPoint& point : out) point.position = matrix.TransformPoint(point.position);
  return out;
}

Rect BoundsOf(const TexturedPolygon& polygon) {
  if (polygon.empty()) return {};
  // Starts from a real corner, not from zero, so the box does not stretch to the origin.
  Vec2 low = polygon[0].position;
  Vec2 high = low;
  for (const TexturedPoint& point : polygon) {
    low = {std::min(low.x, point.position.x), std::min(low.y, point.position.y)};
    high = {std::max(high.x, point.position.x), std::max(high.y, point.position.y)};
  }
  return {low.x, low.y, high.x - low.x, high.y - low.y};
}

TexturedPolygon ClipToRect(const TexturedPolygon& polygon, const Rect& rect) {
  TexturedPolygon out = polygon;
  out = ClipHalfPlane(out, [&](Vec2 p) { return p.x >= rect.x; },
                      [&](Vec2 a, Vec2 b) { return (rect.x - a.x) / (b.x - a.x); });
  out = ClipHalfPlane(out, [&](Vec2 p) { return p.x <= rect.xMax(); },
                      [&](Vec2 a, Vec2 b) { return (rect.xMax() - a.x) / (b.x - a.x); });
  out = ClipHalfPlane(out, [&](Vec2 p) { return p.y >= rect.y; },
                      [&](Vec2 a, Vec2 b) { return (rect.y - a.y) / (b.y - a.y); });
  out = ClipHalfPlane(out, [&](Vec2 p) { return p.y <= rect.yMax(); },
                      [&](Vec2 a, Vec2 b) { return (rect.yMax() - a.y) / (b.y - a.y); });
  // The half-planes include their border, so a polygon that only touches the rectangle collapses
  // onto the line instead of vanishing: x from 0 to 4 against a rectangle starting at 4 leaves
  // four points at x = 4. Their area is 0 and they are dropped.
  if (out.size() < 3 || SignedArea(out) == 0) out.clear();
  return out;
}

std::vector<Rect> UncoveredParts(const Rect& area, std::span<const Rect> rectangles) {
  // Cut the area into a grid along every rectangle edge inside it; keep the cells no rectangle covers,
  // merged along rows.
  std::vector<float> xs{area.x, area.xMax()};
  std::vector<float> ys{area.y, area.yMax()};
  std::vector<Rect> relevant;
  for (const Rect& r : rectangles) {
    if (!Overlaps(r, area)) continue;
    relevant.push_back(r);
    for (const float x : {r.x, r.xMax()}) {
      if (x > area.x && x < area.xMax()) xs.push_back(x);
    }
    for (const float y : {r.y, r.yMax()}) {
      if (y > area.y && y < area.yMax()) ys.push_back(y);
    }
  }
  std::sort(xs.begin(), xs.end());
  // Shared edges would otherwise give cells of no width. An area without width keeps a single x,
  // so it has no cells and yields no parts.
  xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
  std::sort(ys.begin(), ys.end());
  ys.erase(std::unique(ys.begin(), ys.end()), ys.end());

  // A 10 x 10 area with a hole from 4 to 6 both ways gives four parts: a full-width strip below,
  // one on each side of the hole, and a full-width strip above.
  std::vector<Rect> parts;
  for (size_t j = 0; j + 1 < ys.size(); ++j) {
    const float cy = (ys[j] + ys[j + 1]) / 2;
    // xs.size() stands for "no run open", as it is no valid cell index.
    size_t runStart = xs.size();
    for (size_t i = 0; i + 1 < xs.size(); ++i) {
      // The grid is cut along every relevant edge, so a cell lies wholly inside or wholly outside
      // each rectangle and its centre decides for all of it.
      const Vec2 centre{(xs[i] + xs[i + 1]) / 2, cy};
      const bool covered = std::any_of(relevant.begin(), relevant.end(), [&](const Rect& r) {
        return centre.x > r.x && centre.x < r.xMax() && centre.y > r.y && centre.y < r.yMax();
      });
      if (!covered && runStart == xs.size()) runStart = i;
      const bool runEnds = covered || i + 2 == xs.size();
      if (runEnds && runStart != xs.size()) {
        // A covered cell ends the run at its left edge; the last cell of a row, when free, belongs
        // to the run, which then ends at its right edge.
        const size_t runEnd = covered ? i : i + 1;
        parts.push_back({xs[runStart], ys[j], xs[runEnd] - xs[runStart], ys[j + 1] - ys[j]});
        runStart = xs.size();
      }
    }
  }
  return parts;
}

std::vector<TexturedPolygon> PartsInside(const TexturedPolygon& polygon, const MaskShape& shape) {
  if (!Invertible(shape.toWorld)) return {};
  return ClipToPieces(Transformed(polygon, shape.toWorld.Inverse()), shape.toWorld, shape.rectangles);
}

std::vector<TexturedPolygon> PartsOutside(const TexturedPolygon& polygon, const MaskShape& shape) {
  if (!Invertible(shape.toWorld)) return {polygon};  // a shape squashed to nothing covers nothing
  const TexturedPolygon local = Transformed(polygon, shape.toWorld.Inverse());
  // The free rectangles need only reach as far as the polygon's bounds; clipping then trims them
  // to its real outline.
  const std::vector<Rect> free = UncoveredParts(BoundsOf(local), shape.rectangles);
  return ClipToPieces(local, shape.toWorld, free);
}

// With no masks, nothing is visible inside and the whole polygon is visible outside.
std::vector<TexturedPolygon> VisibleParts(const TexturedPolygon& polygon, std::span<const MaskShape* const> masks,
                                          bool insideMasks) {
  std::vector<TexturedPolygon> visible;
  if (insideMasks) {
    // Inside the union: what mask k covers that no earlier mask covered already.
    for (size_t k = 0; k < masks.size(); ++k) {
      std::vector<TexturedPolygon> parts = PartsInside(polygon, *masks[k]);
      // Where masks overlap, the area comes back once: with masks over 0 to 6 and 4 to 10, the
      // first gives 0 to 6 and the second only 6 to 10.
      for (size_t j = 0; j < k && !parts.empty(); ++j) {
        std::vector<TexturedPolygon> remaining;
        for (const TexturedPolygon& part : parts) {
          for (TexturedPolygon& piece : PartsOutside(part, *masks[j])) remaining.push_back(std::move(piece));
        }
        parts = std::move(remaining);
      }
      for (TexturedPolygon& part : parts) visible.push_back(std::move(part));
    }
    return visible;
  }
  visible.push_back(polygon);
  // Each mask cuts what the masks before it left, so what remains lies outside all of them.
  for (const MaskShape* mask : masks) {
    std::vector<TexturedPolygon> remaining;
    for (const TexturedPolygon& part : visible) {
      for (TexturedPolygon& piece : PartsOutside(part, *mask)) remaining.push_back(std::move(piece));
    }
    visible = std::move(remaining);
  }
  return visible;
}

}  // namespace rt::sdl
