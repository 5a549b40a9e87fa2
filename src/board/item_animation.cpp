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

enum class Motion {
  Grow,          // grows and tilts, then settles (a piece turning into a stripe)
  ShakeScale,    // shakes its scale
  MoveToSide,    // moves to the edge of its square on `side`
  MoveToSquare,  // moves onto its square, overshooting a little
  Appear,        // grows from nothing while turning once
  Bounce,        // pushed away from a blast and back (needs DoMoveData)
};

enum class Side { None, Up, Down, Left, Right };

// How one named animation plays.
struct AnimationPlan {
  std::string_view name;
  Motion motion;
  float seconds;
  bool engineWaits;  // the engine goes into TWEENING until it completes
  bool sparkle;      // with SYNTHETISE_EFFECT on the piece
  Side side = Side::None;
};

constexpr AnimationPlan kPlans[] = {
    {AnimationName::CHANGE_TO_STRIPE, Motion::Grow, 0.3f, false, true},
    {AnimationName::CHANGE_TO_SUDOKU, Motion::ShakeScale, 0.3f, true, true},
    {AnimationName::CHANGE_TO_COLORFUL, Motion::ShakeScale, 1.0f, true, true},
    {AnimationName::CHANGE_TO_VIRUS, Motion::ShakeScale, 0.5f, true, false},
    {AnimationName::MOVE_TO_UP, Motion::MoveToSide, 0.3f, true, false, Side::Up},
    {AnimationName::MOVE_TO_DOWN, Motion::MoveToSide, 0.3f, true, false, Side::Down},
    {AnimationName::MOVE_TO_LEFT, Motion::MoveToSide, 0.3f, true, false, Side::Left},
    {AnimationName::MOVE_TO_RIGHT, Motion::MoveToSide, 0.3f, true, false, Side::Right},
    {AnimationName::MOVE_TO_SQUARE, Motion::MoveToSquare, 0.5f, true, false},
    {AnimationName::SHOW, Motion::Appear, 0.4f, false, false},
    {AnimationName::BE_BOOM_AWAY, Motion::Bounce, 0.15f, false, false},
};

const AnimationPlan* PlanOf(std::string_view name) {
  for (const AnimationPlan& plan : kPlans) {
    if (plan.name == name) return &plan;
  }
  return nullptr;
}

rt::Vec3 PositionOn(const Square& home, Side side) {
  switch (side) {
    case Side::Up:
      return home.GetUpPos();
    case Side::Down:
      return home.GetBottomPos();
    case Side::Left:
      return home.GetLeftPos();
    case Side::Right:
      return home.GetRightPos();
    case Side::None:
      break;
  }
  return home.transform().position();
}

rt::ShakeDef ScaleShake(float seconds) {
  return {.duration = seconds, .strength = 0.2f, .vibrato = 10, .randomness = 90, .fadeOut = true};
}

}  // namespace

void Item::PlayAnimation(std::string_view animName, std::function<void()> action, const DoMoveData* userdata) {
  const AnimationPlan* plan = PlanOf(animName);
  Square* home = square();
  if (plan == nullptr) return;
  const bool movesOnItsSquare = plan->motion == Motion::MoveToSide || plan->motion == Motion::MoveToSquare;
  if ((movesOnItsSquare && home == nullptr) || (plan->motion == Motion::Bounce && userdata == nullptr)) return;
  rt::Transform& self = transform();
  auto complete = [this, action = std::move(action)] { Completed(action); };
  tweening = true;
  if (plan->engineWaits) SetEngineState(GameState::TWEENING);
  if (plan->sparkle) BoardRequests::Get().effects().AddParticelAtTrans(SYNTHETISE_EFFECT, self);

  switch (plan->motion) {
    case Motion::Grow: {
      rt::Sequence turn = rt::Tweens::NewSequence();
      turn.Append(rt::Tweens::Scale(self, originalScale * 1.25f, plan->seconds).SetEase(rt::Ease::OutExpo))
          .Join(rt::Tweens::LocalRotate(self, -25.0f, plan->seconds).SetEase(rt::Ease::OutExpo))
          .Append(rt::Tweens::Scale(self, originalScale, 0.51f).SetEase(rt::Ease::OutExpo))
          .Join(rt::Tweens::LocalRotate(self, 0.0f, 0.51f).SetEase(rt::Ease::OutExpo))
          // The piece is free again once it has grown; its action is never run.
          .InsertCallback(plan->seconds, [this] { tweening = false; });
      turn.SetLink(*this);
      break;
    }
    case Motion::ShakeScale:
      rt::Tweens::ShakeScale(self, ScaleShake(plan->seconds)).OnComplete(std::move(complete));
      break;
    case Motion::MoveToSide:
      rt::Tweens::Move(self, PositionOn(*home, plan->side), plan->seconds).OnComplete(std::move(complete));
      break;
    case Motion::MoveToSquare:
      rt::Tweens::Move(self, PositionOn(*home, Side::None), plan->seconds)
          .SetDelay(0.15f)
          .SetEase(rt::Ease::OutBack)
          .OnComplete(std::move(complete));
      break;
    case Motion::Appear:
      self.SetLocalScale({0, 0, 0});
      rt::Tweens::Scale(self, originalScale, plan->seconds).SetDelay(0.2f).OnComplete(std::move(complete));
      rt::Tweens::RotateBy(self, 360.0f, plan->seconds).SetDelay(0.2f);
      break;
    case Motion::Bounce: {
      const rt::Vec3 start = self.position();
      const rt::Vec3 pushed = start + userdata->dir * (userdata->strength * 0.0625f);
      rt::Sequence push = rt::Tweens::NewSequence();
      push.Append(rt::Tweens::Move(self, pushed, plan->seconds).SetEase(rt::Ease::InOutExpo))
          .Append(rt::Tweens::Move(self, start, 2 * plan->seconds).SetEase(rt::Ease::InOutExpo))
          .AppendCallback(std::move(complete));
      push.SetLink(*this);
      break;
    }
  }
}

}  // namespace Tessera
