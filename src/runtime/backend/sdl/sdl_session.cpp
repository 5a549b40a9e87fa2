/*
 * Starts SDL's video part and SDL_ttf, and ties each successful start to an object whose
 * destructor makes the matching stop. An object is created only after its start has succeeded, so
 * the starts and stops stay balanced.
 */
#include "runtime/backend/sdl/sdl_session.h"

#include "runtime/log/debug.h"

#include <SDL.h>
#include <SDL_ttf.h>

namespace rt::sdl {

std::unique_ptr<VideoSession> VideoSession::Start() {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
    return std::unique_ptr<VideoSession>(new VideoSession(SDL_GetCurrentVideoDriver()));
  }
  const char* hint = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  const std::string requested = hint != nullptr ? hint : "";
  // The reason is added to the text after each attempt, because the next one replaces SDL's error.
  std::string failures = fmt::format("{}: {}", requested.empty() ? "default" : requested, SDL_GetError());
  // Dummy first: it draws into memory with the software renderer and loads no GPU libraries.
  for (const char* fallback : {"dummy", "offscreen"}) {
    // Over the environment's choice too: that is the one that just failed.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, fallback, SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
      Debug::LogWarningf("SDL: no display ({}); drawing without one through the {} video driver", failures,
                         fallback);
      return std::unique_ptr<VideoSession>(new VideoSession(fallback));
    }
    failures += fmt::format("; {}: {}", fallback, SDL_GetError());
  }
  // Takes back the last forced fallback, so that a later Start begins with the default choice
  // again.
  SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  Debug::LogErrorf("SDL: no video driver could start ({})", failures);
  return nullptr;
}

VideoSession::~VideoSession() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

std::unique_ptr<FontSession> FontSession::Start() {
  if (TTF_Init() != 0) {
    Debug::LogErrorf("SDL: the font library cannot start: {}", TTF_GetError());
    return nullptr;
  }
  return std::unique_ptr<FontSession>(new FontSession());
}

// SDL_ttf must outlive the fonts opened from it, so a session has to be held until they are
// closed.
FontSession::~FontSession() { TTF_Quit(); }

}  // namespace rt::sdl
