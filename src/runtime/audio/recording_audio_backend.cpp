/*
 * Keeps two lists, one of plays and one of the other commands, each entry stamped by the clock at
 * the moment of the call. Lengths come from a table by path, with the default as fallback.
 */
#include "runtime/audio/recording_audio_backend.h"

#include <utility>

namespace rt {

RecordingAudioBackend::RecordingAudioBackend(Clock clock) : clock_(std::move(clock)) {}

// Clears only the history; clip lengths set earlier stay in force.
void RecordingAudioBackend::ClearRecords() {
  plays_.clear();
  commands_.clear();
}

void RecordingAudioBackend::SetLength(std::string_view path, float seconds) {
  lengths_.insert_or_assign(std::string(path), seconds);
}

float RecordingAudioBackend::ClipLength(const AudioClip& clip) {
  auto it = lengths_.find(clip.path);
  return it != lengths_.end() ? it->second : defaultLength_;
}

void RecordingAudioBackend::PlayMusic(const AudioClip& clip, bool loop) {
  // Music has no volume of its own in the backend interface, so it is recorded at full volume.
  plays_.push_back({clock_(), clip.path, 1.0f, SoundKind::Music, loop});
}

void RecordingAudioBackend::PauseMusic() { Record(AudioCommand::PauseMusic); }
void RecordingAudioBackend::ResumeMusic() { Record(AudioCommand::ResumeMusic); }
void RecordingAudioBackend::StopMusic() { Record(AudioCommand::StopMusic); }

void RecordingAudioBackend::PlayEffect(const AudioClip& clip, float volume) {
  plays_.push_back({clock_(), clip.path, volume, SoundKind::Effect, false});
}

void RecordingAudioBackend::StopEffects() { Record(AudioCommand::StopEffects); }

void RecordingAudioBackend::Record(AudioCommand command) { commands_.push_back({clock_(), command}); }

}  // namespace rt
