#include "engine/engine_board_fixture.h"

#include <memory>

#include "board/item_factory.h"

namespace board_test {

LevelManager& EngineBoardTest::Build(const nlohmann::json& level) {
  std::shared_ptr<LevelData> data = FixtureLevel(level);
  LevelManager& manager = LevelManager::Instance();
  manager.BuildBoard(data);
  // As the game start goes on to do: the default generator cells, then the factory's generators.
  manager.data->NormalizeGenSquareList();
  ItemFactory::Instance().Initialized();
  return manager;
}

}  // namespace board_test
