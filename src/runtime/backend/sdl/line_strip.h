// A polyline as a band of a given width: one convex quad per segment, neighbours sharing the corners
// of their joint so the band has no gaps or overlaps. Texture coordinates stretch the picture once
// along the whole line (u by distance travelled) and once across it (v from the left side to the right).
// Plain geometry, no SDL.
#pragma once

#include "runtime/backend/sdl/clip_geometry.h"
#include "runtime/core/math.h"

#include <span>
#include <vector>

namespace rt::sdl {

// Points closer than a thousandth of the width to the one before are skipped; a line that keeps
// fewer than two points, or a width that is not above 0, gives nothing.
std::vector<TexturedPolygon> LineStripQuads(std::span<const Vec2> points, float width, Vec2 uvTopLeft,
                                            Vec2 uvBottomRight);

}  // namespace rt::sdl
