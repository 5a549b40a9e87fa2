/*
 * Each static verb finds the current App's service, takes a slot from its runner, fills in target,
 * end value and duration, and hands back a light handle; no value is written to the target here.
 * The service's hook in the Tweens phase then passes the runner the seconds gone by since the last
 * frame, on the game and the unscaled clock, and the runner does the animating. Two file-wide
 * variables are shared by successive services: the last owner number given out and the service
 * found last. The second saves a lookup on each call and must be checked against the current App
 * before use.
 */
#include "runtime/tween/tweens.h"

#include "runtime/core/component.h"
#include "runtime/core/game_object.h"
#include "runtime/core/random.h"
#include "runtime/render/sprite_renderer.h"
#include "runtime/tween/tween_runner.h"
#include "runtime/ui/canvas_group.h"
#include "runtime/ui/graphic.h"
#include "runtime/ui/rect_transform.h"

#include <algorithm>
#include <limits>

namespace rt {
namespace {

using detail::TweenKind;
using detail::TweenProperty;
using detail::TweenRunner;
using detail::TweenSlot;

constexpr size_t kDefaultTweens = 1000;
constexpr size_t kDefaultSequences = 200;

// Tells the pools of successive Apps apart, so that a handle kept from an earlier App is stale.
uint32_t g_lastOwner = 0;

TweenRunner& Runner() { return Tweens::Get().runner(); }

// Leaves `from` and `start` unset: only the end is known now, and the start value is captured once
// the tween runs, so a tween queued behind others begins from wherever they left the property.
Tween MakeProperty(TweenProperty property, Object& target, Vec3 to, float duration,
                   bool shortestTurn = false) {
  TweenRunner& runner = Runner();
  uint32_t index = 0;
  TweenSlot& slot = runner.Create(TweenKind::Property, index);
  slot.property = property;
  slot.target = Ref<Object>(&target);
  slot.to = to;
  slot.shortestTurn = shortestTurn;
  // A negative duration becomes 0.
  slot.duration = std::max(0.0f, duration);
  return runner.Handle(index);
}

Tween MakeShake(TweenProperty property, Transform& transform, const ShakeDef& shake) {
  TweenRunner& runner = Runner();
  uint32_t index = 0;
  TweenSlot& slot = runner.Create(TweenKind::Shake, index);
  slot.property = property;
  // The target is the GameObject, not the Transform passed in, so that Kill(transform), which
  // looks for the GameObject, finds this tween.
  slot.target = Ref<Object>(&transform.gameObject());
  slot.duration = std::max(0.0f, shake.duration);
  slot.amount = {shake.strength, 0, 0};
  slot.vibrato = shake.vibrato;
  slot.shape = std::clamp(shake.randomness, 0.0f, 180.0f);
  slot.fadeOut = shake.fadeOut;
  // Takes a number from the App's Random, so making a shake moves that shared sequence on for its
  // other users.
  slot.seed = static_cast<uint32_t>(runner.random().Range(0, std::numeric_limits<int>::max()));
  return runner.Handle(index);
}

// The service the last lookup found; cleared when it goes, so it never points at a dead App's.
Tweens* g_known = nullptr;

}  // namespace

Tweens::Tweens(App& app)
    : app_(app),
      runner_(std::make_unique<detail::TweenRunner>(app, ++g_lastOwner, kDefaultTweens + kDefaultSequences)),
      lastGameTime_(app.time().elapsedGame()),
      lastUnscaledTime_(app.time().elapsedUnscaled()) {
  hookId_ = app.AddPhaseHook(FramePhase::Tweens, [this] {
    const double game = app_.time().elapsedGame();
    const double unscaled = app_.time().elapsedUnscaled();
    const double gameSeconds = game - lastGameTime_;
    const double unscaledSeconds = unscaled - lastUnscaledTime_;
    lastGameTime_ = game;
    lastUnscaledTime_ = unscaled;
    runner_->Step(gameSeconds, unscaledSeconds);
  });
}

// The hook's lambda holds `this`, so it must be removed before the service is gone.
Tweens::~Tweens() {
  if (g_known == this) g_known = nullptr;
  app_.RemovePhaseHook(hookId_);
}

// Looks the service up again when none is known or the known one belongs to another App.
Tweens& Tweens::Get() {
  App& app = App::Current();
  if (g_known == nullptr || &g_known->app_ != &app) g_known = &app.Get<Tweens>();
  return *g_known;
}

// Unlike Get, this makes nothing: without a current App or a service in it the answer is null. The
// service found is remembered even when its owner number differs, since it is still the current
// App's.
Tweens* Tweens::FindCurrent(uint32_t owner) {
  App* app = App::TryCurrent();
  if (app == nullptr) return nullptr;
  Tweens* tweens = g_known != nullptr && &g_known->app_ == app ? g_known : app->Find<Tweens>();
  if (tweens == nullptr) return nullptr;
  g_known = tweens;
  return tweens->runner().owner() == owner ? tweens : nullptr;
}

Tween Tweens::Move(Transform& transform, Vec3 worldPosition, float duration) {
  return MakeProperty(TweenProperty::Position, transform.gameObject(), worldPosition, duration);
}

Tween Tweens::LocalMove(Transform& transform, Vec3 localPosition, float duration) {
  return MakeProperty(TweenProperty::LocalPosition, transform.gameObject(), localPosition, duration);
}

Tween Tweens::Scale(Transform& transform, Vec3 localScale, float duration) {
  return MakeProperty(TweenProperty::LocalScale, transform.gameObject(), localScale, duration);
}

Tween Tweens::Scale(Transform& transform, float uniformScale, float duration) {
  return Scale(transform, Vec3{uniformScale, uniformScale, uniformScale}, duration);
}

// The angle travels in x. The last argument asks for the short way: from 350° to 10° the end
// counts as 370°, a turn of 20° instead of 340° back.
Tween Tweens::Rotate(Transform& transform, float worldDegrees, float duration) {
  return MakeProperty(TweenProperty::Rotation, transform.gameObject(), {worldDegrees, 0}, duration, true);
}

Tween Tweens::LocalRotate(Transform& transform, float localDegrees, float duration) {
  return MakeProperty(TweenProperty::LocalRotation, transform.gameObject(), {localDegrees, 0}, duration,
                      true);
}

// shortestTurn stays false here, or a turn by 720° would shrink to nothing; SetRelative makes
// `degrees` an offset from the start angle.
Tween Tweens::RotateBy(Transform& transform, float degrees, float duration) {
  return MakeProperty(TweenProperty::LocalRotation, transform.gameObject(), {degrees, 0}, duration)
      .SetRelative();
}

Tween Tweens::AnchoredMove(RectTransform& rect, Vec2 anchoredPosition, float duration) {
  return MakeProperty(TweenProperty::AnchoredPosition, rect, anchoredPosition, duration);
}

Tween Tweens::ShakePosition(Transform& transform, const ShakeDef& shake) {
  return MakeShake(TweenProperty::LocalPosition, transform, shake);
}

Tween Tweens::ShakeScale(Transform& transform, const ShakeDef& shake) {
  return MakeShake(TweenProperty::LocalScale, transform, shake);
}

Tween Tweens::PunchScale(Transform& transform, const PunchDef& punch) {
  TweenRunner& runner = Runner();
  uint32_t index = 0;
  TweenSlot& slot = runner.Create(TweenKind::Punch, index);
  slot.property = TweenProperty::LocalScale;
  slot.target = Ref<Object>(&transform.gameObject());
  slot.duration = std::max(0.0f, punch.duration);
  slot.amount = punch.punch;
  slot.vibrato = punch.vibrato;
  // Held within 0–1, so no backward swing is asked to go further than the punch itself.
  slot.shape = std::clamp(punch.elasticity, 0.0f, 1.0f);
  return runner.Handle(index);
}

Tween Tweens::Fade(SpriteRenderer& renderer, float alpha, float duration) {
  return MakeProperty(TweenProperty::SpriteAlpha, renderer, {alpha, 0}, duration);
}

Tween Tweens::Fade(Graphic& graphic, float alpha, float duration) {
  return MakeProperty(TweenProperty::GraphicAlpha, graphic, {alpha, 0}, duration);
}

Tween Tweens::Fade(CanvasGroup& group, float alpha, float duration) {
  return MakeProperty(TweenProperty::CanvasGroupAlpha, group, {alpha, 0}, duration);
}

// fixedFrom stays false, so the start comes from the getter. There is no target object either, so
// Kill(object) can reach this tween only through a link.
Tween Tweens::To(std::function<float()> getter, std::function<void(float)> setter, float end,
                 float duration) {
  TweenRunner& runner = Runner();
  uint32_t index = 0;
  TweenSlot& slot = runner.Create(TweenKind::Value, index);
  slot.getter = std::move(getter);
  slot.setter = std::move(setter);
  slot.to = {end, 0};
  slot.duration = std::max(0.0f, duration);
  return runner.Handle(index);
}

Tween Tweens::Value(float from, float to, float duration, std::function<void(float)> onValue) {
  TweenRunner& runner = Runner();
  uint32_t index = 0;
  TweenSlot& slot = runner.Create(TweenKind::Value, index);
  // Marks `from` as given; no getter is set that could supply a start.
  slot.fixedFrom = true;
  slot.from = {from, 0};
  slot.to = {to, 0};
  slot.setter = std::move(onValue);
  slot.duration = std::max(0.0f, duration);
  return runner.Handle(index);
}

Sequence Tweens::NewSequence() {
  TweenRunner& runner = Runner();
  uint32_t index = 0;
  runner.Create(TweenKind::Sequence, index);
  return runner.SequenceHandle(index);
}

int Tweens::Kill(Object& target, bool complete) {
  return Runner().KillTarget(Ref<Object>(&target), complete);
}

int Tweens::Kill(Transform& transform, bool complete) { return Kill(transform.gameObject(), complete); }

void Tweens::KillAll(bool complete) { Runner().KillAll(complete); }

// Tweens target either a GameObject or a component, so a component is first traced to the
// GameObject that carries it. A target that is neither counts as outside the tree.
bool Tweens::IsAnimating(const GameObject& root) {
  return Runner().AnyEndingTween([&root](const Object& target) {
    const GameObject* object = dynamic_cast<const GameObject*>(&target);
    if (object == nullptr) {
      const auto* component = dynamic_cast<const Component*>(&target);
      object = component != nullptr ? &component->gameObject() : nullptr;
    }
    return object != nullptr && (object == &root || object->IsChildOf(root));
  });
}

int Tweens::LiveCount() { return Runner().liveCount(); }

// Tweens and sequences share one pool, so the two counts are simply added: 2000 and 300 ask for
// 2300 slots. Negative counts become 0, and the sum is made in size_t so that two large ints
// cannot overflow. A request below the present size does not shrink the pool.
void Tweens::SetCapacity(int tweens, int sequences) {
  Runner().Reserve(static_cast<size_t>(std::max(0, tweens)) + static_cast<size_t>(std::max(0, sequences)));
}

}  // namespace rt
