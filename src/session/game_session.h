// A whole game in the current rt::App: the engine's template components, a fresh hub with its
// managers on "GameManager", the UI root and its pages, the main camera over the board, the
// effects, boosters and tutorial managers, the player's progress and the "StartGame" command, and
// the program's answers to what a game asks (ProgramRequests). The desktop program, the tools and
// the end-to-end tests each make one.
//
// One session per App, made after the preference store is installed and the resource root set,
// and destroyed before its App. Its destruction drops the pages and the hub, so that another
// session (in another App) starts as a fresh process does.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "runtime/core/object.h"

namespace rt {
class Camera;
}  // namespace rt

namespace Tessera {

class ProgramRequests;

class GameSession {
 public:
  // The scene object that carries the effects, booster and tutorial managers.
  static constexpr std::string_view GAME_OBJECT = "Game";
  static constexpr std::string_view MAIN_CAMERA = "Main Camera";

  GameSession();
  ~GameSession();
  GameSession(const GameSession&) = delete;
  GameSession& operator=(const GameSession&) = delete;

  // Sends "StartGame" with the level number: a level that cannot be loaded starts nothing (logged).
  void StartLevel(int32_t level);

  // Null once the camera is gone.
  rt::Camera* mainCamera() const;
  ProgramRequests& requests() const { return *requests_; }

 private:
  void RegisterManagers();
  void BuildMainCamera();
  void BuildGameManagers();
  // The interim result of a decided game: a banner that goes on to the next level or retries.
  void ShowResult(std::string_view pageName);

  std::shared_ptr<ProgramRequests> requests_;
  rt::Ref<rt::Camera> mainCamera_;
};

}  // namespace Tessera
