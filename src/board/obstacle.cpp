/*
 * Decides what hits, updates and finished moves do to an obstacle. Internal and external hits both
 * end in OnExternalCrush, which lowers life and tells EndInternalHit whether the item is to be
 * destroyed.
 */
#include "board/obstacle.h"

#include "board/board_world.h"
#include "levels/item_id.h"

namespace Tessera {

namespace {

bool CanBeHit(ITEM_ID id) {
  return id == ITEM_ID::FIVE_STONE || id == ITEM_ID::MOVE_STONE || id == ITEM_ID::VIRUS || id == ITEM_ID::TWO_STONE ||
         id == ITEM_ID::STRONG_STONE;
}

// What wears the hard stone down while it has more than one hit point.
bool IsSpecialHit(CrashType type) {
  switch (type) {
    case CrashType::STRIPE:
    case CrashType::SUDOKU:
    case CrashType::STRIPE_AND_STRIPE:
    case CrashType::STRIPE_AND_SUDOKU:
    case CrashType::SUDOKU_AND_SUDOKU:
    case CrashType::HAMMER:
      return true;
    default:
      return false;
  }
}

}  // namespace

bool Obstacle::OnInternalCrush(CrashType type, Item* crushItem) { return OnExternalCrush(type, crushItem); }

bool Obstacle::OnExternalCrush(CrashType type, Item*) {
  if (!CanBeHit(id())) return false;
  bool destroy = false;
  if (destroying || life > 0) {
    const int32_t old = life;
    // A hard stone with life 3 drops to 2 under a stripe and ignores a hit outside IsSpecialHit;
    // with life 1 it takes the other branch, where any hit destroys it.
    if (id() == ITEM_ID::STRONG_STONE && old > 1) {
      if (!IsSpecialHit(type)) return false;
      life = old - 1;
    } else {
      life = old - 1;
      destroy = old == 1;
      if (!destroy && life <= 0) return false;
    }
  } else {
    // An item that has no hit points left and is not yet being destroyed goes at this hit.
    life = 0;
    destroy = true;
  }
  // Hitting a virus switches growth off, and UpdateVirus does nothing while the flag is false.
  if (IsVirus()) BoardWorld::Get().SetVirusGrowFlag(false);
  EndInternalHit(destroy);
  return true;
}

void Obstacle::Refresh() {
  if (life >= 1 && static_cast<size_t>(life) <= itemSprites.size()) ShowSprite(itemSprites, life - 1);
}

void Obstacle::OnUpdate() {
  if (IsVirus()) UpdateVirus();
}

void Obstacle::OnMoveFinished() {
  if (IsExitPiece() && BoardWorld::Get().CheckOnTheExit(square())) Destroy();
}

}  // namespace Tessera
