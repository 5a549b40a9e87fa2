// Sound through SDL2_mixer: the background track streams from its file, effects are decoded once and
// mixed on free channels, each at its own volume. rt::Audio decides what plays (its switches and the
// exclusive voice); this only carries it out. Without a sound device SDL's dummy driver is tried; when
// nothing opens, the game keeps the silent recorder.
#pragma once

#include "runtime/audio/audio_backend.h"

#include <map>
#include <memory>
#include <string>

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace rt::sdl {

// The open sound device; it closes when the last backend using it is gone.
class MixerDevice {
 public:
  // Null, with a warning, when no sound device (not even the dummy one) opens.
  static std::shared_ptr<MixerDevice> Open();
  ~MixerDevice();
  MixerDevice(const MixerDevice&) = delete;
  MixerDevice& operator=(const MixerDevice&) = delete;

  const std::string& driver() const { return driver_; }
  // Bytes of one second of mixed sound, for the length of decoded effects.
  double bytesPerSecond() const { return bytesPerSecond_; }
  // Holds every sound while the application is in the background (Android) and lets it go on after.
  void Suspend(bool suspended);

 private:
  MixerDevice() = default;
  std::string driver_;
  double bytesPerSecond_ = 0;
};

class MixerAudioBackend : public AudioBackend {
 public:
  static constexpr int kEffectChannels = 32;

  explicit MixerAudioBackend(std::shared_ptr<MixerDevice> device);
  ~MixerAudioBackend() override;
  MixerAudioBackend(const MixerAudioBackend&) = delete;
  MixerAudioBackend& operator=(const MixerAudioBackend&) = delete;

  float ClipLength(const AudioClip& clip) override;
  void PlayMusic(const AudioClip& clip, bool loop) override;
  void PauseMusic() override;
  void ResumeMusic() override;
  void StopMusic() override;
  void PlayEffect(const AudioClip& clip, float volume) override;
  void StopEffects() override;

 private:
  // The decoded effect, or null when the file cannot be decoded (logged once).
  Mix_Chunk* Chunk(const AudioClip& clip);

  std::shared_ptr<MixerDevice> device_;
  std::map<std::string, Mix_Chunk*> chunks_;  // by file
  std::map<std::string, float> lengths_;      // by file, seconds
  Mix_Music* music_ = nullptr;
};

}  // namespace rt::sdl
