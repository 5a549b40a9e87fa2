// The whole program in the current rt::App, started the one way it starts: the first scene's layout,
// then Main → AppFacade::StartUp() → StartUpCommand ("DispatchMessage", "StartGame", the managers in
// registry order, "GameManager" last) → GameManager's start-up steps. `tessera`, every `tessera-cli`
// command that plays and the tests all make one.
//
// Contract:
// - One Program per App at a time, made after the preference store is installed and the resource root
//   set, and destroyed before its App.
// - The constructor builds the scene and starts up at once (the start-up ad requests are sent, the home
//   screen shows its loading bar); preloading then completes in the App's next frames (the first
//   headless frame). Ready() tells when it has.
// - With `definition.level`, the home screen's buttons and music are skipped: when preloading is
//   complete the level is started with "StartGame", as a Play would. Without it, the home screen shows.
// - With `definition.developer`, the developer keys work (GameManager, the board's debug keys, the
//   camera's test shake) and the editor's answers apply; without, none of it.
// - Destruction shuts the program down as closing the window does: the scene is cleared ("GameManager"
//   logs "~GameManager was destroyed"), the music stops, the hub, the page registry and the player's
//   in-memory state are dropped. Another Program may then start in the same App, on the same store.
#pragma once

#include <cstdint>
#include <functional>

#include "session/program_definition.h"

namespace rt {
class Camera;
}

namespace Tessera {

class ProgramRequests;

class Program {
 public:
  // `beforeStartUp` runs on the fresh hub just before Main starts up, so that a listener registered there
  // hears start-up's first messages (the first "PreloadProgress" is sent while the constructor runs).
  explicit Program(ProgramDefinition definition = {}, const std::function<void()>& beforeStartUp = {});
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  const ProgramDefinition& definition() const { return definition_; }

  // Preloading is complete: the home screen's buttons show, or the level of the definition was asked for.
  bool Ready() const;
  // Steps the current App a fixed frame at a time until Ready(); false when it is not within `maxFrames`.
  bool RunUntilReady(int maxFrames = 600);

  // Hides the home screen and sends "StartGame" with the level, as a Play would; a level that cannot be
  // loaded starts nothing (logged). Meant for after Ready().
  void StartLevel(int32_t level);

  // Null once the camera is gone.
  rt::Camera* mainCamera() const;
  // The program's answers to what a game asks.
  ProgramRequests& requests() const;

 private:
  ProgramDefinition definition_;
};

}  // namespace Tessera
