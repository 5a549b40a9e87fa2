// Keyframed animation data: a clip is a set of curves, each driving one property of its object or of
// a named descendant. Values between keys are interpolated linearly; before the first key and after
// the last the end values hold.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace rt {

// Templates name them "position.x", "scale.y", "rotation", "alpha" ….
enum class AnimatedProperty {
  PositionX, PositionY, PositionZ,  // local position
  ScaleX, ScaleY, ScaleZ,           // local scale
  Rotation,                         // local rotation, degrees
  Alpha,                            // colour alpha of the object's SpriteRenderer
};

// What happens when the time passes the clip's length.
enum class WrapMode {
  Once,           // the last values are applied and the animation stops
  Loop,           // starts again from 0
  PingPong,       // runs back and forth
  ClampForever,   // holds the last values and keeps playing
};

struct Keyframe {
  float time = 0;   // seconds
  float value = 0;
};

struct AnimationCurve {
  std::string path{};  // descendant path ("pivot/item"); "" = the animated object itself
  AnimatedProperty property = AnimatedProperty::PositionX;
  std::vector<Keyframe> keys{};  // sorted by time, finite

  float Evaluate(float time) const;
};

struct AnimationClip {
  std::string name{};
  float length = 1;  // seconds
  WrapMode wrapMode = WrapMode::Once;
  std::vector<AnimationCurve> curves{};
};

using AnimationClipPtr = std::shared_ptr<const AnimationClip>;

}  // namespace rt
