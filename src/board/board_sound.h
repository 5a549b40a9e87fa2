// Sounds the board plays itself (a virus growing), as one-shot effects that may overlap.
#pragma once

#include <string_view>

namespace Tessera {

void PlayBoardSound(std::string_view path, float volume);

}  // namespace Tessera
