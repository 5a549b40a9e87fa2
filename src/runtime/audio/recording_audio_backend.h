// The headless backend: plays nothing and records every call, for tests and the command-line tools.
// Clip lengths are made up: a default (half a second) or one set per clip.
#pragma once

#include "runtime/audio/audio_backend.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

struct PlayRecord {
  double time = 0;  // App seconds (unscaled) when the play started
  std::string path;
  float volume = 1;
  SoundKind kind = SoundKind::Effect;
  bool loop = false;  // music only
};

enum class AudioCommand { PauseMusic, ResumeMusic, StopMusic, StopEffects };

struct CommandRecord {
  double time = 0;
  AudioCommand command = AudioCommand::StopMusic;
};

class RecordingAudioBackend : public AudioBackend {
 public:
  using Clock = std::function<double()>;
  static constexpr float kDefaultClipLength = 0.5f;

  // `clock` tells the time recorded with each call (the App's unscaled seconds).
  explicit RecordingAudioBackend(Clock clock);

  const std::vector<PlayRecord>& plays() const { return plays_; }
  const std::vector<CommandRecord>& commands() const { return commands_; }
  void ClearRecords();

  // Seconds of every clip without a length of its own.
  void SetDefaultLength(float seconds) { defaultLength_ = seconds; }
  void SetLength(std::string_view path, float seconds);

  float ClipLength(const AudioClip& clip) override;
  void PlayMusic(const AudioClip& clip, bool loop) override;
  void PauseMusic() override;
  void ResumeMusic() override;
  void StopMusic() override;
  void PlayEffect(const AudioClip& clip, float volume) override;
  void StopEffects() override;

 private:
  void Record(AudioCommand command);

  Clock clock_;
  float defaultLength_ = kDefaultClipLength;
  std::map<std::string, float, std::less<>> lengths_;
  std::vector<PlayRecord> plays_;
  std::vector<CommandRecord> commands_;
};

}  // namespace rt
