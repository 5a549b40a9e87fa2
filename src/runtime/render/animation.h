// Plays named keyframed clips on its object (per-object animations of effects and items).
// The clip is advanced and sampled in the component's Update on the game clock.
#pragma once

#include "runtime/core/component.h"
#include "runtime/render/animation_clip.h"

#include <string>
#include <string_view>
#include <vector>

namespace rt {

class Animation : public ComponentOf<Animation> {
 public:
  // Clips are shared between a template and its copies.
  std::vector<AnimationClipPtr> clips;
  // The clip of Play() without a name and of playAutomatically; "" = the first clip.
  std::string defaultClip;
  // Plays the default clip whenever the object becomes active.
  bool playAutomatically = true;

  const AnimationClip* GetClip(std::string_view name) const;

  // Starts the named clip (the default one for "") from time 0 and applies its first values at once.
  // False, with a warning, when there is no such clip.
  bool Play(std::string_view name = "");
  // Stops where it is; the object keeps the values last applied.
  void Stop();
  bool isPlaying() const { return current_ != nullptr; }
  bool IsPlaying(std::string_view name) const;
  // Seconds since Play of the current clip (before wrapping).
  float time() const { return time_; }

  // Advances the current clip by `seconds` and applies its values.
  void Advance(float seconds);

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  AnimationClipPtr FindClip(std::string_view name) const;
  void Sample(const AnimationClip& clip, float clipTime);

  AnimationClipPtr current_;  // shared, so replacing `clips` while playing is safe
  float time_ = 0;
};

}  // namespace rt
