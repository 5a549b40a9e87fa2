/*
 * Passes board sounds to the sound service, leaving `parallel` at its default, true.
 */
#include "board/board_sound.h"

#include "app/sound_manager.h"

namespace Tessera {

void PlayBoardSound(std::string_view path, float volume) {
  SoundManager::PlayEffect(path, volume);
}

}  // namespace Tessera
