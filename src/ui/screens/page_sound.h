// One-shot sounds of the game screens (a star lighting up, a goal piece landing). They may overlap:
// several pieces land within a few frames of one another.
#pragma once

#include <string_view>

#include "runtime/audio/audio.h"
#include "runtime/core/app.h"

namespace Bramble::UI {

inline void PlayPageSound(std::string_view path, float volume) {
  rt::App::Current().Get<rt::Audio>().PlayEffect(path, volume, rt::EffectMode::Parallel);
}

}  // namespace Bramble::UI
