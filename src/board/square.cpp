// The square's layers, placement and the actions it starts on its items.
#include "board/square.h"

#include "app/world_owned.h"
#include "board/bottom_item.h"
#include "board/cover_item.h"
#include "board/fall_info.h"
#include "board/middle_item.h"
#include "board/out_item.h"
#include "runtime/core/game_object.h"
#include "runtime/core/scene.h"
#include "runtime/log/debug.h"
#include "runtime/render/sprite_renderer.h"

namespace Tessera {

namespace {

// Puts the item on a layer of the square in place of whatever lay there (the old item's object goes
// at once), at the square's centre moved by `offset`.
template <typename T>
void PlaceOnLayer(rt::Ref<T>& layer, T& item, Square& square, rt::Vec3 offset = {}) {
  // Adding the item that already lies on the layer is allowed: the comparison with `old` keeps it
  // from destroying itself, and it is only repositioned and refreshed.
  if (T* old = layer.Get(); old != nullptr && old != &item) rt::DestroyImmediate(&old->gameObject());
  layer = &item;
  item.SetSquare(&square);
  // The item takes the square's world position as it is now, so a square has to be placed with
  // SetPosition before items are added to it.
  item.transform().SetPosition(square.transform().position() + offset);
  item.Refresh();
}

}  // namespace

// The tag struct named in the call keeps this event apart from the external one. Both have the
// type SquareEvent, so with one tag for both, internal and external hits would reach the same
// listeners.
SquareEvent& Square::OnSquareInterCrash() { return OwnedByWorld<struct SquareInterCrash, SquareEvent>(); }

SquareEvent& Square::OnSquareExterCrash() { return OwnedByWorld<struct SquareExterCrash, SquareEvent>(); }

void Square::Awake() {
  squareRender_ = gameObject().GetComponent<rt::SpriteRenderer>();
  // ResetOrder writes this value back, so it has to be taken before the first SetOrder changes the
  // renderer.
  if (const rt::SpriteRenderer* render = squareRender()) originalOrder = render->sortingOrder;
}

Tessera::CoverItem* Square::CoverItem() const { return _coverItem.Get(); }
Tessera::MiddleItem* Square::MiddleItem() const { return _middleItem.Get(); }
Tessera::BottomItem* Square::BottomItem() const { return _bottomItem.Get(); }
void Square::SetCoverItem(Tessera::CoverItem* item) { _coverItem = item; }
void Square::SetMiddleItem(Tessera::MiddleItem* item) { _middleItem = item; }
void Square::SetBottomItem(Tessera::BottomItem* item) { _bottomItem = item; }
rt::SpriteRenderer* Square::squareRender() const { return squareRender_.Get(); }

OutItem* Square::OutItems(Border border) const {
  // A negative border value becomes a huge index through the cast to size_t, so the single upper
  // bound check turns it into null as well.
  const auto index = static_cast<size_t>(ToInt(border));
  return index < _outItems.size() ? _outItems[index].Get() : nullptr;
}

void Square::SetPosition(int32_t row, int32_t col, rt::Vec3 StarPos) {
  row_ = row;
  col_ = col;
  // Rows grow downwards while y grows upwards, hence the minus. With CELL_PITCH 0.512 and StarPos
  // (0, 0), row 2 and column 3 give x = 1.536 and y = -1.024. The position is local to the parent,
  // and StarPos.z is not used.
  transform().SetLocalPosition(
      {StarPos.x + static_cast<float>(col) * CELL_PITCH, StarPos.y - static_cast<float>(row) * CELL_PITCH, 0});
  // This comes after row_ and col_ are stored, because the checkerboard choice reads them.
  OnInitialize();
}

void Square::OnInitialize() {
  // The background alternates with the parity of row + column: cell (2, 3) has the odd sum 5 and
  // takes sprites[1], cell (2, 2) takes sprites[0]. With fewer than two sprites the renderer keeps
  // the picture it has.
  if (rt::SpriteRenderer* render = squareRender(); render != nullptr && sprites.size() >= 2) {
    render->sprite = sprites[(row_ + col_) % 2 != 0 ? 1 : 0];
  }
  transform().SetLocalScale({SCALE_FACTOR, SCALE_FACTOR, 0});
}

rt::Vec3 Square::GetUpPos() const { return transform().position() + rt::Vec3{0, CELL_PITCH, 0}; }
rt::Vec3 Square::GetBottomPos() const { return transform().position() - rt::Vec3{0, CELL_PITCH, 0}; }
rt::Vec3 Square::GetLeftPos() const { return transform().position() - rt::Vec3{CELL_PITCH, 0, 0}; }
rt::Vec3 Square::GetRightPos() const { return transform().position() + rt::Vec3{CELL_PITCH, 0, 0}; }

// A false result leaves the item untouched: it is neither attached to the square nor destroyed, so
// it stays with the caller.
bool Square::AddItem(Item* item) {
  if (item == nullptr) return false;
  if (auto* bottom = dynamic_cast<Tessera::BottomItem*>(item)) return AddBottomItem(bottom);
  if (auto* middle = dynamic_cast<Tessera::MiddleItem*>(item)) return AddMiddleItem(middle);
  if (auto* cover = dynamic_cast<Tessera::CoverItem*>(item)) return AddCoverItem(cover);
  if (auto* border = dynamic_cast<OutItem*>(item)) return AddOutItem(border);
  return false;
}

bool Square::AddBottomItem(Tessera::BottomItem* item) {
  if (item == nullptr) return false;
  PlaceOnLayer(_bottomItem, *item, *this);
  return true;
}

bool Square::AddMiddleItem(Tessera::MiddleItem* item) {
  if (item == nullptr) return false;
  PlaceOnLayer(_middleItem, *item, *this);
  return true;
}

bool Square::AddCoverItem(Tessera::CoverItem* item) {
  if (item == nullptr) return false;
  PlaceOnLayer(_coverItem, *item, *this);
  return true;
}

bool Square::AddOutItem(OutItem* item) {
  if (item == nullptr) return false;
  // The border is resolved before anything is placed, so an item that names none is logged and
  // leaves the four slots as they were.
  const std::optional<Border> border = item->border();
  if (!border) {
    rt::Debug::LogErrorf("Square: border item {} on ({}, {}) names no border ({})", item->id(), row_, col_,
                         item->outData ? item->outData->direction : -1);
    return false;
  }
  // The entries follow the border's number, above, below, left, right, which also picks the slot
  // in _outItems. Border 2 therefore sits at x - 0.26, close to the cell's edge at half the pitch
  // (0.256). A change to the order of Border has to be made here too.
  const rt::Vec3 offsets[] = {{0, BORDER_OFFSET, 0}, {0, -BORDER_OFFSET, 0}, {-BORDER_OFFSET, 0, 0}, {BORDER_OFFSET, 0, 0}};
  const auto index = static_cast<size_t>(ToInt(*border));
  PlaceOnLayer(_outItems[index], *item, *this, offsets[index]);
  return true;
}

void Square::OnUpdate() {
  // Each layer is looked up only when its turn comes, so an item that an earlier update took off
  // its layer is not updated. Border items take no part.
  if (Tessera::BottomItem* bottom = BottomItem()) bottom->OnUpdate();
  if (Tessera::CoverItem* cover = CoverItem()) cover->OnUpdate();
  if (Tessera::MiddleItem* middle = MiddleItem()) middle->OnUpdate();
}

bool Square::SwitchWith(Square* target) {
  if (!CanSwitchWith(target)) return false;
  // CanSwitchWith has already established that both squares hold a middle item, so neither pointer
  // is tested again.
  MiddleItem()->SwitchTo(target, false);
  target->MiddleItem()->SwitchTo(this, true);
  return true;
}

void Square::ReSwitchWith(Square* target) {
  if (target == nullptr) return;
  // Both pieces are read before either moves, so a layer change made by the first ReSwitchTo
  // cannot alter which item the second call moves. If one piece is gone, the other still goes
  // back.
  Tessera::MiddleItem* mine = MiddleItem();
  Tessera::MiddleItem* theirs = target->MiddleItem();
  if (mine != nullptr) mine->ReSwitchTo(target, false);
  if (theirs != nullptr) theirs->ReSwitchTo(this, true);
}

bool Square::FallTo(Square* target, const FallInfo& info) {
  Tessera::MiddleItem* middle = MiddleItem();
  // When the item refuses the fall, this method leaves the layer alone. After a successful one it
  // clears the layer only if that still holds the same item, so another piece that has arrived
  // meanwhile is kept.
  if (middle == nullptr || target == nullptr || !middle->FallTo(target, info)) return false;
  // The item has already moved its layer reference; a square never keeps a fallen item.
  if (MiddleItem() == middle) SetMiddleItem(nullptr);
  return true;
}

void Square::PlayItemAnimation(std::string_view name) {
  for (Item* item : {static_cast<Item*>(BottomItem()), static_cast<Item*>(MiddleItem()), static_cast<Item*>(CoverItem())}) {
    if (item == nullptr) continue;
    rt::Ref<Item> handle(item);
    // The callback captures a Ref instead of the raw pointer, because the item may be destroyed
    // while its animation plays; Get then gives null and OnMoveFinished is skipped.
    item->PlayAnimation(name, [handle] {
      if (Item* moved = handle.Get()) moved->OnMoveFinished();
    });
  }
}

void Square::SetItemPostion(rt::Vec3 postion) {
  // Only the items' transforms move: they stay on this square's layers, and the background and
  // border items keep their places.
  for (Item* item : {static_cast<Item*>(BottomItem()), static_cast<Item*>(MiddleItem()), static_cast<Item*>(CoverItem())}) {
    if (item != nullptr) item->transform().SetPosition(postion);
  }
}

void Square::SetOrder(int32_t order) {
  // The background's order is raised relative to its present value, so calls add up: from 2,
  // SetOrder(10) twice gives 22, and one ResetOrder brings it back to 2.
  if (rt::SpriteRenderer* render = squareRender()) render->sortingOrder += order;
  for (Item* item : {static_cast<Item*>(MiddleItem()), static_cast<Item*>(BottomItem()), static_cast<Item*>(CoverItem())}) {
    if (item != nullptr) item->SetOrder(order);
  }
  for (const rt::Ref<OutItem>& border : _outItems) {
    if (OutItem* item = border.Get()) item->SetOrder(order);
  }
}

void Square::ResetOrder() {
  if (rt::SpriteRenderer* render = squareRender()) render->sortingOrder = originalOrder;
  for (Item* item : {static_cast<Item*>(MiddleItem()), static_cast<Item*>(BottomItem()), static_cast<Item*>(CoverItem())}) {
    if (item != nullptr) item->ResetOrder();
  }
  for (const rt::Ref<OutItem>& border : _outItems) {
    if (OutItem* item = border.Get()) item->ResetOrder();
  }
}

int32_t Square::CompareTo(const Square& other) const {
  // The result is never 0; equal coordinates give 1. Putting squares with -1 first yields the
  // greatest column first and, within it, the greatest row: (5, 3), then (2, 3), then (9, 1).
  if (col_ != other.col_) return col_ > other.col_ ? -1 : 1;
  return row_ > other.row_ ? -1 : 1;
}

}  // namespace Tessera
