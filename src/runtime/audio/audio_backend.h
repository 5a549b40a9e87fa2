// What plays the sound: the window's sound device, or the headless recorder. rt::Audio decides what plays
// and for how long; a backend only carries it out, so both kinds of run make the same decisions.
#pragma once

#include "runtime/audio/audio_clip.h"

namespace rt {

enum class SoundKind { Music, Effect };

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;

  // Seconds the clip lasts when played once. Effects and non-looping music are timed by it.
  virtual float ClipLength(const AudioClip& clip) = 0;

  // Starts the background track from its beginning, replacing the current one.
  virtual void PlayMusic(const AudioClip& clip, bool loop) = 0;
  virtual void PauseMusic() = 0;
  virtual void ResumeMusic() = 0;
  // Stops the track and lets go of its data.
  virtual void StopMusic() = 0;

  // Plays an effect once at a volume in 0–1, alongside whatever is playing.
  virtual void PlayEffect(const AudioClip& clip, float volume) = 0;
  // Silences every effect still playing.
  virtual void StopEffects() = 0;
};

}  // namespace rt
