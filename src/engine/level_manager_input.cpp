// Touches on the board: selecting a piece, swapping it with a neighbour by a second touch or by
// dragging onto it, undoing a swap without match, and the three boosters. Input is read only in
// PLAYING and not while paused; touches in other states are neither read nor queued.
#include "board/board_requests.h"
#include "board/middle_item.h"
#include "board/square.h"
#include "engine/level_manager.h"
#include "engine/level_requests.h"
#include "levels/item_enums.h"
#include "levels/item_id.h"
#include "runtime/core/game_object.h"
#include "runtime/input/box_collider_2d.h"
#include "runtime/input/input.h"
#include "runtime/input/physics_2d.h"
#include "runtime/log/debug.h"
#include "runtime/render/camera.h"

namespace Tessera {

// With no booster armed, a press selects or swaps and a held button swaps by dragging. Both parts
// can run in one frame: after a swap by press the selection is empty, so the drag part finds no
// neighbour and does nothing.
void LevelManager::HandleInput() {
  if (m_GameState != GameState::PLAYING || m_IsPause) return;
  const rt::Input& input = rt::Input::Current();
  const PropType prop = LevelRequests::Game().UsingProp();
  if (prop != PropType::NONE) {
    // An armed booster acts on the square it is pressed on: a swap's selection has no part in it.
    if (_selectSquare.Get() != nullptr) ResetSelect();
    if (!input.GetMouseButtonDown()) return;
    // A press off the board leaves the booster armed and unspent.
    if (Square* target = GetRaycastSquare(input.mousePosition())) UseProp(prop, target);
    return;
  }

  if (input.GetMouseButtonDown()) {
    Square* touched = GetRaycastSquare(input.mousePosition());
    // A press beside the board or on a square that takes no input keeps the present selection.
    if (touched == nullptr || !touched->Interactable()) return;
    Square* selected = _selectSquare.Get();
    if (selected == nullptr) {
      // The selection is stored first and taken back if the square refuses, so a refused square
      // leaves neither selection nor marker.
      _selectSquare = touched;
      if (!OnSquareSelect(touched)) ResetSelect();
    } else if (touched == selected) {
      // Touching the selection again keeps it.
    } else if (IsNeighbor(selected, touched)) {
      HandleItemSwitch(selected, touched);
      ResetSelect();
    } else {
      _selectSquare = touched;
      OnSquareSelect(touched);
    }
  }
  if (input.GetMouseButton()) {
    Square* under = GetRaycastSquare(input.mousePosition());
    Square* selected = _selectSquare.Get();
    // The selection may be null here; IsNeighbor then answers false, so dragging without a
    // selected piece has no effect.
    if (under != nullptr && under->Interactable() && IsNeighbor(selected, under)) HandleItemSwitch(selected, under);
  }
}

// In each case the conditions stand before SpendProp in a short-circuit test, so a refused target
// costs nothing and the booster stays armed. It is disarmed only after it has acted.
void LevelManager::UseProp(PropType type, Square* target) {
  GameRequests& outside = LevelRequests::Game();
  switch (type) {
    case PropType::HAMMER:
      if (target->HasUnDestoryItem() || !outside.SpendProp(PropType::HAMMER)) return;
      ResetSelect();
      target->OnInternalCrash(CrashType::HAMMER, nullptr);
      outside.SetUsingProp(PropType::NONE);
      outside.PlaySound(SOUND_CLEAR_STONE, 1, true);
      return;
    case PropType::CROSS:
      if (!outside.SpendProp(PropType::CROSS)) return;
      ResetSelect();
      BoardRequests::Get().engine().SpecialEliminate(target, EliminateType::HORIZONTAL_VERTICAL, nullptr);
      outside.SetUsingProp(PropType::NONE);
      return;
    case PropType::COLORFUL: {
      const MiddleItem* middle = target->MiddleItem();
      // Needs a middle item that reports itself as special; an empty square or a plain piece is
      // refused before anything is spent.
      if (middle == nullptr || !middle->IsSpecial() || !outside.SpendProp(PropType::COLORFUL)) return;
      ResetSelect();
      outside.PlaySound(SOUND_TOOL_SAME, 1, true);
      BoardRequests::Get().effects().PlayParticle(BaseItemData(ITEM_ID::COLORFUL_ITEM, -1, 1),
                                                  target->transform().position());
      // The pressed square is passed as the source too, whereas the cross booster passes none.
      BoardRequests::Get().engine().SpecialEliminate(target, EliminateType::SAME_COLOR, target);
      outside.SetUsingProp(PropType::NONE);
      return;
    }
    default:
      return;
  }
}

// Goes from screen point to world point to collider to Square. The result is null without a camera
// or a hit, and callers treat that as a touch off the board.
Square* LevelManager::GetRaycastSquare(rt::Vec2 position) const {
  const rt::Camera* camera = rt::Camera::main();
  if (camera == nullptr) return nullptr;
  const rt::Vec3 world = camera->ScreenToWorldPoint({position.x, position.y, 0}, rt::Input::Current().screenSize());
  const rt::BoxCollider2D* hit = rt::Physics2D::OverlapPoint(world.xy());
  return hit != nullptr ? hit->gameObject().GetComponent<Square>() : nullptr;
}

// False means that neither sound nor marker was given, and the caller has to drop the selection it
// stored.
bool LevelManager::OnSquareSelect(Square* target) {
  if (target == nullptr || !target->CanSelected()) return false;
  LevelRequests::Game().PlaySound(SOUND_SWITCH, 1, true);
  ShowSelectFrame(*target);
  return true;
}

void LevelManager::OnSquareDeSelect(Square*) {
  // A square shows nothing of its own when deselected; the marker is the manager's.
}

// One marker serves the whole board and is moved to the chosen square, so two squares can't be
// marked at once.
void LevelManager::ShowSelectFrame(const Square& target) {
  rt::GameObject* frame = selectFrame_.Get();
  if (frame == nullptr) return;
  frame->transform().SetPosition(target.transform().position());
  frame->SetActive(true);
}

// Clears the state of both input paths, the stored square and the _isSelected flag of the pointer
// handlers. It may be called with nothing selected.
void LevelManager::ResetSelect() {
  _isSelected = false;
  if (Square* selected = _selectSquare.Get()) OnSquareDeSelect(selected);
  _selectSquare.Reset();
  if (rt::GameObject* frame = selectFrame_.Get()) frame->SetActive(false);
}

Square* LevelManager::SelectedSquare() const { return _selectSquare.Get(); }

// Diagonals don't count: for (2,3) the neighbours are (1,3), (3,3), (2,2) and (2,4). Null gives
// false, so callers can pass an unresolved selection.
bool LevelManager::IsNeighbor(const Square* square1, const Square* square2) const {
  if (square1 == nullptr || square2 == nullptr) return false;
  return square2 == GetUpNeighbor(square1) || square2 == GetBottomNeighbor(square1) ||
         square2 == GetLeftNeighbor(square1) || square2 == GetRightNeighbor(square1);
}

void LevelManager::HandleItemSwitch(Square* beSelect, Square* beSwitch) {
  // Returning here keeps the selection, so a pointer entering the selected square itself doesn't
  // end it.
  if (beSelect == nullptr || beSwitch == nullptr || beSelect == beSwitch) return;
  if (IsNeighbor(beSelect, beSwitch) && beSelect->SwitchWith(beSwitch)) {
    // Gives the new move its own UPDATE pass in HandleFalling; left true, the turn would end
    // without one.
    m_IsUpdate = false;
    SetGameState(GameState::SWITCHING);
  }
  // Dropped even when the swap is refused or the squares don't touch, so the next press starts
  // afresh.
  ResetSelect();
}

// Swaps the pieces back. The per-frame step returns to PLAYING when IsSwitchingDone holds, without
// passing through FALLING or UPDATE.
void LevelManager::HandleItemReSwitch(Square* beSelect, Square* beSwitch) {
  SetGameState(GameState::RESWITCHING);
  if (beSelect != nullptr) beSelect->ReSwitchWith(beSwitch);
}

// The first press selects and the second tries a swap. This path goes by _isSelected, while
// HandleInput looks only at the stored square.
void LevelManager::OnSquareDown(Square* target, const rt::PointerEventData&) {
  if (target == nullptr) return;
  rt::Debug::Logf("On ({},{}) Down", target->row(), target->col());
  if (_isSelected) {
    HandleItemSwitch(_selectSquare.Get(), target);
    return;
  }
  _isSelected = true;
  _selectSquare = target;
  ShowSelectFrame(*target);
}

void LevelManager::OnSquareEnter(Square* target, const rt::PointerEventData&) {
  if (!_isSelected || target == nullptr) return;
  // An attempted swap clears _isSelected, so further squares entered in the same drag are ignored
  // until the next press.
  HandleItemSwitch(_selectSquare.Get(), target);
  rt::Debug::Logf("On ({},{}) Enter", target->row(), target->col());
}

}  // namespace Tessera
