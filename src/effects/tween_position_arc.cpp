/*
 * Start draws a random shift and sets the object travelling; each Update then places it on an arc
 * between the two ends. Both ends are read again every frame, so the arc follows them if they
 * move. Arrival switches the travelling flag off before the delayed destruction is started, so
 * that routine starts only once.
 */
#include "effects/tween_position_arc.h"

#include <algorithm>
#include <cmath>

#include "runtime/core/math.h"
#include "runtime/core/random.h"
#include "runtime/core/scene.h"
#include "runtime/core/transform.h"
#include "runtime/time/routine.h"
#include "runtime/time/time.h"

namespace Tessera {

namespace {

float Dot(rt::Vec3 a, rt::Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

// Spherical interpolation: the direction turns at an even rate from a towards b while the length
// changes linearly; t is clamped to [0, 1]. Opposite directions turn about the view axis.
rt::Vec3 Slerp(rt::Vec3 a, rt::Vec3 b, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  const float lengthA = a.Length();
  const float lengthB = b.Length();
  // A vector of almost no length has no direction to turn, and dividing by its length would spoil
  // the result.
  if (lengthA < 1e-6f || lengthB < 1e-6f) return rt::Lerp(a, b, t);
  const rt::Vec3 from = a / lengthA;
  const rt::Vec3 towards = b / lengthB;
  // Rounding can push the cosine just past 1, where acos gives NaN.
  const float cosine = std::clamp(Dot(from, towards), -1.0f, 1.0f);
  const float angle = std::acos(cosine);
  if (angle < 1e-5f) return rt::Lerp(a, b, t);
  rt::Vec3 across = towards - from * cosine;  // the part of b at right angles to a
  const float acrossLength = across.Length();
  if (acrossLength < 1e-6f) {
    // Opposite vectors leave no sideways part, so a perpendicular is chosen: in the xy plane, or
    // the x axis when `from` runs along z, where the first choice would have almost no length.
    across = std::fabs(from.z) < 0.999f ? rt::Vec3{-from.y, from.x, 0} : rt::Vec3{1, 0, 0};
    across = across / across.Length();
  } else {
    across = across / acrossLength;
  }
  const float turned = angle * t;
  const rt::Vec3 direction = from * std::cos(turned) + across * std::sin(turned);
  return direction * rt::Lerp(lengthA, lengthB, t);
}

}  // namespace

void TweenPositionArc::Start() {
  mF1 = rt::Random::Get().Range(-5.0f, 5.0f);
  mF2 = rt::Random::Get().Range(0.0f, 1.0f);
  isYes = true;
}

void TweenPositionArc::Update() {
  if (!isYes) return;
  const rt::GameObject* start = from.Get();
  const rt::GameObject* end = to.Get();
  // If either end is gone, the object stops where it is and the arrival routine is not started.
  if (start == nullptr || end == nullptr) {
    isYes = false;
    return;
  }
  mFloat += rt::Time::deltaTime();
  const rt::Vec3 a = start->transform().position();
  const rt::Vec3 b = end->transform().position();
  // From (0, 0) to (4, 0) with mF1 = 1 and mF2 = 0, the centre is (2, -1). Both arms are about
  // 2.24 long, so halfway the object is at about (2, 1.24).
  const rt::Vec3 centre = (a + b) * 0.5f - rt::Vec3{mF2, mF1, 0};
  const rt::Vec3 position = Slerp(a - centre, b - centre, mFloat) + centre;
  transform().SetPosition(position);
  if (rt::Vec3::Distance(position, b) < 1e-4f) {
    isYes = false;
    StartRoutine(DestroyAfterArrival());
  }
}

rt::Routine TweenPositionArc::DestroyAfterArrival() {
  co_await rt::Seconds{0.2f};
  rt::Destroy(&gameObject());
}

}  // namespace Tessera
