// Template fields of the drawing components. Field names are the components' own member names.
#include "runtime/prefabs/engine_readers.h"
#include "runtime/render/animation.h"
#include "runtime/render/animator.h"
#include "runtime/render/camera.h"
#include "runtime/render/particle_system.h"
#include "runtime/render/sprite_mask.h"
#include "runtime/render/sprite_renderer.h"

#include <fmt/format.h>

#include <memory>

namespace rt {

namespace {

using nlohmann::json;

// A constant (a number) or a range ([min, max]).
void ReadRange(FieldReader& in, std::string_view key, FloatRange& out) {
  // The raw value is taken because its shape decides how it is parsed. A plain 3 becomes the range
  // {3, 3}.
  const json* value = in.Take(key);
  if (value == nullptr) return;
  float single = 0;
  if (value->is_number()) {
    if (FieldReader::Parse(*value, in.PathOf(key), in.errors(), single)) out = {single, single};
    return;
  }
  if (!value->is_array() || value->size() != 2) {
    in.Fail(key, "expected a number or [min, max]");
    return;
  }
  FloatRange range;
  // `&&` stops at the first bad bound, so [1] is checked only when [0] was good. Each bound has
  // its own path in the errors.
  const bool ok = FieldReader::Parse((*value)[0], in.PathOf(key) + "[0]", in.errors(), range.min) &&
                  FieldReader::Parse((*value)[1], in.PathOf(key) + "[1]", in.errors(), range.max);
  if (!ok) return;
  // Equal bounds pass, [2, 1] does not. Every rejected value leaves `out` with its default.
  if (range.max < range.min) {
    in.Fail(key, "min is above max");
    return;
  }
  out = range;
}

// Collects all fields in a local definition that starts from its defaults, then hands it to the
// system in a single SetDefinition call, so the system is never given a partly read definition. A
// malformed field keeps its default here, and the error it recorded makes ParsePrefab discard the
// tree.
void ReadParticleSystem(ParticleSystem& system, FieldReader& in) {
  ParticleSystemDefinition d;
  in.Read("duration", d.duration);
  in.Read("loop", d.loop);
  in.Read("playOnAwake", d.playOnAwake);
  ReadRange(in, "startLifetime", d.startLifetime);
  ReadRange(in, "startSpeed", d.startSpeed);
  ReadRange(in, "startSize", d.startSize);
  ReadRange(in, "startRotation", d.startRotation);
  in.Read("startColor", d.startColor);
  in.Read("endSizeFactor", d.endSizeFactor);
  in.Read("endAlpha", d.endAlpha);
  in.Read("gravity", d.gravity);
  in.Read("direction", d.direction);
  in.Read("spread", d.spread);
  in.Read("emissionRate", d.emissionRate);
  in.ReadObjects("bursts", [&d](FieldReader& burst) {
    ParticleBurst b;
    burst.Read("time", b.time);
    burst.Read("count", b.count);
    // Added whether or not its fields were good; absent ones keep the defaults of ParticleBurst.
    d.bursts.push_back(b);
  });
  in.Read("maxParticles", d.maxParticles);
  in.Read("randomize", d.randomize);
  in.Read("seed", d.seed);
  in.Read("useUnscaledTime", d.useUnscaledTime);
  in.Read("sprite", d.sprite);
  in.Read("sortingLayerName", d.sortingLayerName);
  in.Read("sortingOrder", d.sortingOrder);
  system.SetDefinition(std::move(d));
}

// Keys are [time, value] pairs with rising times.
void ReadKeys(const json& element, const std::string& path, PrefabErrors& errors, std::vector<Keyframe>& keys) {
  // Handles one element of the "keys" array. A key is appended only when it passes every check, so
  // `keys` stays ordered by time.
  if (!element.is_array() || element.size() != 2) {
    errors.Add(path, "expected [time, value]");
    return;
  }
  Keyframe key;
  if (!FieldReader::Parse(element[0], path + "[0]", errors, key.time) ||
      !FieldReader::Parse(element[1], path + "[1]", errors, key.value)) {
    return;
  }
  // Compared with the last accepted key. Equal times pass, so 0, 0.5, 0.5 is a valid sequence,
  // while a 0.3 after it is rejected; the next key is then compared with 0.5 again.
  if (!keys.empty() && key.time < keys.back().time) {
    errors.Add(path, "key times must not decrease");
    return;
  }
  keys.push_back(key);
}

// Returns a curve even when fields are missing or malformed, since the recorded errors already
// condemn the template. Carrying on lets one load report problems in both "property" and "keys".
AnimationCurve ReadCurve(FieldReader& in) {
  AnimationCurve curve;
  in.Read("path", curve.path);
  // ReadEnum says nothing about an absent field, so Require reports that case. The guard keeps it
  // to one error per problem: missing here, or a wrong name from ReadEnum.
  if (in.Require("property")) {
    in.ReadEnum("property", curve.property,
                {{"position.x", AnimatedProperty::PositionX}, {"position.y", AnimatedProperty::PositionY},
                 {"position.z", AnimatedProperty::PositionZ}, {"scale.x", AnimatedProperty::ScaleX},
                 {"scale.y", AnimatedProperty::ScaleY}, {"scale.z", AnimatedProperty::ScaleZ},
                 {"rotation", AnimatedProperty::Rotation}, {"alpha", AnimatedProperty::Alpha}});
  }
  if (in.Require("keys")) {
    in.ReadArray("keys", [&in, &curve](const json& element, const std::string& path) {
      ReadKeys(element, path, in.errors(), curve.keys);
    });
  }
  return curve;
}

// The clip is filled as a local value and then moved into a shared pointer to const, so it can no
// longer be changed through the pointer that is handed out.
AnimationClipPtr ReadClip(FieldReader& in) {
  AnimationClip clip;
  if (in.Require("name")) in.Read("name", clip.name);
  // The sign is checked only after a successful read; an absent length keeps the clip's default
  // and is not tested.
  if (in.Read("length", clip.length) && clip.length < 0) in.Fail("length", "expected a non-negative number");
  in.ReadEnum("wrapMode", clip.wrapMode,
              {{"Once", WrapMode::Once}, {"Loop", WrapMode::Loop}, {"PingPong", WrapMode::PingPong},
               {"ClampForever", WrapMode::ClampForever}});
  in.ReadObjects("curves", [&clip](FieldReader& curve) { clip.curves.push_back(ReadCurve(curve)); });
  return std::make_shared<const AnimationClip>(std::move(clip));
}

// The clips have to be read before "defaultClip", because that name is looked up among them with
// GetClip. An absent "defaultClip" skips the check.
void ReadAnimation(Animation& animation, FieldReader& in) {
  in.ReadObjects("clips", [&animation](FieldReader& clip) { animation.clips.push_back(ReadClip(clip)); });
  if (in.Read("defaultClip", animation.defaultClip) && animation.GetClip(animation.defaultClip) == nullptr) {
    in.Fail("defaultClip", fmt::format("no clip named \"{}\"", animation.defaultClip));
  }
  in.Read("playAutomatically", animation.playAutomatically);
}

// "bools": {"onfalling": false, …}: any flag names, boolean values.
void ReadAnimator(Animator& animator, FieldReader& in) {
  // Flag names are free, so no typed Read fits. Taking "bools" marks the field as a whole, and
  // since no nested reader is made, the names inside are never reported as unknown.
  const json* flags = in.Take("bools");
  if (flags == nullptr) return;
  if (!flags->is_object()) {
    in.Fail("bools", "expected an object");
    return;
  }
  for (const auto& [name, value] : flags->items()) {
    if (!value.is_boolean()) {
      // The path is joined by hand because PathOf adds only one key; a bad flag in components[1]
      // is reported at components[1].bools.onfalling. The loop then goes on, so the other flags
      // are still checked.
      in.errors().Add(in.PathOf("bools") + "." + name, "expected a boolean");
      continue;
    }
    animator.SetBool(name, value.get<bool>());
  }
}

void ReadMaskInteraction(FieldReader& in, SpriteMaskInteraction& out) {
  in.ReadEnum("maskInteraction", out,
              {{"None", SpriteMaskInteraction::None},
               {"VisibleInsideMask", SpriteMaskInteraction::VisibleInsideMask},
               {"VisibleOutsideMask", SpriteMaskInteraction::VisibleOutsideMask}});
}

}  // namespace

// The names given here are what a template writes as "type". Each reader receives a
// default-constructed component, so a field the template leaves out keeps the member's initial
// value.
void RegisterRenderComponents(ComponentRegistry& registry) {
  registry.Register<SpriteRenderer>("SpriteRenderer", [](SpriteRenderer& r, FieldReader& in) {
    in.Read("sprite", r.sprite);
    in.Read("sortingOrder", r.sortingOrder);
    in.Read("sortingLayerName", r.sortingLayerName);
    in.Read("color", r.color);
    in.Read("flipX", r.flipX);
    in.Read("flipY", r.flipY);
    ReadMaskInteraction(in, r.maskInteraction);
  });
  registry.Register<SpriteMask>("SpriteMask", [](SpriteMask& m, FieldReader& in) {
    in.Read("sprite", m.sprite);
    in.Read("alphaCutoff", m.alphaCutoff);
    in.Read("isCustomRangeActive", m.isCustomRangeActive);
    in.Read("sortingLayerName", m.sortingLayerName);
    in.Read("backSortingOrder", m.backSortingOrder);
    in.Read("frontSortingOrder", m.frontSortingOrder);
  });
  registry.Register<Camera>("Camera", [](Camera& c, FieldReader& in) {
    in.Read("orthographicSize", c.orthographicSize);
    in.Read("depth", c.depth);
    in.Read("cullingMask", c.cullingMask);
    in.Read("backgroundColor", c.backgroundColor);
    in.Read("viewport", c.viewport);
  });
  // The component type must be spelled out, since it cannot be deduced from a plain function
  // passed where a std::function is expected.
  registry.Register<ParticleSystem>("ParticleSystem", ReadParticleSystem);
  registry.Register<Animation>("Animation", ReadAnimation);
  registry.Register<Animator>("Animator", ReadAnimator);
}

}  // namespace rt
