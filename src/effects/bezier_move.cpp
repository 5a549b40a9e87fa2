/*
 * Plays a curve forward in time, one step per frame. A Set overload stores the curve, duration,
 * delay and callback but does not start anything; Play raises the running flag and Update then
 * does the work until the travelled time passes the duration. Set leaves currentTime as it was, so
 * a mover that has already flown needs ReStart rather than Play.
 */
#include "effects/bezier_move.h"

#include <utility>

#include "runtime/core/game_object.h"
#include "runtime/core/random.h"
#include "runtime/core/transform.h"
#include "runtime/log/debug.h"
#include "runtime/time/time.h"

namespace Tessera {

namespace {

// How far the arc's handles sit from the goal slot, by slot: the slots stand in a row, and each
// piece swings in from its own side.
rt::Vec2 SlotOffset(int32_t slot) {
  switch (slot) {
    case 0: return {-200, 50};
    case 1: return {0, -50};
    case 2: return {0, -50};
    case 3: return {-300, 50};
    default: return {500, 50};
  }
}

}  // namespace

// The result may be empty; Update then falls back to the world position.
void BezierMove::Awake() { rectTransform_ = gameObject().GetComponent<rt::RectTransform>(); }

void BezierMove::Set(rt::Vec3 startPos, rt::Vec3 endPos, float duration_, int32_t type,
                     std::function<void()> callback_) {
  delay = rt::Random::Get().Range(0.0f, 0.3f);
  duration = duration_;
  callback = std::move(callback_);
  const rt::Vec2 offset = SlotOffset(type);
  const rt::Vec3 handle{endPos.x + offset.x, endPos.y + offset.y, 0};
  bezier = Bezier(startPos, handle, handle, endPos);
  hasCurve_ = true;
}

void BezierMove::Set(rt::Vec3 startPos, rt::Vec3 endPos, float duration_, MoveType type,
                     std::function<void()> callback_) {
  delay = 0;
  duration = duration_;
  callback = std::move(callback_);
  // Recorded even when no curve is built, so that Play refuses a Collect mover instead of
  // following a curve left from an earlier Set.
  hasCurve_ = type == MoveType::Point2Point;
  if (!hasCurve_) return;
  const rt::Vec3 handle = startPos + rt::Vec3{0, -1, 0};
  bezier = Bezier(startPos, handle, handle, endPos);
}

void BezierMove::Play() {
  if (!hasCurve_) {
    rt::Debug::LogWarningf("BezierMove on {}: no curve to follow (a Collect mover is not played)",
                           gameObject().name());
    return;
  }
  beStart = true;
}

void BezierMove::ReStart() {
  currentTime = 0;
  Play();
}

void BezierMove::Update() {
  if (!beStart) return;
  const float dt = rt::Time::deltaTime();
  // A flight without length arrives at once rather than dividing by zero.
  const float t = duration > 0 ? currentTime / duration : 1.0f;
  const rt::Vec3 point = bezier.GetPointAtTime(t);
  if (delay <= 0) {
    if (rt::RectTransform* rect = rectTransform_.Get()) {
      rect->SetAnchoredPosition(point.xy());
    } else {
      transform().SetPosition(point);
    }
    currentTime += dt;
    if (updateCallback) updateCallback();
  }
  // Counts down only while running, so Pause freezes the delay too. With a delay of 0.25 and
  // frames of 0.125 s, two frames wait and the third places the object at the start of the curve.
  delay -= dt;
  if (currentTime > duration) {
    // Cleared before the callback, so a callback that calls ReStart keeps its new flight.
    beStart = false;
    if (callback) callback();
  }
}

}  // namespace Tessera
