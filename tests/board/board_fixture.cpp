/*
 * Sets up a board for a test and serves as the world its squares and items talk to.
 * BoardTest::Build removes the previous board, adds the item factory and then the world, whose
 * Awake makes the two parent objects and installs it. Only then does BoardTestWorld::Build reset
 * the factory, lay out the grid and pass the level on. Crash lists are recorded first and then
 * played out by a routine.
 */
#include "board/board_fixture.h"

#include <stdexcept>

#include "board/item_factory.h"
#include "runtime/core/app.h"
#include "runtime/core/game_object.h"
#include "runtime/core/scene.h"

namespace board_test {

void BoardTestWorld::Awake() {
  cells_ = &gameObject().AddChild("Cells");
  items_ = &gameObject().AddChild("Items");
  InstallBoardWorld(*this);
}

void BoardTestWorld::OnDestroy() { UninstallBoardWorld(*this); }

void BoardTestWorld::Build(std::shared_ptr<LevelData> level) {
  data = std::move(level);
  ItemFactory& factory = ItemFactory::Instance();
  factory.ResetData();
  grid_.Build(*data, cells_.Get(), {});
  // As the game start goes on to do: the default generator cells, then the factory's generators.
  data->NormalizeGenSquareList();
  factory.SetLevelData(data);
}

bool BoardTestWorld::CheckOnTheExit(const Square* target) const {
  // Without the null test, a null target would match an exit for which GetSquare gives null.
  if (target == nullptr || !data) return false;
  for (const OutItemData& exit : data->exitList) {
    if (GetSquare(exit.row, exit.col) == target) return true;
  }
  return false;
}

void BoardTestWorld::ShundXuInternalCrashItem(std::vector<Square*> squarelist, float time) {
  // Kept as Refs, so a test can still examine the list after some of its squares have been
  // destroyed.
  removals.push_back({{squarelist.begin(), squarelist.end()}, time});
  StartRoutine(HitInTurn({squarelist.begin(), squarelist.end()}, time));
}

BoardTestWorld& BoardTest::Build(const nlohmann::json& level) {
  std::shared_ptr<LevelData> data = FixtureLevel(level);
  // Destroyed at once, not at the end of the frame, so that the old world uninstalls itself before
  // the new one installs.
  if (BoardTestWorld* old = world_.Get()) rt::DestroyImmediate(&old->gameObject());
  // The stand-in for start-up's "Level" object: the factory, then the board's world.
  rt::GameObject& host = app.scene().CreateObject("Level");
  // The factory has to exist before the world is built, since that step fetches
  // ItemFactory::Instance().
  host.AddComponent<ItemFactory>();
  world_ = &host.AddComponent<BoardTestWorld>();
  world_->Build(std::move(data));
  return *world_;
}

BoardTestWorld& BoardTest::level() {
  if (!world_.IsValid()) throw std::runtime_error("no board built");
  return *world_;
}

}  // namespace board_test
