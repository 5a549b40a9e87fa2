// Sound: one background track and one-shot effects, by resource path. This layer decides what plays,
// timed by clip lengths and the App's unscaled clock (sound does not slow down with the game); the backend
// carries it out. Headless, the backend records every play (recording_audio_backend.h).
#pragma once

#include "runtime/audio/audio_backend.h"
#include "runtime/audio/audio_clip.h"
#include "runtime/audio/recording_audio_backend.h"
#include "runtime/core/app.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

enum class EffectMode {
  Parallel,   // plays on its own, whatever else is playing
  Exclusive,  // exclusive effects share one voice: skipped while the previous one still plays
};

class Audio : public Service {
 public:
  explicit Audio(App& app);

  // The device's backend replaces the recorder (a window's run); plays in progress are forgotten.
  void SetBackend(std::unique_ptr<AudioBackend> backend);
  AudioBackend& backend() { return *backend_; }
  // The recorder when it is the backend in use, else null.
  RecordingAudioBackend* recorder();

  // The clip at a resource path, found once and kept. Null when there is none (logged once per path).
  const AudioClip* Clip(std::string_view path);

  // Starts `path` as the background track from its beginning, replacing the current one. False, and
  // nothing changes, while music is switched off or when the clip is missing.
  bool PlayMusic(std::string_view path, bool loop);
  // Stops and forgets the current track.
  void StopMusic();
  // Pause keeps the track and its position; Resume goes on from there (not while music is off).
  void PauseMusic();
  void ResumeMusic();
  // A track is current, not paused, and (unless it loops) not past its end.
  bool IsMusicPlaying() const;
  // The current track's path, "" when there is none.
  const std::string& musicPath() const;

  // Plays an effect once at `volume` (clamped to 0–1). False when effects are off, the clip is missing,
  // or an exclusive effect is skipped.
  bool PlayEffect(std::string_view path, float volume, EffectMode mode);
  // Some play of this clip is still sounding.
  bool IsEffectPlaying(std::string_view path) const;
  // The shared voice of exclusive effects is busy.
  bool IsExclusiveEffectPlaying() const;

  // Master switches. Music off pauses the track and music on resumes what the switch paused; effects
  // off silences the effects playing. While off, nothing of that kind plays.
  void SetMusicEnabled(bool on);
  bool musicEnabled() const { return musicEnabled_; }
  void SetEffectsEnabled(bool on);
  bool effectsEnabled() const { return effectsEnabled_; }

 private:
  struct Track {
    std::string path;
    bool loop = false;
    double length = 0;
    double startedAt = 0;               // when position 0 was (moved on by pauses)
    std::optional<double> pausedAt;     // the position while paused
    bool pausedBySwitch = false;
  };
  struct Voice {
    const AudioClip* clip = nullptr;  // clips stay for the Audio's life
    double endsAt = 0;
    bool exclusive = false;
  };

  double Now() const;
  // The clip's length from the backend, made safe for timing (finite, not negative).
  double LengthOf(const AudioClip& clip);

  App& app_;
  std::unique_ptr<AudioBackend> backend_;
  std::map<std::string, std::unique_ptr<AudioClip>, std::less<>> clips_;
  std::optional<Track> track_;
  std::vector<Voice> voices_;  // effects started; ended ones are ignored and dropped on the next play
  bool musicEnabled_ = true;
  bool effectsEnabled_ = true;
};

}  // namespace rt
