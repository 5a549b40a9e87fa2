/*
 * Moves a clip's clock forward and writes the values of its curves into the animated objects.
 * Update feeds the frame's delta time to Advance, which maps the running time into the clip and
 * calls Sample; that finds the target of each curve and hands the value to Apply. Play chooses the
 * clip and resets the clock, and a null current_ means that nothing is playing.
 */
#include "runtime/render/animation.h"

#include "runtime/core/game_object.h"
#include "runtime/log/debug.h"
#include "runtime/render/sprite_renderer.h"
#include "runtime/time/time.h"

#include <algorithm>
#include <cmath>

namespace rt {

namespace {

void Apply(GameObject& target, AnimatedProperty property, float value) {
  Transform& t = target.transform();
  // The whole vector is read and written back with one component changed, so curves on x and y of
  // one object keep each other's values.
  Vec3 position = t.localPosition();
  Vec3 scale = t.localScale();
  switch (property) {
    case AnimatedProperty::PositionX: position.x = value; break;
    case AnimatedProperty::PositionY: position.y = value; break;
    case AnimatedProperty::PositionZ: position.z = value; break;
    case AnimatedProperty::ScaleX: scale.x = value; break;
    case AnimatedProperty::ScaleY: scale.y = value; break;
    case AnimatedProperty::ScaleZ: scale.z = value; break;
    case AnimatedProperty::Rotation: t.SetLocalRotation(value); return;
    case AnimatedProperty::Alpha:
      if (auto* renderer = target.GetComponent<SpriteRenderer>()) renderer->color.a = value;
      return;
  }
  t.SetLocalPosition(position);
  t.SetLocalScale(scale);
}

// Where in the clip a time since Play falls, by wrap mode.
float ClipTime(const AnimationClip& clip, float time) {
  const float length = clip.length;
  switch (clip.wrapMode) {
    case WrapMode::Loop: return std::fmod(time, length);
    case WrapMode::PingPong: {
      // A round trip lasts twice the length: with length 2, time 3 gives 4 - 3 = 1, on the way
      // back.
      const float t = std::fmod(time, 2 * length);
      return t > length ? 2 * length - t : t;
    }
    case WrapMode::Once:
    case WrapMode::ClampForever: return std::min(time, length);
  }
  return time;
}

}  // namespace

AnimationClipPtr Animation::FindClip(std::string_view name) const {
  if (name.empty()) name = defaultClip;
  if (name.empty()) return clips.empty() ? nullptr : clips.front();
  for (const AnimationClipPtr& clip : clips) {
    if (clip != nullptr && clip->name == name) return clip;
  }
  return nullptr;
}

const AnimationClip* Animation::GetClip(std::string_view name) const { return FindClip(name).get(); }

bool Animation::Play(std::string_view name) {
  AnimationClipPtr clip = FindClip(name);
  if (clip == nullptr) {
    Debug::LogWarningf("Animation: no clip \"{}\" on {}", name, gameObject().HierarchyPath());
    return false;
  }
  current_ = std::move(clip);
  time_ = 0;
  Sample(*current_, 0);
  return true;
}

void Animation::Stop() { current_ = nullptr; }

// An empty name is compared as it stands, not resolved to the default clip as in Play.
bool Animation::IsPlaying(std::string_view name) const { return current_ != nullptr && current_->name == name; }

void Animation::Advance(float seconds) {
  if (current_ == nullptr || !std::isfinite(seconds)) return;
  // A negative step counts as 0, so the clock never runs backwards.
  time_ += std::max(seconds, 0.0f);
  const AnimationClip& clip = *current_;
  // A clip without length cannot wrap: it shows its end and is done.
  const bool hasLength = std::isfinite(clip.length) && clip.length > 0;
  if (!hasLength || (clip.wrapMode == WrapMode::Once && time_ >= clip.length)) {
    Sample(clip, hasLength ? clip.length : 0);
    // Cleared only after sampling, since clip refers to the object that current_ keeps alive.
    current_ = nullptr;
    return;
  }
  Sample(clip, ClipTime(clip, time_));
}

void Animation::Sample(const AnimationClip& clip, float clipTime) {
  for (const AnimationCurve& curve : clip.curves) {
    if (curve.keys.empty()) continue;
    // The path is looked up on every sample, so a descendant that is missing is skipped and picked
    // up once it exists.
    GameObject* target = curve.path.empty() ? &gameObject() : gameObject().Find(curve.path);
    if (target != nullptr) Apply(*target, curve.property, curve.Evaluate(clipTime));
  }
}

void Animation::OnEnable() {
  // Checked first so that a component without a default clip stays quiet instead of logging Play's
  // warning.
  if (playAutomatically && FindClip("") != nullptr) Play();
}

void Animation::Update() { Advance(Time::deltaTime()); }

}  // namespace rt
