// The match engine: one game of one level. It lives on the "Level" object, made once from
// "Prefabs/Level", and holds the board's square grid, the game's counters and the engine state.
//
// Built so far: the instance, the board build (squares and their items, with random colours that
// make no line), the board queries, the state property with its change event, the counters, the
// progress guards the state machine polls, the sequential crash and the exit and virus rules the
// items ask about. The state machine's per-frame step, the entry effects of the states, input,
// match detection, the special eliminations, falling, the topology set-up and the end of the game
// are further operations of this class still to come.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "app/event_slot.h"
#include "engine/game_data.h"
#include "levels/game_enums.h"
#include "levels/level_data.h"
#include "runtime/core/component.h"
#include "runtime/core/game_object.h"
#include "runtime/core/math.h"
#include "runtime/core/object.h"
#include "runtime/time/routine.h"

namespace Tessera {

class Item;
class MatchItem;
class MiddleItem;
class Square;

// (current state, previous state).
using GameStateEvent = MulticastEvent<Tessera::GameState, Tessera::GameState>;

class LevelManager : public rt::ComponentOf<LevelManager> {
 public:
  static constexpr std::string_view LEVEL_TEMPLATE = "Prefabs/Level";
  static constexpr std::string_view LEVEL_OBJECT = "Level";
  static constexpr std::string_view SQUARE_TEMPLATE = "Prefabs/Square";

  // The engine of the current scene, made on first use: the component of the "Level" object
  // (created from "Prefabs/Level" when missing; a component is added when it has none).
  static LevelManager& Instance();
  // The "Level" scene object, created from "Prefabs/Level" when there is none (an empty object
  // when the template cannot be loaded).
  static rt::GameObject& FindOrCreateLevelObject();

  LevelManager() = default;
  // A copy (of the template) starts without a game.
  LevelManager(const LevelManager& other) : ComponentOf(other) {}

  std::shared_ptr<LevelData> data;      // the level being played
  std::unique_ptr<GameData> gameData;   // the counters of the current game
  bool m_IsPause = false;
  bool m_TweenFlag = false;  // a timed effect sequence runs: the board waits
  bool VirusCanGrow = true;

  // --- State.
  Tessera::GameState GameState() const { return m_GameState; }
  Tessera::GameState PreGameState() const { return m_PreGameState; }
  // A change to another state records the previous one and raises OnGameStateChanged.
  void SetGameState(Tessera::GameState state);
  GameStateEvent& OnGameStateChanged() { return m_OnGameStateChanged; }

  // --- Counters.
  // The factory's colours, the pause and tween flags, and new counters for `data`.
  void InitGameData();
  // Five more moves; "UPDATE_MOVES" tells the HUD.
  void Add5();

  // --- The board.
  // Makes the board of `level`: its squares under the cells root (row by row, each row from the
  // left), each cell's bottom, middle and cover items, then the border items, and hands the level
  // to the item factory. Plain pieces of random colour get a colour that completes no line with
  // the pieces built before them where one exists. The previous board must have been removed.
  void BuildBoard(std::shared_ptr<LevelData> level);
  int32_t maxRows() const { return rows_; }
  int32_t maxCols() const { return cols_; }
  // The parent of every item (inside the board's mask) and of every square.
  rt::GameObject* itemsRoot() const { return itemsRoot_.Get(); }
  rt::GameObject* cellsRoot() const { return cellsRoot_.Get(); }

  // --- Board queries; each reads the grid afresh.
  // Null outside the grid, for a missing cell, or without a board.
  Square* GetSquare(int32_t row, int32_t col) const;
  Square* GetUpNeighbor(const Square* target) const;
  Square* GetBottomNeighbor(const Square* target) const;
  Square* GetLeftNeighbor(const Square* target) const;
  Square* GetRightNeighbor(const Square* target) const;
  Square* GetLUNeighbor(const Square* target) const;
  Square* GetLBNeighbor(const Square* target) const;
  Square* GetRUNeighbor(const Square* target) const;
  Square* GetRBNeighbor(const Square* target) const;
  // Row-major, row 0 first.
  std::vector<Square*> GetAllSquares() const;
  // Per square: bottom, middle, cover, then the border items.
  std::vector<Item*> GetAllItems() const;
  // With `sort`, the squares are first ordered by Square::CompareTo.
  std::vector<MiddleItem*> GetAllMiddleItems(bool sort) const;
  // Bottom, middle and cover items of that id.
  std::vector<Item*> GetAllItemByID(int32_t id, bool includeDestroying) const;
  // Middle items that are matchable pieces and not falling.
  std::vector<MatchItem*> GetAllMatchItem(bool includeDestroying) const;
  // Middle items that are not falling and whose IsSpecial() holds (ids 0, 15, 16, 17).
  std::vector<MiddleItem*> GetAllNormalMatchItem(bool includeDestroying) const;
  // Squares whose middle item is a matchable piece of that colour.
  std::vector<Square*> GetSquareByColor(int32_t color) const;

  // --- Progress guards.
  bool IsAllItemsFallFinish() const;
  bool IsSwitchingDone() const;
  bool IsDestroyingDone() const;
  bool IsTweeningDone() const;

  // --- Rules the items ask about.
  // The square is one of the level's exit cells.
  bool CheckOnTheExit(const Square* target) const;
  // A hit virus stops virus growth for this turn, whatever `flag` says.
  void SetVirusGrowFlag(bool flag);
  bool GetVirusGrowFlag() const { return VirusCanGrow; }
  void ReSetGameFlag() { VirusCanGrow = true; }
  // Hits the listed squares one after another, `time` seconds apart, each with a plain match
  // hit; squares without a standing middle item are passed over without waiting. The board waits
  // (tween flag) until the last one.
  void ShundXuInternalCrashItem(std::vector<Square*> squarelist, float time);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void BuildCell(int32_t row, int32_t col, const rt::GameObject* squareTemplate, rt::Vec3 origin);
  void PlaceMiddleItem(Square& square, const std::shared_ptr<BaseItemData>& record);
  rt::Routine OnShunXuInternalCrashItem(std::vector<rt::Ref<Square>> squarelist, float time);

  Tessera::GameState m_GameState = Tessera::GameState::NONE;
  Tessera::GameState m_PreGameState = Tessera::GameState::NONE;
  GameStateEvent m_OnGameStateChanged;
  std::vector<rt::Ref<Square>> _squareArray;  // row-major
  int32_t rows_ = 0;
  int32_t cols_ = 0;
  rt::Ref<rt::GameObject> objsRoot_;
  rt::Ref<rt::GameObject> startPos_;
  rt::Ref<rt::GameObject> cellsRoot_;
  rt::Ref<rt::GameObject> itemsRoot_;
};

}  // namespace Tessera
