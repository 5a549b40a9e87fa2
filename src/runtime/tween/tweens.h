// The tweening service: one per App, stepped in the Tweens phase of every frame.
//
// The verbs are static and act on the current App's service:
//   rt::Tweens::Scale(transform, 1.25f, 0.3f).SetEase(rt::Ease::OutExpo);
//   rt::Sequence s = rt::Tweens::NewSequence();
//   s.Append(rt::Tweens::Scale(t, 1, 0.3f)).AppendInterval(0.5f).AppendCallback(done);
// Durations are seconds of game time (scaled by the time scale unless SetUpdate(true)); positions are
// world units, UI anchored positions are canvas units, angles degrees about the view axis.
//
// Tweens live in a preallocated pool (room for 1000 tweens and 200 sequences at once by default); a
// frame's step allocates nothing. When the pool is full it grows and logs one warning.
// Transform tweens belong to the transform's GameObject: Kill(transform) or Kill(gameObject) ends them.
#pragma once

#include "runtime/core/app.h"
#include "runtime/core/math.h"
#include "runtime/tween/sequence.h"
#include "runtime/tween/tween.h"

#include <functional>
#include <memory>

namespace rt {

class Object;
class GameObject;
class Transform;
class SpriteRenderer;
class Graphic;
class CanvasGroup;
class RectTransform;

namespace detail {
class TweenRunner;
}

// Randomised shake about the start value, in the view plane (x, y). Each swing points roughly opposite
// the previous one; the value is back at its start when the shake ends.
struct ShakeDef {
  float duration = 1;     // seconds
  float strength = 1;     // largest offset: world units for positions, scale units for scales
  int vibrato = 10;       // swings per second
  float randomness = 90;  // degrees (0–180) a swing may turn away from straight back
  bool fadeOut = true;    // swings shrink to nothing towards the end
};

// Springy punch: the value jumps towards start + punch and swings back and forth around the start,
// each swing smaller, ending at the start value.
struct PunchDef {
  Vec3 punch{};          // the offset of the first swing
  float duration = 1;    // seconds
  int vibrato = 10;      // swings per second
  float elasticity = 1;  // 0–1: how far past the start each backward swing goes, relative to the punch
};

class Tweens : public Service {
 public:
  explicit Tweens(App& app);
  ~Tweens() override;
  Tweens(const Tweens&) = delete;
  Tweens& operator=(const Tweens&) = delete;

  // The current App's service, made on first use. Kept at hand: every tween setter asks for it.
  static Tweens& Get();
  // The current App's service if it made the tweens of `owner`, else null.
  static Tweens* FindCurrent(uint32_t owner);

  // --- Transform ------------------------------------------------------------------------------
  static Tween Move(Transform& transform, Vec3 worldPosition, float duration);
  static Tween LocalMove(Transform& transform, Vec3 localPosition, float duration);
  static Tween Scale(Transform& transform, Vec3 localScale, float duration);
  static Tween Scale(Transform& transform, float uniformScale, float duration);
  // Turns to a world / local angle the short way round.
  static Tween Rotate(Transform& transform, float worldDegrees, float duration);
  static Tween LocalRotate(Transform& transform, float localDegrees, float duration);
  // Turns by exactly `degrees` (may be more than a full turn).
  static Tween RotateBy(Transform& transform, float degrees, float duration);

  // The UI element's anchored position, canvas units.
  static Tween AnchoredMove(RectTransform& rect, Vec2 anchoredPosition, float duration);

  static Tween ShakePosition(Transform& transform, const ShakeDef& shake);  // local position
  static Tween ShakeScale(Transform& transform, const ShakeDef& shake);
  static Tween PunchScale(Transform& transform, const PunchDef& punch);

  // --- Colour ---------------------------------------------------------------------------------
  // Alpha, 0–1: of a sprite's colour, of a UI image's or text's colour, of a canvas group.
  static Tween Fade(SpriteRenderer& renderer, float alpha, float duration);
  static Tween Fade(Graphic& graphic, float alpha, float duration);
  static Tween Fade(CanvasGroup& group, float alpha, float duration);

  // --- Values ---------------------------------------------------------------------------------
  // From getter() (read when the tween starts) to `end`, written through setter every step.
  static Tween To(std::function<float()> getter, std::function<void(float)> setter, float end,
                  float duration);
  // From `from` to `to`, handed to onValue every step.
  static Tween Value(float from, float to, float duration, std::function<void(float)> onValue);

  static Sequence NewSequence();

  // --- All tweens -----------------------------------------------------------------------------
  // Kills the running tweens and sequences that target (or are linked to) the object; returns how many.
  static int Kill(Object& target, bool complete = false);
  static int Kill(Transform& transform, bool complete = false);
  static void KillAll(bool complete = false);
  // Whether `root` or anything below it is moving, scaling, turning or fading by a tween that will end
  // (one that waits out its delay counts). Tweens that loop forever (a pulse, an idle wobble), paused
  // ones and completed ones do not: this is "has the screen come to rest".
  static bool IsAnimating(const GameObject& root);
  // Live tweens, sequences and sequence entries (tests and diagnostics).
  static int LiveCount();
  // Grows the pool so that this many tweens and sequences fit without allocating.
  static void SetCapacity(int tweens, int sequences);

  detail::TweenRunner& runner() { return *runner_; }

 private:
  App& app_;
  std::unique_ptr<detail::TweenRunner> runner_;
  int hookId_ = 0;
  double lastGameTime_ = 0;
  double lastUnscaledTime_ = 0;
};

}  // namespace rt
