// Passages between neighbouring squares, decided by the border items that close them, and the
// questions of swapping, selecting and falling built on them.
#include "board/cover_item.h"
#include "board/middle_item.h"
#include "board/out_item.h"
#include "board/square.h"
#include "board/board_world.h"
#include "levels/item_id.h"

namespace Tessera {

namespace {

// Row 0 is at the top, so UP is -1 row. The zero default, which StepOf gives for a diagonal, means
// the same cell.
struct Step {
  int32_t rows = 0;
  int32_t cols = 0;
};

// The border a piece leaves through moving that way, and the border of the next cell it enters by.
Border LeavingBorder(Direction dir) {
  // The default stands for RIGHT; callers pass only the four straight directions and split a
  // diagonal into two of them first.
  switch (dir) {
    case Direction::UP: return Border::TOP;
    case Direction::DOWN: return Border::BOTTOM;
    case Direction::LEFT: return Border::LEFT;
    default: return Border::RIGHT;
  }
}

// This is the side opposite LeavingBorder. Both are needed because the item that closes a passage
// may be recorded on either of the two cells.
Border EnteringBorder(Direction dir) {
  switch (dir) {
    case Direction::UP: return Border::BOTTOM;
    case Direction::DOWN: return Border::TOP;
    case Direction::LEFT: return Border::RIGHT;
    default: return Border::LEFT;
  }
}

Step StepOf(Direction dir) {
  switch (dir) {
    case Direction::UP: return {-1, 0};
    case Direction::DOWN: return {1, 0};
    case Direction::LEFT: return {0, -1};
    case Direction::RIGHT: return {0, 1};
    default: return {};
  }
}

Square* Neighbour(const Square& from, Step step) {
  return BoardWorld::Get().GetSquare(from.row() + step.rows, from.col() + step.cols);
}

}  // namespace

bool Square::Locks(const Square* square, Border border) const {
  // A missing square closes nothing, so at the board's edge only this square's own border item
  // counts.
  return square != nullptr && square->OutItemCanLock(border);
}

bool Square::OutItemCanLock(Border dir) const {
  const OutItem* border = OutItems(dir);
  // A border item without canLock leaves the passage open.
  return border != nullptr && border->canLock;
}

// A diagonal step is two straight steps, vertical first (A) or horizontal first (B). It is closed
// when the vertical start is closed and so is either part of the horizontal way, or when the
// horizontal start is closed and so is the horizontal part of the vertical way.
bool Square::DiagonalOpen(Direction vertical, Direction horizontal) const {
  // For UP and LEFT from (4, 4), `nv` is (3, 4), `nh` is (4, 3) and `diagonal` is (3, 3).
  const Step v = StepOf(vertical);
  const Step h = StepOf(horizontal);
  const Square* nv = Neighbour(*this, v);
  const Square* nh = Neighbour(*this, h);
  const Square* diagonal = Neighbour(*this, {v.rows + h.rows, v.cols + h.cols});
  const Border vOut = LeavingBorder(vertical);
  const Border vIn = EnteringBorder(vertical);
  const Border hOut = LeavingBorder(horizontal);
  const Border hIn = EnteringBorder(horizontal);

  // The letter names the way and the number its step: a1 and a2 are the first and second step of
  // the vertical-first way, b1 and b2 those of the horizontal-first way. Each is closed by an item
  // on either side of the border it crosses.
  const bool a1 = Locks(this, vOut) || Locks(nv, vIn);
  const bool a2 = Locks(nv, hOut) || Locks(diagonal, hIn);
  const bool b1 = Locks(this, hOut) || Locks(nh, hIn);
  const bool b2 = Locks(nh, vOut) || Locks(diagonal, vIn);
  // Each term needs a closed first step. A lock on this square's top alone (a1) leaves UP-LEFT
  // open, as the way by the left is free; a second lock on its left border (b1) closes it.
  const bool closed = (a1 && (b1 || b2)) || (!a1 && b1 && a2);
  return !closed;
}

bool Square::CanBeCross(Direction dir) const {
  switch (dir) {
    case Direction::UP:
    case Direction::DOWN:
    case Direction::LEFT:
    case Direction::RIGHT:
      // The answer concerns borders only: it is true towards a missing neighbour too, so a caller
      // that needs a real cell has to check for one.
      return !(Locks(this, LeavingBorder(dir)) || Locks(Neighbour(*this, StepOf(dir)), EnteringBorder(dir)));
    case Direction::LEFT_UP: return DiagonalOpen(Direction::UP, Direction::LEFT);
    case Direction::LEFT_DOWN: return DiagonalOpen(Direction::DOWN, Direction::LEFT);
    case Direction::RIGHT_UP: return DiagonalOpen(Direction::UP, Direction::RIGHT);
    case Direction::RIGHT_DOWN: return DiagonalOpen(Direction::DOWN, Direction::RIGHT);
    default: return true;
  }
}

bool Square::CanBeCross(const Square* target) const {
  // Without this test a null target would equal a missing neighbour in the comparisons below and
  // could be reported as passable.
  if (target == nullptr) return false;
  const BoardWorld& level = BoardWorld::Get();
  if (target == level.GetUpNeighbor(this)) return CanBeCross(Direction::UP);
  if (target == level.GetBottomNeighbor(this)) return CanBeCross(Direction::DOWN);
  if (target == level.GetLeftNeighbor(this)) return CanBeCross(Direction::LEFT);
  if (target == level.GetRightNeighbor(this)) return CanBeCross(Direction::RIGHT);
  return false;
}

bool Square::CanSwitchWith(const Square* target) const {
  if (target == nullptr) return false;
  const Tessera::MiddleItem* mine = MiddleItem();
  const Tessera::MiddleItem* theirs = target->MiddleItem();
  // Any cover on either square prevents a swap, whether or not it has CanLock, unlike in the
  // falling questions below.
  return mine != nullptr && theirs != nullptr && mine->CanSwitch && theirs->CanSwitch && CoverItem() == nullptr &&
         target->CoverItem() == nullptr && CanBeCross(target) && target->CanBeCross(this);
}

bool Square::CanSelected() const {
  const Tessera::MiddleItem* middle = MiddleItem();
  return CoverItem() == nullptr && Interactable() && middle != nullptr && middle->CanSwitch;
}

bool Square::HaveFixedItem() const {
  const Tessera::MiddleItem* middle = MiddleItem();
  const Tessera::CoverItem* cover = CoverItem();
  // With a middle item present this is the exact opposite of HaveFallableItem, and without one
  // both are false. A new condition in one has to be mirrored in the other.
  return middle != nullptr && ((cover != nullptr && cover->CanLock) || !middle->canFall);
}

bool Square::HaveFallableItem() const {
  const Tessera::MiddleItem* middle = MiddleItem();
  const Tessera::CoverItem* cover = CoverItem();
  return middle != nullptr && middle->canFall && !(cover != nullptr && cover->CanLock);
}

bool Square::CanBeFalled() const {
  // An empty cell qualifies if any of the three passages from above is open; whether a piece is
  // waiting there, or a cover lies on this cell, is not considered.
  return MiddleItem() == nullptr &&
         (CanBeCross(Direction::UP) || CanBeCross(Direction::LEFT_UP) || CanBeCross(Direction::RIGHT_UP));
}

bool Square::HasUnDestoryItem() const {
  const Tessera::MiddleItem* middle = MiddleItem();
  return middle == nullptr || middle->id() == ITEM_ID::EXIT_ITEM_1 || middle->id() == ITEM_ID::EXIT_ITEM_2;
}

}  // namespace Tessera
