// What the loss screens say about why the level was lost.
#pragma once

#include <string_view>

#include "ui/screens/engine_link.h"

namespace Bramble::UI {

constexpr std::string_view LossCauseText(EngineLink::LossCause cause) {
  switch (cause) {
    case EngineLink::LossCause::OutOfMoves: return "Out of moves!";
    case EngineLink::LossCause::Countdown: return "A countdown ran out!";
    case EngineLink::LossCause::NoMoves: return "No moves left on the board!";
  }
  return "";
}

}  // namespace Bramble::UI
