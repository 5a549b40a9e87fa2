// The sound service (registry name "SoundManager"): every sound and piece of music of the game goes
// through it. It plays one background track and one-shot effects by resource path on the App's audio,
// under the player's two switches kept in the preference store: "Lumora_BackSound" (music) and
// "Lumora_SoundEffect" (effects), both 1 (on) unless the player turned them off.
//
// While a switch is off nothing of its kind plays, and the App's audio is switched off as well, so that
// not even a sound started around the service is heard.
#pragma once

#include <cstdint>
#include <string_view>

#include "app/manager.h"
#include "runtime/core/component.h"
#include "runtime/core/math.h"

class SoundManager final : public rt::ComponentOf<SoundManager, Manager> {
 public:
  static constexpr std::string_view BACK_SOUND_KEY = "Lumora_BackSound";
  static constexpr std::string_view SOUND_EFFECT_KEY = "Lumora_SoundEffect";

  // The service start-up registered, or null before it (and after the program shut down): sounds
  // asked for then are not played.
  static SoundManager* Find();
  // Play and PlayBacksound(path, true, loop) on the service, when there is one.
  static void PlayEffect(std::string_view path, float volume = 1, bool parallel = true);
  static void PlayMusic(std::string_view path, bool loop);

  // Nothing while music is off. With `canPlay` it starts `path` (looping as `loop` says) unless that
  // track is the current one already; without, it stops and forgets the current track.
  void PlayBacksound(std::string_view path, bool canPlay, bool loop);
  // Nothing while effects are off. A `parallel` effect plays on its own; another is skipped while
  // the previous one of its kind still plays. The position is where the sound comes from (the game
  // mixes in mono: it is not used).
  void Play(std::string_view path, rt::Vec3 position, float volume, bool parallel);

  bool CanPlayBackSound() const;
  bool CanPlaySoundEffect() const;
  bool IsBackSoundPlaying() const;

  // Stores the switch, then goes on with the current track when on (if it is not playing), and
  // pauses it when off.
  void SetPlayBackSound(bool on);
  // Stores the switch; turning it off silences the effects that play.
  void SetSoundEffect(bool on);

 protected:
  // The switches as stored reach the App's audio before anything plays.
  void Awake() override;

 private:
  // A switch as stored, read from the store once a frame: a big clear plays a sound for every piece.
  struct KnownSwitch {
    int64_t frame = -1;
    bool on = true;
  };
  bool Switch(std::string_view key, KnownSwitch& known) const;
  void StoreSwitch(std::string_view key, bool on, KnownSwitch& known);

  mutable KnownSwitch backSound_;
  mutable KnownSwitch soundEffect_;
};
