// Textured polygons and how they are cut: sprite masks cut sprites to the opaque rectangles of the mask
// picture, radial fills cut images to a sector. Plain geometry, no SDL: the renderers that the desktop
// uses (the software one included) have no stencil, so masking is done on the shapes before drawing.
#pragma once

#include "runtime/core/math.h"

#include <span>
#include <vector>

namespace rt::sdl {

struct TexturedPoint {
  Vec2 position;
  Vec2 uv;  // texture coordinates, 0–1, v down
};

// A convex polygon, corners in order (either winding).
using TexturedPolygon = std::vector<TexturedPoint>;

// The area enclosed, positive when the corners run counter-clockwise (y up).
float SignedArea(const TexturedPolygon& polygon);

// The rectangle [x0, x1] × [y0, y1] with corners in counter-clockwise order from the bottom-left,
// texture coordinates from `uv` (left, top) to (right, bottom).
TexturedPolygon MakeQuad(const Rect& rect, Vec2 uvTopLeft, Vec2 uvBottomRight);

// Every position moved through the matrix; texture coordinates stay.
TexturedPolygon Transformed(const TexturedPolygon& polygon, const Matrix2D& matrix);

// The axis-aligned box around the positions; empty at the origin for an empty polygon.
Rect BoundsOf(const TexturedPolygon& polygon);

// The part of a convex polygon inside an axis-aligned rectangle, texture coordinates interpolated.
// Empty when nothing is left (or only an edge or a point).
TexturedPolygon ClipToRect(const TexturedPolygon& polygon, const Rect& rect);

// The parts of `area` that no rectangle covers, as non-overlapping rectangles.
std::vector<Rect> UncoveredParts(const Rect& area, std::span<const Rect> rectangles);

// A mask's shape: rectangles in the mask's own space and the matrix from there to the world.
struct MaskShape {
  Matrix2D toWorld;
  std::vector<Rect> rectangles;  // non-overlapping
};

// The parts of a convex world-space polygon that the shape covers, or that it leaves free.
std::vector<TexturedPolygon> PartsInside(const TexturedPolygon& polygon, const MaskShape& shape);
std::vector<TexturedPolygon> PartsOutside(const TexturedPolygon& polygon, const MaskShape& shape);

// What shows of a convex polygon through several masks: inside any of them, or outside all of them.
// Parts never overlap, so a half-transparent sprite is not drawn twice where masks overlap.
std::vector<TexturedPolygon> VisibleParts(const TexturedPolygon& polygon, std::span<const MaskShape* const> masks,
                                          bool insideMasks);

}  // namespace rt::sdl
