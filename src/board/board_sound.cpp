#include "board/board_sound.h"

#include "app/sound_manager.h"

namespace Tessera {

void PlayBoardSound(std::string_view path, float volume) {
  if (SoundManager* sound = SoundManager::Find()) sound->Play(path, {}, volume, true);
}

}  // namespace Tessera
