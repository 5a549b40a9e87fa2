/*
 * Forwards music and effect requests to the App's audio while the matching stored switch is on.
 * The static entry points look the service up and do nothing without it; the member calls ask
 * Switch, which reads the preference at most once a frame. The setters write the store, the
 * remembered copy and the audio in one go, so the three agree afterwards.
 */
#include "app/sound_manager.h"

#include <string>

#include "app/app_facade.h"
#include "app/manager_name.h"
#include "runtime/audio/audio.h"
#include "runtime/core/app.h"
#include "runtime/prefs/prefs_store.h"
#include "runtime/time/time.h"

namespace {

rt::Audio& AppAudio() { return rt::App::Current().Get<rt::Audio>(); }

}  // namespace

bool SoundManager::Switch(std::string_view key, KnownSwitch& known) const {
  const int64_t frame = rt::Time::frameCount();
  // A key that was never stored reads as 1, hence on; a stored value other than 1 is off. A
  // preference changed without StoreSwitch shows from the next frame.
  if (known.frame != frame) known = {frame, rt::Prefs::Get().GetInt(std::string(key), 1) == 1};
  return known.on;
}

void SoundManager::StoreSwitch(std::string_view key, bool on, KnownSwitch& known) {
  rt::Prefs::Get().SetInt(std::string(key), on ? 1 : 0);
  // Without this, a Switch call later in the same frame would still answer with the value read
  // before the change.
  known = {rt::Time::frameCount(), on};
}

SoundManager* SoundManager::Find() {
  if (rt::App::TryCurrent() == nullptr) return nullptr;
  return AppFacade::Instance().GetManager<SoundManager>(ManagerName::SoundManager);
}

void SoundManager::PlayEffect(std::string_view path, float volume, bool parallel) {
  if (SoundManager* sound = Find()) sound->Play(path, {}, volume, parallel);
}

void SoundManager::PlayMusic(std::string_view path, bool loop) {
  if (SoundManager* sound = Find()) sound->PlayBacksound(path, true, loop);
}

void SoundManager::Awake() {
  rt::Audio& audio = AppAudio();
  audio.SetMusicEnabled(CanPlayBackSound());
  audio.SetEffectsEnabled(CanPlaySoundEffect());
}

void SoundManager::PlayBacksound(std::string_view path, bool canPlay, bool loop) {
  // Tested before `canPlay`, so with music off a stop request ends here too.
  if (!CanPlayBackSound()) return;
  rt::Audio& audio = AppAudio();
  if (!canPlay) {
    audio.StopMusic();
    return;
  }
  // Asking again for the current track leaves it running; a different `loop` alone changes
  // nothing.
  if (audio.musicPath() != path) audio.PlayMusic(path, loop);
}

void SoundManager::Play(std::string_view path, rt::Vec3 /*position*/, float volume, bool parallel) {
  if (!CanPlaySoundEffect()) return;
  AppAudio().PlayEffect(path, volume, parallel ? rt::EffectMode::Parallel : rt::EffectMode::Exclusive);
}

bool SoundManager::CanPlayBackSound() const { return Switch(BACK_SOUND_KEY, backSound_); }

bool SoundManager::CanPlaySoundEffect() const { return Switch(SOUND_EFFECT_KEY, soundEffect_); }

bool SoundManager::IsBackSoundPlaying() const { return AppAudio().IsMusicPlaying(); }

void SoundManager::SetPlayBackSound(bool on) {
  StoreSwitch(BACK_SOUND_KEY, on, backSound_);
  rt::Audio& audio = AppAudio();
  audio.SetMusicEnabled(on);
  if (on && !audio.IsMusicPlaying()) audio.ResumeMusic();
}

void SoundManager::SetSoundEffect(bool on) {
  StoreSwitch(SOUND_EFFECT_KEY, on, soundEffect_);
  AppAudio().SetEffectsEnabled(on);
}
