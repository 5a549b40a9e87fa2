// What the effects change in the match engine, which they do not link against: the engine's state
// (a praise word that ends play for a moment sets NONE, the colourful lightning sets TWEENING) and
// its tween flag (the board waits while the lightning runs). The engine installs both when it is
// made; until then the changes are dropped. One set per App, so a finished run leaves nothing behind.
#pragma once

#include <functional>

#include "levels/game_enums.h"
#include "runtime/core/app.h"

namespace Tessera {

class EffectHooks : public rt::Service {
 public:
  // The current App's hooks.
  static EffectHooks& Get() { return rt::App::Current().Get<EffectHooks>(); }

  std::function<void(GameState)> setGameState;
  std::function<void(bool)> setTweenFlag;

  void SetGameState(GameState state) const {
    if (setGameState) setGameState(state);
  }
  void SetTweenFlag(bool on) const {
    if (setTweenFlag) setTweenFlag(on);
  }
};

}  // namespace Tessera
