// Moves its object along a Bezier curve over a duration: goal pieces flying to their counter on the
// game screen (an arc whose bend depends on the goal slot, after a random start delay of up to 0.3 s)
// and pieces launched across the board (point to point). Objects with a UI rectangle move by their
// anchored position, others by their world position. The owner removes the mover, or the object, in
// the arrival callback.
#pragma once

#include <cstdint>
#include <functional>

#include "effects/bezier.h"
#include "runtime/core/component.h"
#include "runtime/core/math.h"
#include "runtime/core/object.h"
#include "runtime/ui/rect_transform.h"

namespace Tessera {

enum class MoveType : int32_t {
  Collect = 0,  // no curve: such a mover is not played
  Point2Point = 1,
};

class BezierMove : public rt::ComponentOf<BezierMove> {
 public:
  Bezier bezier;
  bool beStart = false;                  // running
  float currentTime = 0;                 // seconds travelled
  float duration = 0;                    // seconds
  float delay = 0;                       // seconds before the object starts moving
  std::function<void()> callback;        // on arrival
  std::function<void()> updateCallback;  // after each step

  // An arc for the goal slot `type` (0–3; other values bend the widest) from startPos to endPos, with
  // a random start delay in [0, 0.3] s.
  void Set(rt::Vec3 startPos, rt::Vec3 endPos, float duration, int32_t type, std::function<void()> callback);
  // Point2Point: a curve that leaves startPos downwards, no delay. Collect builds no curve.
  void Set(rt::Vec3 startPos, rt::Vec3 endPos, float duration, MoveType type, std::function<void()> callback);

  // Starts (or resumes) the flight. Refused with a warning for a mover set up as Collect.
  void Play();
  void Pause() { beStart = false; }
  // From the beginning of the curve (the delay is not drawn again).
  void ReStart();
  void SetUpdate(std::function<void()> action) { updateCallback = std::move(action); }

 protected:
  void Awake() override;
  void Update() override;

 private:
  bool hasCurve_ = false;
  rt::Ref<rt::RectTransform> rectTransform_;
};

}  // namespace Tessera
