// A cubic curve given by its end points and relative handles: from p0 with the start handle p1
// (relative to p0) to p3 with the end handle p2 (relative to p3), i.e. the Bezier curve with the
// control points p0, p0 + p1, p3 + p2, p3. The polynomial is recomputed only after a control vector
// has changed, so evaluating a curve every frame costs one cubic.
#pragma once

#include "runtime/core/math.h"

namespace Tessera {

class Bezier {
 public:
  Bezier() = default;
  Bezier(rt::Vec3 v0, rt::Vec3 v1, rt::Vec3 v2, rt::Vec3 v3) : p0(v0), p1(v1), p2(v2), p3(v3) {}

  // Changeable at any time.
  rt::Vec3 p0{};
  rt::Vec3 p1{};
  rt::Vec3 p2{};
  rt::Vec3 p3{};

  // The point at `t` (0 = p0, 1 = p3); t is not clamped.
  rt::Vec3 GetPointAtTime(float t) const;

 private:
  void SetConstant() const;

  // Coefficients of A·t³ + B·t² + C·t + p0, and the vectors they were computed from.
  mutable rt::Vec3 A{}, B{}, C{};
  mutable rt::Vec3 b0{}, b1{}, b2{}, b3{};
};

}  // namespace Tessera
