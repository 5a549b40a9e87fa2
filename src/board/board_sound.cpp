/*
 * Forwards a sound path and volume to the application's audio service as a parallel effect.
 */
#include "board/board_sound.h"

#include "runtime/audio/audio.h"
#include "runtime/core/app.h"

namespace Tessera {

void PlayBoardSound(std::string_view path, float volume) {
  rt::App::Current().Get<rt::Audio>().PlayEffect(path, volume, rt::EffectMode::Parallel);
}

}  // namespace Tessera
