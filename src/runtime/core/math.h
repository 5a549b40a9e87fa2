// Small value types of the 2D world: vectors, colours, rectangles and the affine matrix of transforms.
// World units: a board cell is 0.512 units; rotations are degrees about the view axis, counter-clockwise.
#pragma once

#include <cmath>

namespace rt {

struct Vec2 {
  float x = 0;
  float y = 0;

  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr bool operator==(const Vec2&) const = default;
  Vec2& operator+=(Vec2 o) { return *this = *this + o; }
  Vec2& operator-=(Vec2 o) { return *this = *this - o; }
  float Length() const { return std::sqrt(x * x + y * y); }
};

struct Vec3 {
  float x = 0;
  float y = 0;
  float z = 0;

  // Declared because the other constructors suppress the implicit one; the member initialisers
  // make it the origin.
  constexpr Vec3() = default;
  constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
  constexpr Vec3(Vec2 v) : x(v.x), y(v.y) {}  // NOLINT: a 2D point is a 3D point at depth 0
  constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
  constexpr Vec3 operator-() const { return {-x, -y, -z}; }
  constexpr bool operator==(const Vec3&) const = default;
  Vec3& operator+=(Vec3 o) { return *this = *this + o; }
  Vec3& operator-=(Vec3 o) { return *this = *this - o; }
  constexpr Vec2 xy() const { return {x, y}; }
  float Length() const { return std::sqrt(x * x + y * y + z * z); }
  static float Distance(Vec3 a, Vec3 b) { return (a - b).Length(); }
};

// Linear interpolation, t not clamped (eases such as back overshoot on purpose).
constexpr float Lerp(float a, float b, float t) { return a + (b - a) * t; }
constexpr Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
constexpr Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }

// RGBA, each channel 0–1.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  constexpr bool operator==(const Color&) const = default;
  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  // Black with no alpha, so a Lerp to White also brightens: halfway it is (0.5, 0.5, 0.5, 0.5),
  // not half-transparent white.
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
};

// Channels blend independently and t is not clamped, so an overshoot can leave 0–1: from 0 to 1 at
// t = 1.1 gives 1.1.
constexpr Color Lerp(Color a, Color b, float t) {
  return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

// Axis-aligned rectangle: (x, y) is the minimum corner.
struct Rect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  constexpr bool operator==(const Rect&) const = default;
  constexpr float xMax() const { return x + width; }
  constexpr float yMax() const { return y + height; }
  constexpr Vec2 center() const { return {x + width / 2, y + height / 2}; }
  // All four edges count as inside, so a point on the shared edge of two touching rectangles is in
  // both.
  constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x <= xMax() && p.y >= y && p.y <= yMax(); }
};

// 2D affine matrix [a c tx; b d ty; 0 0 1], applied to column vectors.
struct Matrix2D {
  // The defaults are the identity. Members are stored column by column, and the brace initialisers
  // below depend on this order.
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  static Matrix2D TRS(Vec2 translation, float degrees, Vec2 scale);
  Matrix2D operator*(const Matrix2D& o) const;
  Vec2 TransformPoint(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // Leaves out the translation, as fits directions and sizes rather than positions.
  Vec2 TransformVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
  Matrix2D Inverse() const;
  float RotationDegrees() const;
  Vec2 Scale() const;
};

constexpr float kDegToRad = 3.14159265358979323846f / 180.0f;
constexpr float kRadToDeg = 180.0f / 3.14159265358979323846f;

// Scales first, then rotates, then translates. With translation (5, 0), 90 degrees and scale (2,
// 3), the point (1, 0) becomes (2, 0), then (0, 2), then (5, 2).
inline Matrix2D Matrix2D::TRS(Vec2 translation, float degrees, Vec2 scale) {
  const float radians = degrees * kDegToRad;
  const float cs = std::cos(radians);
  const float sn = std::sin(radians);
  return {cs * scale.x, sn * scale.x, -sn * scale.y, cs * scale.y, translation.x, translation.y};
}

// The right-hand matrix acts first: (m * o) applied to p equals m applied to the result of o, so a
// parent's matrix goes on the left of a child's.
inline Matrix2D Matrix2D::operator*(const Matrix2D& o) const {
  return {a * o.a + c * o.b,       b * o.a + d * o.b,       a * o.c + c * o.d,
          b * o.c + d * o.d,       a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
}

inline Matrix2D Matrix2D::Inverse() const {
  const float det = a * d - b * c;
  // A matrix with a zero scale cannot be undone; the all-zero result sends every point to the
  // origin instead of spreading infinities.
  if (det == 0) return {0, 0, 0, 0, 0, 0};
  const float inv = 1.0f / det;
  Matrix2D m{d * inv, -b * inv, -c * inv, a * inv, 0, 0};
  // The translation is undone through the inverted linear part, so m.a to m.d must be set first.
  // For scale 2 and tx = 6, m.a is 0.5 and m.tx is -3: x = 1 maps to 8, and back to 4 - 3 = 1.
  m.tx = -(m.a * tx + m.c * ty);
  m.ty = -(m.b * tx + m.d * ty);
  return m;
}

// The angle of the transformed x axis, within -180 to 180: a TRS of 270 degrees reads back as
// about -90.
inline float Matrix2D::RotationDegrees() const { return std::atan2(b, a) * kRadToDeg; }

// The x scale is a length and so not negative; a mirror shows up in y through the sign of the
// determinant. A TRS of 0 degrees and scale (-2, 3) reads as (2, -3), which matches the half turn
// that RotationDegrees reports.
inline Vec2 Matrix2D::Scale() const {
  const float sx = std::sqrt(a * a + b * b);
  const float det = a * d - b * c;
  return {sx, sx == 0 ? 0 : det / sx};
}

}  // namespace rt
