/*
 * Sets up the surroundings an engine test needs, takes a level from its JSON to a playable board,
 * and turns cells into taps and drags. Start runs the whole way: BeginStart, FinishBoardBuild,
 * ReadyStartGame, then Settle until the state is PLAYING. A test that wants to look at an earlier
 * stage stops at BeginStart or Build. The recorders keep what the engine asks for, so tests can
 * compare it afterwards.
 */
#include "engine/engine_fixture.h"

#include <filesystem>
#include <stdexcept>

#include "app/app_facade.h"
#include "app/global_delegate.h"
#include "levels/data.h"
#include "levels/level_reader.h"
#include "runtime/core/scene.h"
#include "runtime/render/camera.h"
#include "runtime/resources/resources.h"
#include "support/source_tree.h"

namespace engine_test {

namespace fs = std::filesystem;

namespace {

using rt::testing::SourceTree;

}  // namespace

std::vector<std::string> RecordedGame::SoundPaths() const {
  std::vector<std::string> paths;
  for (const Sound& sound : sounds) paths.push_back(sound.path);
  return paths;
}

// A refused prop changes neither the stock nor the list: with one left, the first call returns
// true and the second false.
bool RecordedGame::SpendProp(PropType type) {
  int32_t& left = stock[type];
  if (left <= 0) return false;
  --left;
  spent.push_back(type);
  return true;
}

// With holdWords set, the callback is stored for the test to run later. Otherwise it runs at once
// and a null is stored in its place. The word is recorded first, so a callback already finds it in
// the list.
void RecordedGame::PopPraiseWord(std::string_view name, int32_t index, std::function<void()> callback) {
  words.push_back({std::string(name), index, holdWords ? callback : nullptr});
  if (!holdWords && callback) callback();
}

// Only records the request; nothing is eliminated here. A missing target becomes cell (-1, -1),
// and the last field is true only for a real source equal to the target, so two nulls give false.
void RecordedEliminations::SpecialEliminate(Square* target, EliminateType type, Square* source) {
  eliminations.push_back({target != nullptr ? Cell{target->row(), target->col()} : Cell{-1, -1}, type,
                          source != nullptr && source == target});
}

// Unlike SpecialEliminate, this goes on to the level manager, so swaps are still judged by its own
// rules.
void RecordedEliminations::CheckSwitchType(Square& beSelect, Square& beSwitch) {
  LevelManager::Instance().CheckSwitchType(beSelect, beSwitch);
}

EngineTest::EngineTest() {
  rt::Resources::SetRoot(SourceTree() / "resources");
  Data::Reset();
  LevelRequests::Get().Set(game);
  rt::GameObject& camera = headless.scene().CreateObject("Main Camera");
  camera.tag = "MainCamera";
  camera.transform().SetPosition({0, 0, -10});
  camera.AddComponent<rt::Camera>();
  LevelManager::CreateLevelObject();  // as start-up makes it, with the item factory
}

// The scene goes first, while the resource root and the data its objects may use are still in
// place. Both are global and would otherwise carry over into the next test.
EngineTest::~EngineTest() {
  headless.scene().Clear();
  rt::Resources::SetRoot({});
  Data::Reset();
}

LevelManager& EngineTest::Build(const nlohmann::json& drawn) {
  LevelManager& manager = BeginStart(drawn);
  manager.FinishBoardBuild();
  return manager;
}

LevelManager& EngineTest::BeginStart(const nlohmann::json& drawn) {
  nlohmann::json json = drawn;
  // A level without goals counts as won at its first check, so one that names none gets a goal too
  // large to reach in a test.
  if (!json.contains("targetList") || json["targetList"].empty()) {
    json["targetList"] = {{{"itemData", {{"id", 0}, {"color", 0}}}, {"count", 999}}};
  }
  std::shared_ptr<LevelData> level = board_test::FixtureLevel(json);
  LevelManager& manager = LevelManager::Instance();
  stateChanges_ = manager.OnGameStateChanged().Listen([this](GameState now, GameState) { states.push_back(now); });
  manager.StartGame(std::move(level));
  // The listener is already on during StartGame; clearing here leaves only the changes that come
  // after it.
  states.clear();
  return manager;
}

LevelManager& EngineTest::Start(const nlohmann::json& json) {
  LevelManager& manager = Build(json);
  manager.ReadyStartGame();
  if (!Settle()) throw std::runtime_error("the board never settled");
  return manager;
}

// False means the time ran out before the state became PLAYING; Start turns that into an
// exception.
bool EngineTest::Settle(float maxSeconds) {
  return headless.AdvanceUntil([this] { return level().GameState() == GameState::PLAYING; }, maxSeconds);
}

Square& EngineTest::At(int32_t row, int32_t col) {
  Square* square = LevelManager::Instance().GetSquare(row, col);
  if (square == nullptr) throw std::runtime_error("no square at " + std::to_string(row) + "," + std::to_string(col));
  return *square;
}

int32_t EngineTest::ColourAt(int32_t row, int32_t col) {
  const MiddleItem* middle = Middle(row, col);
  return middle != nullptr ? middle->color : -1;
}

ITEM_ID EngineTest::IdAt(int32_t row, int32_t col) {
  const MiddleItem* middle = Middle(row, col);
  return middle != nullptr ? middle->id() : kNoItemId;
}

void EngineTest::Tap(Cell cell) { headless.TapWorld(At(cell).transform().position()); }

// Two taps, with no wait for the swap to play out; the caller advances time.
void EngineTest::Swap(Cell first, Cell second) {
  Tap(first);
  Tap(second);
}

void EngineTest::Drag(Cell from, Cell to, int steps) {
  headless.DragWorld(At(from).transform().position(), At(to).transform().position(), steps);
}

std::string Names(const std::vector<GameState>& states) {
  std::string names;
  for (GameState state : states) {
    if (!names.empty()) names += " ";
    names += ToString(state);
  }
  return names;
}

}  // namespace engine_test
