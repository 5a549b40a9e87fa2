// Engine tests on a bare board: the match engine builds the board of a level (BuildBoard) without
// starting a game, so its rules can be called one at a time.
#pragma once

#include <nlohmann/json.hpp>

#include "engine/level_manager.h"
#include "runtime/core/scene.h"
#include "support/board_fixture.h"

namespace board_test {

class EngineBoardTest : public BoardFixture {
 protected:
  // The "Level" object as start-up makes it, with the engine, the item factory and the move finder.
  EngineBoardTest() { LevelManager::CreateLevelObject(); }

  // A table's next case: the scene cleared and the "Level" object made again, as a new start-up would.
  void StartOver() {
    app.scene().Clear();
    LevelManager::CreateLevelObject();
  }

  LevelManager& Build(const nlohmann::json& level);
  LevelManager& Build(const Sketch& sketch) { return Build(ToLevelJson(sketch)); }
  LevelManager& level() { return LevelManager::Instance(); }
};

}  // namespace board_test
