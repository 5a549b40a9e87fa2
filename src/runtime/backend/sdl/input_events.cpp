/*
 * Translates one SDL event at a time: pointer, wheel and key events are fed to the input and come
 * back as None, while quit, size and background changes feed nothing and come back as the outcome.
 * Positions are first converted to output pixels with the sizes last given to SetSizes, so a
 * Resized outcome changes no scale by itself. The tracked finger is the state kept between events,
 * and while it is set mouse buttons and motion are dropped.
 */
#include "runtime/backend/sdl/input_events.h"

#include <SDL.h>

namespace rt::sdl {

std::optional<KeyCode> KeyFor(int sdlKey) {
  switch (sdlKey) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
      return KeyCode::Escape;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return KeyCode::Return;
    case SDLK_SPACE:
      return KeyCode::Space;
    default:
      break;
  }
  // SDL's letter keys are consecutive, and KeyCode's must be too: SDLK_c lies 2 after SDLK_a and
  // gives KeyCode::A + 2.
  if (sdlKey >= SDLK_a && sdlKey <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (sdlKey - SDLK_a));
  return std::nullopt;
}

// A size with a zero or negative side is ignored and the previous one stays, which keeps
// FromWindow from dividing by zero.
void InputEvents::SetSizes(Vec2 window, Vec2 output) {
  if (window.x > 0 && window.y > 0) window_ = window;
  if (output.x > 0 && output.y > 0) output_ = output;
}

// With a 480×800 window and a 960×1600 output, the mouse at (120, 200) becomes (240, 1200).
Vec2 InputEvents::FromWindow(float x, float y) const {
  const Vec2 scale{output_.x / window_.x, output_.y / window_.y};
  return {x * scale.x, output_.y - y * scale.y};
}

// SDL gives finger positions as fractions of the window, so the window size is not needed.
Vec2 InputEvents::FromFinger(float x, float y) const { return {x * output_.x, output_.y - y * output_.y}; }

InputEvents::Outcome InputEvents::Handle(const SDL_Event& event, Input& input) {
  switch (event.type) {
    case SDL_QUIT:
      return Outcome::Quit;
    case SDL_WINDOWEVENT:
      return event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ? Outcome::Resized : Outcome::None;
    case SDL_APP_WILLENTERBACKGROUND:
      return Outcome::Background;
    case SDL_APP_DIDENTERFOREGROUND:
      return Outcome::Foreground;

    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT || finger_) break;
      if (event.type == SDL_MOUSEBUTTONDOWN) {
        input.FeedPointerDown(FromWindow(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
      } else {
        input.FeedPointerUp(FromWindow(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
      }
      break;
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID || finger_) break;
      input.FeedPointerMove(FromWindow(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
      break;

    case SDL_MOUSEWHEEL: {
      if (event.wheel.which == SDL_TOUCH_MOUSEID) break;
      const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
      input.FeedScroll({flip * static_cast<float>(event.wheel.x), flip * static_cast<float>(event.wheel.y)});
      break;
    }

    case SDL_FINGERDOWN:
      if (finger_) break;
      finger_ = event.tfinger.fingerId;
      input.FeedPointerDown(FromFinger(event.tfinger.x, event.tfinger.y));
      break;
    case SDL_FINGERMOTION:
      // With no finger tracked the empty optional differs from every id, so stray motion is
      // dropped too.
      if (finger_ != event.tfinger.fingerId) break;
      input.FeedPointerMove(FromFinger(event.tfinger.x, event.tfinger.y));
      break;
    case SDL_FINGERUP:
      if (finger_ != event.tfinger.fingerId) break;
      // A finger that was already down does not take over; only a new SDL_FINGERDOWN does.
      finger_.reset();
      input.FeedPointerUp(FromFinger(event.tfinger.x, event.tfinger.y));
      break;

    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // A held key is fed as one press, without the system's auto-repeat.
      if (event.key.repeat != 0) break;
      if (const std::optional<KeyCode> key = KeyFor(event.key.keysym.sym)) {
        if (event.type == SDL_KEYDOWN) {
          input.FeedKeyDown(*key);
        } else {
          input.FeedKeyUp(*key);
        }
      }
      break;
    default:
      break;
  }
  return Outcome::None;
}

}  // namespace rt::sdl
