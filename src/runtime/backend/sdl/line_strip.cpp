#include "runtime/backend/sdl/line_strip.h"

#include <cmath>

namespace rt::sdl {

namespace {

// A joint turned further than this (the mitre longer than twice the half width) is not mitred: the
// two segments keep their own square ends there, so a sharp zigzag does not grow long spikes.
constexpr float kMitreLimit = 2.0f;

Vec2 LeftNormal(Vec2 from, Vec2 to) {
  const Vec2 along = to - from;
  return Vec2{-along.y, along.x} / along.Length();
}

// The side offsets (half width, to the left) at a joint, for the segment ending there and the one
// starting there: the same mitred offset when the turn allows it.
struct Joint {
  Vec2 before;
  Vec2 after;
};

Joint JointAt(std::span<const Vec2> points, size_t i, float half) {
  const bool first = i == 0;
  const bool last = i + 1 == points.size();
  const Vec2 in = first ? LeftNormal(points[0], points[1]) : LeftNormal(points[i - 1], points[i]);
  const Vec2 out = last ? in : LeftNormal(points[i], points[i + 1]);
  const Vec2 sum = in + out;
  const float sumLength = sum.Length();
  if (sumLength > 1e-4f) {
    const Vec2 mitre = sum / sumLength;
    const float cosine = mitre.x * in.x + mitre.y * in.y;
    if (cosine * kMitreLimit >= 1) return {mitre * (half / cosine), mitre * (half / cosine)};
  }
  return {in * half, out * half};
}

}  // namespace

std::vector<TexturedPolygon> LineStripQuads(std::span<const Vec2> points, float width, Vec2 uvTopLeft,
                                            Vec2 uvBottomRight) {
  if (!(width > 0)) return {};
  std::vector<Vec2> kept;
  kept.reserve(points.size());
  for (const Vec2 point : points) {
    if (kept.empty() || (point - kept.back()).Length() > width * 1e-3f) kept.push_back(point);
  }
  if (kept.size() < 2) return {};

  std::vector<float> travelled{0};
  for (size_t i = 1; i < kept.size(); ++i) travelled.push_back(travelled.back() + (kept[i] - kept[i - 1]).Length());
  const float total = travelled.back();
  const auto u = [&](size_t i) { return Lerp(uvTopLeft.x, uvBottomRight.x, travelled[i] / total); };

  std::vector<Joint> joints;
  joints.reserve(kept.size());
  for (size_t i = 0; i < kept.size(); ++i) joints.push_back(JointAt(kept, i, width / 2));

  std::vector<TexturedPolygon> quads;
  quads.reserve(kept.size() - 1);
  for (size_t i = 0; i + 1 < kept.size(); ++i) {
    const Vec2 start = joints[i].after;
    const Vec2 end = joints[i + 1].before;
    quads.push_back({{kept[i] + start, {u(i), uvTopLeft.y}},
                     {kept[i + 1] + end, {u(i + 1), uvTopLeft.y}},
                     {kept[i + 1] - end, {u(i + 1), uvBottomRight.y}},
                     {kept[i] - start, {u(i), uvBottomRight.y}}});
  }
  return quads;
}

}  // namespace rt::sdl
