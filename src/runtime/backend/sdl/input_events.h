// SDL's events as the engine's input. Mouse and touch are one pointer: the left mouse button, or the
// first finger down (other fingers are ignored until it lifts; the mouse events SDL makes up from touches
// are ignored, the finger itself counts). Window rows count down, screen points up. Escape and the
// Android back key are the back key.
#pragma once

#include "runtime/core/math.h"
#include "runtime/input/input.h"

#include <cstdint>
#include <optional>

union SDL_Event;

namespace rt::sdl {

class InputEvents {
 public:
  enum class Outcome { None, Quit, Resized, Background, Foreground };

  // `window`: the size mouse events are measured in; `output`: the drawing's pixels (more on screens of
  // high density). Screen points are output pixels.
  void SetSizes(Vec2 window, Vec2 output);

  // Feeds the event to the input; the outcome tells the loop what else happened.
  Outcome Handle(const SDL_Event& event, Input& input);

 private:
  Vec2 FromWindow(float x, float y) const;
  Vec2 FromFinger(float x, float y) const;

  Vec2 window_{480, 800};
  Vec2 output_{480, 800};
  std::optional<int64_t> finger_;
};

// The engine's key for an SDL key; none for keys the game does not read.
std::optional<KeyCode> KeyFor(int sdlKey);

}  // namespace rt::sdl
