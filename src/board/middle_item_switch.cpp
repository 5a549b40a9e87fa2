// Swapping: both pieces move at once; the second one's completion exchanges the squares' middle
// items, so the exchange (and the evaluation of the swap) happens once.
#include "board/board_requests.h"
#include "board/middle_item.h"
#include "board/square.h"
#include "runtime/tween/tweens.h"

namespace Tessera {

namespace {

// The item on `from` goes to `to` and the item on `to` to `from`.
void ExchangeMiddleItems(Square& from, Square& to) {
  MiddleItem* moving = from.MiddleItem();
  MiddleItem* other = to.MiddleItem();
  to.SetMiddleItem(moving);
  from.SetMiddleItem(other);
  if (moving != nullptr) moving->SetSquare(&to);
  if (other != nullptr) other->SetSquare(&from);
}

}  // namespace

void MiddleItem::SwitchTo(Square* target, bool callOnComplete) {
  StartSwitch(target, callOnComplete, GameState::SWITCHING, true);
}

void MiddleItem::ReSwitchTo(Square* target, bool callOnComplete) {
  StartSwitch(target, callOnComplete, GameState::RESWITCHING, false);
}

void MiddleItem::StartSwitch(Square* target, bool callOnComplete, GameState state, bool evaluate) {
  if (target == nullptr) return;
  isSwitching = true;
  SetEngineState(state);
  rt::Tween move = rt::Tweens::Move(transform(), target->transform().position(), SWITCH_TIME);
  if (!callOnComplete) {
    isSwitching = false;
    return;
  }
  rt::Ref<Square> former(square());
  rt::Ref<Square> destination(target);
  move.OnComplete([this, former, destination, evaluate] {
    Square* from = former.Get();
    Square* to = destination.Get();
    if (from != nullptr && to != nullptr) ExchangeMiddleItems(*from, *to);
    isSwitching = false;
    if (evaluate && from != nullptr && to != nullptr) BoardRequests::Get().engine().CheckSwitchType(*from, *to);
  });
}

void MiddleItem::SwitchWithSquare(Square* target) {
  Square* from = square();
  if (target == nullptr || from == nullptr) return;
  ExchangeMiddleItems(*from, *target);
}

}  // namespace Tessera
