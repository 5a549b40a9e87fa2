// Internal to the tween library: one pooled tween, sequence or sequence callback.
#pragma once

#include "runtime/core/math.h"
#include "runtime/core/object.h"
#include "runtime/tween/tween.h"

#include <cstdint>
#include <functional>

namespace rt::detail {

enum class TweenKind : uint8_t {
  Property,  // from → to on a property of the target
  Shake,     // random swings about the start value
  Punch,     // decaying swings about the start value
  Value,     // getter/setter or fixed from → to
  Callback,  // a sequence entry of no length whose completion is the callback
  Sequence,
};

// What a Property, Shake or Punch tween writes. The target's type follows from it.
enum class TweenProperty : uint8_t {
  None,
  Position,          // GameObject: world position
  LocalPosition,     // GameObject
  LocalScale,        // GameObject
  Rotation,          // GameObject: world degrees (x)
  LocalRotation,     // GameObject: local degrees (x)
  SpriteAlpha,       // SpriteRenderer (x)
  GraphicAlpha,      // Graphic: Image, Text (x)
  CanvasGroupAlpha,  // CanvasGroup (x)
  AnchoredPosition,  // RectTransform (x, y)
};

constexpr int32_t kNoSlot = -1;

struct TweenSlot {
  uint32_t generation = 1;
  bool alive = false;
  TweenKind kind = TweenKind::Property;
  TweenProperty property = TweenProperty::None;

  // Settings.
  float duration = 0;  // one loop, seconds
  float delay = 0;
  int loops = 1;  // negative: forever
  LoopType loopType = LoopType::Restart;
  Ease ease = Ease::OutQuad;
  bool autoKill = true;
  bool ignoreTimeScale = false;
  bool relative = false;
  bool shortestTurn = false;  // rotations "to": the end angle is moved within 180° of the start

  // State.
  bool playing = true;
  bool captured = false;  // start value read (kept across restarts)
  bool begun = false;     // stepped since it was created or rewound
  bool complete = false;
  double elapsed = 0;  // seconds past the delay, all loops
  double delayElapsed = 0;
  uint32_t version = 0;  // bumped by restarts and jumps, so a step in progress knows it was overtaken
  int loopLimit = 0;     // set by Complete() on a tween looping forever: the loop it ends with

  // What it acts on.
  Ref<Object> target;  // the object that owns the property (Property, Shake, Punch)
  Ref<Object> link;    // SetLink
  bool linked = false;

  // Values: start, from, to (floats use x). Shake/punch: amount, vibrato, shape and seed.
  Vec3 start{};
  Vec3 from{};
  Vec3 to{};
  bool fixedFrom = false;  // Value(from, to): `from` is given, not read
  Vec3 amount{};           // shake strength (x) or punch
  int vibrato = 10;
  float shape = 0;  // shake randomness (degrees) or punch elasticity
  bool fadeOut = true;
  uint32_t seed = 0;

  // Sequences: children form a doubly linked list in the order they were added.
  int32_t parent = kNoSlot;
  int32_t firstChild = kNoSlot;
  int32_t lastChild = kNoSlot;
  int32_t nextSibling = kNoSlot;
  int32_t previousSibling = kNoSlot;
  float startInParent = 0;
  float lastInsertTime = 0;  // where Join puts the next tween

  std::function<void()> onUpdate;
  std::function<void()> onComplete;
  std::function<void()> onKill;
  std::function<float()> getter;
  std::function<void(float)> setter;
};

}  // namespace rt::detail
