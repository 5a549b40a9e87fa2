#include "runtime/backend/sdl/radial_fill.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace rt::sdl {

namespace {

struct Sweep {
  Vec2 centre;
  float startDegrees;
  float spanDegrees;
};

// Where each method turns around and where it starts; clockwise sweeps towards smaller angles.
Sweep SweepOf(const Rect& r, FillMethod method, int origin, bool clockwise) {
  origin = std::clamp(origin, 0, 3);
  switch (method) {
    case FillMethod::Radial90: {
      // Corners bottom-left, top-left, top-right, bottom-right and the first angle of their quarter.
      const Vec2 corners[] = {{r.x, r.y}, {r.x, r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.y}};
      const float lowest[] = {0, -90, 180, 90};
      return {corners[origin], clockwise ? lowest[origin] + 90 : lowest[origin], 90};
    }
    case FillMethod::Radial180: {
      // Edges bottom, left, top, right and the direction pointing out of the rect there.
      const Vec2 edges[] = {{r.center().x, r.y}, {r.x, r.center().y}, {r.center().x, r.yMax()}, {r.xMax(), r.center().y}};
      const float outward[] = {-90, 180, 90, 0};
      return {edges[origin], clockwise ? outward[origin] - 90 : outward[origin] + 90, 180};
    }
    default: {
      // Bottom, right, top, left.
      const float towards[] = {-90, 0, 90, 180};
      return {r.center(), towards[origin], 360};
    }
  }
}

// Where the ray from `from` in direction `degrees` leaves the rect.
Vec2 BorderPoint(const Rect& r, Vec2 from, float degrees) {
  const Vec2 d{std::cos(degrees * kDegToRad), std::sin(degrees * kDegToRad)};
  constexpr float kFlat = 1e-6f;
  float t = std::numeric_limits<float>::max();
  if (d.x > kFlat) t = std::min(t, (r.xMax() - from.x) / d.x);
  if (d.x < -kFlat) t = std::min(t, (r.x - from.x) / d.x);
  if (d.y > kFlat) t = std::min(t, (r.yMax() - from.y) / d.y);
  if (d.y < -kFlat) t = std::min(t, (r.y - from.y) / d.y);
  if (t == std::numeric_limits<float>::max()) t = 0;
  return {std::clamp(from.x + d.x * t, r.x, r.xMax()), std::clamp(from.y + d.y * t, r.y, r.yMax())};
}

}  // namespace

std::vector<Vec2> RadialFillOutline(const Rect& rect, FillMethod method, int origin, bool clockwise, float amount) {
  if (method == FillMethod::Horizontal || method == FillMethod::Vertical) return {};
  if (!(amount > 0) || !(rect.width > 0) || !(rect.height > 0)) return {};
  const Sweep sweep = SweepOf(rect, method, origin, clockwise);
  const float span = sweep.spanDegrees * std::min(amount, 1.0f);
  const float direction = clockwise ? -1.0f : 1.0f;

  // The ray angles: start, every corner passed on the way (the border bends there), end.
  std::vector<float> offsets{0, span};
  const Vec2 corners[] = {{rect.x, rect.y}, {rect.xMax(), rect.y}, {rect.xMax(), rect.yMax()}, {rect.x, rect.yMax()}};
  for (const Vec2 corner : corners) {
    const Vec2 to = corner - sweep.centre;
    if (to.Length() < 1e-6f) continue;
    float offset = (std::atan2(to.y, to.x) * kRadToDeg - sweep.startDegrees) * direction;
    offset = std::fmod(offset, 360.0f);
    if (offset < 0) offset += 360;
    if (offset > 0 && offset < span) offsets.push_back(offset);
  }
  std::sort(offsets.begin(), offsets.end());

  std::vector<Vec2> outline{sweep.centre};
  for (const float offset : offsets) {
    outline.push_back(BorderPoint(rect, sweep.centre, sweep.startDegrees + direction * offset));
  }
  return outline;
}

}  // namespace rt::sdl
