// The named animations of items. Those the engine waits for put it into TWEENING as they start;
// every one sets `tweening` until it completes.
#include "board/animation_name.h"
#include "board/board_requests.h"
#include "board/do_move_data.h"
#include "board/item.h"
#include "board/square.h"
#include "runtime/core/transform.h"
#include "runtime/tween/tweens.h"

namespace Tessera {

namespace {

// The sparkle shown on a piece that turns into a special piece.
constexpr std::string_view SYNTHETISE_EFFECT = "effect_synthetise";

rt::ShakeDef ScaleShake(float seconds) {
  return {.duration = seconds, .strength = 0.2f, .vibrato = 10, .randomness = 90, .fadeOut = true};
}

}  // namespace

// Compares the name with the known animations in turn; the branch that matches starts its tweens
// and ends the call. An unknown name, a move while the item has no square, or a push without
// userdata falls through to the end, so nothing changes and the action is not run.
void Item::PlayAnimation(std::string_view animName, std::function<void()> action, const DoMoveData* userdata) {
  rt::Transform& self = transform();
  // The action is moved into this closure and the closure into a tween, so a branch that hands it
  // on must not go on to another one.
  auto complete = [this, action = std::move(action)] { Completed(action); };

  if (animName == AnimationName::CHANGE_TO_STRIPE) {
    tweening = true;
    rt::Sequence turn = rt::Tweens::NewSequence();
    // Append opens a stage and Join runs beside it: the piece swells to 1.25 times its scale while
    // turning to -25 degrees by 0.3 s, then both go back over 0.51 s, ending at 0.81 s.
    turn.Append(rt::Tweens::Scale(self, originalScale * 1.25f, 0.3f).SetEase(rt::Ease::OutExpo))
        .Join(rt::Tweens::LocalRotate(self, -25.0f, 0.3f).SetEase(rt::Ease::OutExpo))
        .Append(rt::Tweens::Scale(self, originalScale, 0.51f).SetEase(rt::Ease::OutExpo))
        .Join(rt::Tweens::LocalRotate(self, 0.0f, 0.51f).SetEase(rt::Ease::OutExpo))
        // The piece is free again once it has grown; its action is never run.
        .InsertCallback(0.3f, [this] { tweening = false; });
    // Ties the sequence to the item, because its callback writes to the item through this.
    turn.SetLink(*this);
    BoardRequests::Get().effects().AddParticelAtTrans(SYNTHETISE_EFFECT, self);
    return;
  }
  const bool sudoku = animName == AnimationName::CHANGE_TO_SUDOKU;
  const bool colorful = animName == AnimationName::CHANGE_TO_COLORFUL;
  if (sudoku || colorful || animName == AnimationName::CHANGE_TO_VIRUS) {
    tweening = true;
    SetEngineState(GameState::TWEENING);
    // The remaining 0.5 s belongs to CHANGE_TO_VIRUS, the only other name that enters this branch;
    // it gets no sparkle.
    const float seconds = sudoku ? 0.3f : colorful ? 1.0f : 0.5f;
    rt::Tweens::ShakeScale(self, ScaleShake(seconds)).OnComplete(std::move(complete));
    if (sudoku || colorful) BoardRequests::Get().effects().AddParticelAtTrans(SYNTHETISE_EFFECT, self);
    return;
  }
  Square* home = square();
  if (home != nullptr) {
    // Names other than the four directions get the square's own position here, which only
    // MOVE_TO_SQUARE goes on to use.
    const rt::Vec3 target = animName == AnimationName::MOVE_TO_UP      ? home->GetUpPos()
                            : animName == AnimationName::MOVE_TO_DOWN  ? home->GetBottomPos()
                            : animName == AnimationName::MOVE_TO_LEFT  ? home->GetLeftPos()
                            : animName == AnimationName::MOVE_TO_RIGHT ? home->GetRightPos()
                                                                       : home->transform().position();
    if (animName == AnimationName::MOVE_TO_UP || animName == AnimationName::MOVE_TO_DOWN ||
        animName == AnimationName::MOVE_TO_LEFT || animName == AnimationName::MOVE_TO_RIGHT) {
      tweening = true;
      SetEngineState(GameState::TWEENING);
      rt::Tweens::Move(self, target, 0.3f).OnComplete(std::move(complete));
      return;
    }
    if (animName == AnimationName::MOVE_TO_SQUARE) {
      tweening = true;
      SetEngineState(GameState::TWEENING);
      // Delay and move together take 0.65 s; the OutBack ease runs slightly past the square before
      // settling on it.
      rt::Tweens::Move(self, target, 0.5f).SetDelay(0.15f).SetEase(rt::Ease::OutBack).OnComplete(std::move(complete));
      return;
    }
  }
  if (animName == AnimationName::SHOW) {
    tweening = true;
    // Set at once, so the item stays invisible during the 0.2 s delay before it grows.
    self.SetLocalScale({0, 0, 0});
    rt::Tweens::Scale(self, originalScale, 0.4f).SetDelay(0.2f).OnComplete(std::move(complete));
    // Runs alongside the growth, from 0.2 s to 0.6 s. Only the scale tween carries the completion,
    // so the action runs once.
    rt::Tweens::RotateBy(self, 360.0f, 0.4f).SetDelay(0.2f);
    return;
  }
  if (animName == AnimationName::BE_BOOM_AWAY && userdata != nullptr) {
    tweening = true;
    const rt::Vec3 start = self.position();
    // With a unit direction and strength 8 the item moves 8 * 0.0625 = 0.5 units. It then returns
    // to the position read above, not to the centre of its square.
    const rt::Vec3 pushed = start + userdata->dir * (userdata->strength * 0.0625f);
    rt::Sequence push = rt::Tweens::NewSequence();
    push.Append(rt::Tweens::Move(self, pushed, 0.15f).SetEase(rt::Ease::InOutExpo))
        .Append(rt::Tweens::Move(self, start, 0.3f).SetEase(rt::Ease::InOutExpo))
        .AppendCallback(std::move(complete));
    push.SetLink(*this);
  }
}

}  // namespace Tessera
