// The sounds and music of the game screens, and the player's two sound switches as the pause page
// turns them. One-shot sounds may overlap: several pieces land within a few frames of one another.
#pragma once

#include <string_view>

#include "app/sound_manager.h"

namespace Bramble::UI {

inline void PlayPageSound(std::string_view path, float volume) {
  SoundManager::PlayEffect(path, volume);
}

// Starts `path` as the background track (kept when it is the current one), unless music is switched off.
inline void PlayPageMusic(std::string_view path, bool loop) {
  SoundManager::PlayMusic(path, loop);
}

// The switches of the sound service; without it (before start-up) they read as on and do nothing.
struct SoundSwitches {
  static bool CanPlaySoundEffect() {
    const SoundManager* sound = SoundManager::Find();
    return sound == nullptr || sound->CanPlaySoundEffect();
  }
  static bool CanPlayBackSound() {
    const SoundManager* sound = SoundManager::Find();
    return sound == nullptr || sound->CanPlayBackSound();
  }
  static bool IsBackSoundPlaying() {
    const SoundManager* sound = SoundManager::Find();
    return sound != nullptr && sound->IsBackSoundPlaying();
  }
  static void SetSoundEffect(bool on) {
    if (SoundManager* sound = SoundManager::Find()) sound->SetSoundEffect(on);
  }
  static void SetPlayBackSound(bool on) {
    if (SoundManager* sound = SoundManager::Find()) sound->SetPlayBackSound(on);
  }
};

}  // namespace Bramble::UI
