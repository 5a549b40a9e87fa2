// The board's view of the game it lies in: what squares and items ask of the world around them (a
// square by position or colour, the items of an id, the removal list, the game state, the exits).
// The match engine implements it; board tests put a small world of their own in its place, so the
// board builds and runs without the engine.
//
// The queries below the interface are answered from GetSquare and GetAllSquares alone: every call
// walks the grid afresh, so no answer can go stale.
#pragma once

#include <cstdint>
#include <vector>

#include "levels/game_enums.h"
#include "levels/item_id.h"
#include "runtime/core/object.h"
#include "runtime/time/routine.h"

namespace rt {
class GameObject;
}

namespace Tessera {

class Item;
class MatchItem;
class MiddleItem;
class Square;

class BoardWorld {
 public:
  virtual ~BoardWorld() = default;

  // The current App's world; without one, a world with no board that ignores what it is told.
  // Transient: do not store.
  static BoardWorld& Get();

  // --- Squares. Null outside the grid, for a missing cell, or without a board.
  virtual Square* GetSquare(int32_t row, int32_t col) const = 0;
  // Row-major, row 0 first.
  virtual std::vector<Square*> GetAllSquares() const = 0;
  // The parent of every item (inside the board's mask); null without a board.
  virtual rt::GameObject* itemsRoot() const = 0;
  // Colours 0 ... ColorLimit() - 1 are in play.
  virtual int32_t ColorLimit() const = 0;

  // --- The game around the board.
  virtual void SetGameState(Tessera::GameState state) = 0;
  // A timed effect sequence runs: the board waits while it is set.
  virtual void SetTweenFlag(bool on) = 0;
  virtual bool TweenFlag() const = 0;
  // The current move's cascade count (1 for the move's own lines).
  virtual int64_t CurrentCombo() const = 0;
  // Five more moves.
  virtual void Add5() = 0;
  // The square is one of the level's exit cells.
  virtual bool CheckOnTheExit(const Square* target) const = 0;
  // A hit virus stops virus growth for this turn, whatever `flag` says.
  virtual void SetVirusGrowFlag(bool flag) = 0;
  virtual bool GetVirusGrowFlag() const = 0;
  // The removal list: hits the listed squares one after another, `time` seconds apart, each with a
  // plain match hit; squares without a standing middle item are passed over without waiting. The
  // board waits (tween flag) until the last one.
  virtual void ShundXuInternalCrashItem(std::vector<Square*> squarelist, float time) = 0;

  // --- Board queries.
  Square* GetUpNeighbor(const Square* target) const;
  Square* GetBottomNeighbor(const Square* target) const;
  Square* GetLeftNeighbor(const Square* target) const;
  Square* GetRightNeighbor(const Square* target) const;
  Square* GetLUNeighbor(const Square* target) const;
  Square* GetLBNeighbor(const Square* target) const;
  Square* GetRUNeighbor(const Square* target) const;
  Square* GetRBNeighbor(const Square* target) const;
  // Per square: bottom, middle, cover, then the border items.
  std::vector<Item*> GetAllItems() const;
  // With `sort`, the squares are first ordered by Square::CompareTo.
  std::vector<MiddleItem*> GetAllMiddleItems(bool sort) const;
  // Bottom, middle and cover items of that id.
  std::vector<Item*> GetAllItemByID(ITEM_ID id, bool includeDestroying) const;
  // Middle items that are matchable pieces and not falling.
  std::vector<MatchItem*> GetAllMatchItem(bool includeDestroying) const;
  // Middle items that are not falling and whose IsSpecial() holds (ids 0, 15, 16, 17).
  std::vector<MiddleItem*> GetAllNormalMatchItem(bool includeDestroying) const;
  // Squares whose middle item is a matchable piece of that colour.
  std::vector<Square*> GetSquareByColor(int32_t color) const;

  // --- Progress guards: nothing on the board falls, switches, is being destroyed or animates.
  bool IsAllItemsFallFinish() const;
  bool IsSwitchingDone() const;
  bool IsDestroyingDone() const;
  bool IsTweeningDone() const;

 protected:
  // The removal list as a routine for the world to run: the tween flag is set until the last hit.
  rt::Routine HitInTurn(std::vector<rt::Ref<Square>> squarelist, float time);
};

// Makes `world` the current App's world until it is uninstalled (not owned; it must outlive its
// installation). A second world does not replace the first.
void InstallBoardWorld(BoardWorld& world);
// Removes `world` when it is the current one.
void UninstallBoardWorld(const BoardWorld& world);

}  // namespace Tessera
