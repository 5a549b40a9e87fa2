/*
 * Evaluates the cubic in power form; the cached coefficients are mutable, so a const evaluation
 * may still write to the object.
 */
#include "effects/bezier.h"

namespace Tessera {

rt::Vec3 Bezier::GetPointAtTime(float t) const {
  if (p0 != b0 || p1 != b1 || p2 != b2 || p3 != b3) SetConstant();
  const float t2 = t * t;
  const float t3 = t2 * t;
  return A * t3 + B * t2 + C * t + p0;
}

void Bezier::SetConstant() const {
  C = p1 * 3.0f;
  // p3 + p2 and p0 + p1 are the absolute inner control points.
  B = ((p3 + p2) - (p0 + p1)) * 3.0f - C;
  A = (p3 - p0) - C - B;
  b0 = p0;
  b1 = p1;
  b2 = p2;
  b3 = p3;
}

}  // namespace Tessera
