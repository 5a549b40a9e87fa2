// The sounds and music of the game screens, and the player's two sound switches as the pause page
// turns them. One-shot sounds may overlap: several pieces land within a few frames of one another.
#pragma once

#include <string_view>

#include "runtime/audio/audio.h"
#include "runtime/core/app.h"

namespace Bramble::UI {

inline void PlayPageSound(std::string_view path, float volume) {
  rt::App::Current().Get<rt::Audio>().PlayEffect(path, volume, rt::EffectMode::Parallel);
}

// Starts `path` as the background track, unless music is switched off.
inline void PlayPageMusic(std::string_view path, bool loop) {
  rt::App::Current().Get<rt::Audio>().PlayMusic(path, loop);
}

struct SoundSwitches {
  static bool CanPlaySoundEffect() { return rt::App::Current().Get<rt::Audio>().effectsEnabled(); }
  static bool CanPlayBackSound() { return rt::App::Current().Get<rt::Audio>().musicEnabled(); }
  static bool IsBackSoundPlaying() { return rt::App::Current().Get<rt::Audio>().IsMusicPlaying(); }
  static void SetSoundEffect(bool on) { rt::App::Current().Get<rt::Audio>().SetEffectsEnabled(on); }
  static void SetPlayBackSound(bool on) { rt::App::Current().Get<rt::Audio>().SetMusicEnabled(on); }
};

}  // namespace Bramble::UI
