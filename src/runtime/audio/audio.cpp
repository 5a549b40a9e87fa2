/*
 * Turns requests by resource path into one current track and a list of effect voices, and passes
 * the backend only what it decided to play. Whether something still sounds is worked out from
 * stored start and end times against the App's unscaled clock; the backend is asked for clip
 * lengths, not for what is playing. A play passes the master switch and the clip lookup before the
 * backend is told to start it, so a refused play starts nothing there.
 */
#include "runtime/audio/audio.h"

#include "runtime/log/debug.h"
#include "runtime/resources/resources.h"

#include <algorithm>
#include <cmath>

namespace rt {
namespace {

// NaN and out-of-range volumes from data files end up silent or full, never undefined.
float ClampVolume(float volume) { return volume > 0 ? std::min(volume, 1.0f) : 0.0f; }

const std::string kNoTrack;

}  // namespace

Audio::Audio(App& app)
    : app_(app), backend_(std::make_unique<RecordingAudioBackend>([this] { return Now(); })) {}

void Audio::SetBackend(std::unique_ptr<AudioBackend> backend) {
  RT_ASSERT(backend != nullptr, "Audio::SetBackend: no backend");
  backend_ = std::move(backend);
  track_.reset();
  voices_.clear();
}

RecordingAudioBackend* Audio::recorder() { return dynamic_cast<RecordingAudioBackend*>(backend_.get()); }

const AudioClip* Audio::Clip(std::string_view path) {
  if (auto it = clips_.find(path); it != clips_.end()) return it->second.get();
  std::optional<std::filesystem::path> file = Resources::Find(path, ResourceKind::Sound);
  if (!file) return nullptr;
  auto clip = std::make_unique<AudioClip>(AudioClip{std::string(path), std::move(*file)});
  // The map owns each clip through a pointer, so the address handed out stays valid as more clips
  // are added; voices_ relies on that. A missing path is not stored and is looked up again next
  // time.
  return clips_.emplace(std::string(path), std::move(clip)).first->second.get();
}

bool Audio::PlayMusic(std::string_view path, bool loop) {
  if (!musicEnabled_) return false;
  const AudioClip* clip = Clip(path);
  if (clip == nullptr) return false;
  track_ = Track{clip->path, loop, LengthOf(*clip), Now(), std::nullopt, false};
  backend_->PlayMusic(*clip, loop);
  return true;
}

void Audio::StopMusic() {
  if (!track_) return;
  track_.reset();
  backend_->StopMusic();
}

void Audio::PauseMusic() {
  if (!IsMusicPlaying()) return;
  // Started at 10 and paused at 13, the position is 3. Resumed at 20, the start becomes 17, so the
  // position is 3 again and the pause does not count toward the length.
  track_->pausedAt = Now() - track_->startedAt;
  backend_->PauseMusic();
}

void Audio::ResumeMusic() {
  if (!musicEnabled_ || !track_ || !track_->pausedAt) return;
  track_->startedAt = Now() - *track_->pausedAt;
  track_->pausedAt.reset();
  track_->pausedBySwitch = false;
  backend_->ResumeMusic();
}

bool Audio::IsMusicPlaying() const {
  if (!track_ || track_->pausedAt) return false;
  return track_->loop || Now() - track_->startedAt < track_->length;
}

const std::string& Audio::musicPath() const { return track_ ? track_->path : kNoTrack; }

bool Audio::PlayEffect(std::string_view path, float volume, EffectMode mode) {
  if (!effectsEnabled_) return false;
  const AudioClip* clip = Clip(path);
  if (clip == nullptr) return false;
  const double now = Now();
  // Voices have no end event; this is where the list is kept from growing with every effect
  // played.
  std::erase_if(voices_, [now](const Voice& voice) { return voice.endsAt <= now; });
  const bool exclusive = mode == EffectMode::Exclusive;
  if (exclusive && IsExclusiveEffectPlaying()) return false;
  voices_.push_back({clip, now + LengthOf(*clip), exclusive});
  backend_->PlayEffect(*clip, ClampVolume(volume));
  return true;
}

bool Audio::IsEffectPlaying(std::string_view path) const {
  const double now = Now();
  return std::any_of(voices_.begin(), voices_.end(),
                     [&](const Voice& voice) { return voice.clip->path == path && voice.endsAt > now; });
}

bool Audio::IsExclusiveEffectPlaying() const {
  const double now = Now();
  return std::any_of(voices_.begin(), voices_.end(),
                     [&](const Voice& voice) { return voice.exclusive && voice.endsAt > now; });
}

void Audio::SetMusicEnabled(bool on) {
  if (on == musicEnabled_) return;
  // A track paused by hand or already over is not marked, so switching music back on leaves it as
  // it is.
  if (!on && IsMusicPlaying()) {
    PauseMusic();
    track_->pausedBySwitch = true;
  }
  // Set before ResumeMusic, which returns early while music is off.
  musicEnabled_ = on;
  if (on && track_ && track_->pausedBySwitch) ResumeMusic();
}

void Audio::SetEffectsEnabled(bool on) {
  if (on == effectsEnabled_) return;
  effectsEnabled_ = on;
  if (!on) {
    voices_.clear();
    backend_->StopEffects();
  }
}

double Audio::Now() const { return app_.time().elapsedUnscaled(); }

double Audio::LengthOf(const AudioClip& clip) {
  const float length = backend_->ClipLength(clip);
  // With length 0 an effect or a non-looping track counts as over at once, since playing needs an
  // end later than now.
  return std::isfinite(length) && length > 0 ? length : 0.0;
}

}  // namespace rt
