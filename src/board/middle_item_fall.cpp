// Falling: the fall calculation hands a piece from square to square at once (FallTo), and the
// piece then plays the whole path as one timeline (FallAtPath).
#include <algorithm>

#include "board/item_ghost.h"
#include "board/middle_item.h"
#include "board/square.h"
#include "runtime/core/game_object.h"
#include "runtime/core/scene.h"
#include "runtime/render/animator.h"
#include "runtime/tween/tweens.h"

namespace Tessera {

namespace {

constexpr std::string_view FALLING_FLAG = "onfalling";

// A copy of the piece that sinks one cell into the gate entrance after `delay` and is then gone.
void SinkGhost(const MiddleItem& item, float delay) {
  rt::GameObject& ghost = MakeItemGhost(item);
  rt::Ref<rt::GameObject> handle(ghost);
  const rt::Vec3 below = ghost.transform().position() - rt::Vec3{0, Square::CELL_PITCH, 0};
  rt::Tweens::Move(ghost.transform(), below, MiddleItem::FALL_STEP_TIME)
      .SetDelay(delay)
      .SetEase(rt::Ease::Linear)
      .OnComplete([handle] { rt::Destroy(handle.Get()); });
}

}  // namespace

// Only the board's bookkeeping changes here; the piece stays where it is drawn until FallAtPath.
// While busy is set, further calls return false.
bool MiddleItem::FallTo(Square* target, const FallInfo& info) {
  if (target == nullptr || busy) return false;
  busy = true;
  // The old square is cleared only if it still holds this piece, since another one may already
  // have been handed to it.
  if (Square* from = square(); from != nullptr && from->MiddleItem() == this) from->SetMiddleItem(nullptr);
  SetSquare(target);
  target->SetMiddleItem(this);
  _fallPath.push_back(info);
  return true;
}

void MiddleItem::AddPath(Square* next, int32_t step) { _fallPath.emplace_back(step, next, false); }

// Steps are inserted at absolute times, so a gap between step numbers becomes a pause: steps 0, 1
// and 3 start at 0, 0.115 and 0.345 s.
void MiddleItem::FallAtPath() {
  if (_fallPath.empty()) return;
  rt::Transform& self = transform();
  rt::Sequence timeline = rt::Tweens::NewSequence();
  for (size_t i = 0; i < _fallPath.size(); ++i) {
    const FallInfo& entry = _fallPath[i];
    Square* target = entry.Target();
    if (target == nullptr) continue;
    const float at = FALL_STEP_TIME * static_cast<float>(entry.Step());
    const rt::Vec3 end = target->transform().position();
    if (entry.IsDoor()) {
      // Through a gate the piece enters its target from one cell above, wherever it was before.
      const rt::Vec3 start = target->GetUpPos();
      // A first step through a gate has no earlier step to prepare it, so the ghost is made now.
      // It must be copied before the piece jumps, because it takes the piece's present place.
      if (i == 0) {
        rt::GameObject& ghost = MakeItemGhost(*this);
        rt::Ref<rt::GameObject> handle(ghost);
        const rt::Vec3 below = ghost.transform().position() - rt::Vec3{0, Square::CELL_PITCH, 0};
        timeline.Insert(at, rt::Tweens::Move(ghost.transform(), below, FALL_STEP_TIME).SetEase(rt::Ease::Linear))
            .InsertCallback(at + FALL_STEP_TIME, [handle] { rt::Destroy(handle.Get()); });
        self.SetPosition(start);
      }
      // The start is given explicitly, so the move does not depend on where the piece stands when
      // it begins.
      timeline.Insert(at, rt::Tweens::Value(0, 1, FALL_STEP_TIME, [&self, start, end](float t) {
                            self.SetPosition(rt::Lerp(start, end, t));
                          }).SetEase(rt::Ease::Linear).SetLink(*this));
    } else {
      timeline.Insert(at, rt::Tweens::Move(self, end, FALL_STEP_TIME).SetEase(rt::Ease::Linear));
    }
    // Looks one step ahead: on arrival at the entrance the piece leaves a ghost and jumps above
    // the exit. The ghost waits until the gate step begins. Arriving at 0.23 s with next step 4,
    // starting at 0.46 s, it waits 0.23 s; with next step 2 it sinks at once.
    if (i + 1 < _fallPath.size() && _fallPath[i + 1].IsDoor() && _fallPath[i + 1].Target() != nullptr) {
      const FallInfo& next = _fallPath[i + 1];
      const float arrival = at + FALL_STEP_TIME;
      const float nextStart = FALL_STEP_TIME * static_cast<float>(next.Step());
      // Held as a reference that is looked up again on arrival, when the jump is skipped if the
      // square is gone.
      rt::Ref<Square> nextTarget(next.Target());
      timeline.InsertCallback(arrival, [this, nextTarget, wait = std::max(0.0f, nextStart - arrival)] {
        SinkGhost(*this, wait);
        if (Square* jumpTo = nextTarget.Get()) transform().SetPosition(jumpTo->GetUpPos());
      });
    }
  }
  timeline.AppendCallback([this] { OnFallFinished(); });
  timeline.SetLink(*this);

  isFalling = true;
  if (rt::Animator* controller = animator()) controller->SetBool(FALLING_FLAG, true);
  OnBeginFall()(*this);
  if (newGen) {
    // The delay shifts the whole timeline: a first step of 0 waits 0.07 s, a first step of 3 waits
    // 0.28 s. Clearing newGen keeps later falls from waiting.
    timeline.SetDelay(static_cast<float>(_fallPath.front().Step() + 1) * NEW_PIECE_DELAY);
    newGen = false;
  }
}

// The path is cleared last, so listeners and OnMoveFinished can still read it. An exit piece may
// call Destroy in OnMoveFinished; the object outlives this call because its removal is delayed.
void MiddleItem::OnFallFinished() {
  isFalling = false;
  if (rt::Animator* controller = animator()) controller->SetBool(FALLING_FLAG, false);
  OnEndFall()(*this);
  OnMoveFinished();
  _fallPath.clear();
}

}  // namespace Tessera
