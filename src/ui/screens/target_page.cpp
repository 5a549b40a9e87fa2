/*
 * Plays the goal preview as one tween sequence and starts play when it ends or is tapped. Active
 * builds the sequence, Refresh fills the goal images from the engine's current level, and both
 * ways out call EngineLink::ReadyStartGame. The sequence handle is shared state: whoever cuts a
 * show short must kill it first, or its completion callback would still fire.
 */
#include "ui/screens/target_page.h"

#include <string>

#include "app/noti_const.h"
#include "runtime/core/game_object.h"
#include "runtime/tween/tweens.h"
#include "runtime/ui/canvas_group.h"
#include "runtime/ui/event_trigger.h"
#include "runtime/ui/image.h"
#include "runtime/ui/text.h"
#include "ui/screens/engine_link.h"
#include "ui/screens/goal_sprite.h"
#include "ui/screens/view_children.h"

namespace Bramble::UI {

namespace {

constexpr std::string_view kPage = "TargetPage";

}  // namespace

TargetPage::TargetPage() : PageOf(UIType::Normal, UIMode::DoNothing, UICollider::None) {
  m_MessageList = {std::string(NotiConst::READY_START_GAME)};
}

void TargetPage::Awake(rt::GameObject& view) {
  RegisterMessages();
  frame_ = FindChild(view, "frame", kPage);
  group_ = FindChildComponent<rt::CanvasGroup>(view, "frame", kPage);
  for (size_t i = 0; i < GOAL_IMAGES; ++i) {
    // Template names count from 1, so index 0 is "frame/targets/target1" with its label at
    // "frame/targets/target1/count".
    const std::string target = "frame/targets/target" + std::to_string(i + 1);
    targets_[i] = FindChildComponent<rt::Image>(view, target, kPage);
    counts_[i] = FindChildComponent<rt::Text>(view, target + "/count", kPage);
  }
  if (rt::GameObject* trigger = FindChild(view, "Trigger", kPage)) {
    rt::EventTrigger* taps = trigger->GetComponent<rt::EventTrigger>();
    // The template may leave the trigger component out; it is then added here.
    if (taps == nullptr) taps = &trigger->AddComponent<rt::EventTrigger>();
    taps->AddListener(rt::PointerEventType::Click, [this](const rt::PointerEventData&) { OnTriggerClick(); });
  }
}

void TargetPage::Active() {
  // A show still running is over: its end must not begin play a second time.
  sequence_.Kill();
  if (rt::GameObject* frame = frame_.Get()) {
    rt::Transform& transform = frame->transform();
    // The last show left the frame at scale 0, so each show has to set its own starting scale.
    transform.SetLocalScale({START_SCALE, START_SCALE, START_SCALE});
    sequence_ = rt::Tweens::NewSequence();
    sequence_.Append(rt::Tweens::Scale(transform, 1, POP_IN_TIME).SetEase(rt::Ease::OutBack));
    if (rt::CanvasGroup* group = group_.Get()) {
      group->alpha = 0;
      // Join runs the fade alongside the scale just appended. The whole show lasts 0.3 + 1.8 + 0.5
      // = 2.6 seconds.
      sequence_.Join(rt::Tweens::Fade(*group, 1, POP_IN_TIME));
    }
    sequence_.AppendInterval(STAY_TIME);
    sequence_.Append(rt::Tweens::Scale(transform, 0, POP_OUT_TIME).SetEase(rt::Ease::InBack));
    if (rt::CanvasGroup* group = group_.Get()) sequence_.Join(rt::Tweens::Fade(*group, 0, POP_OUT_TIME));
    sequence_.OnComplete([this] { OnShowEnded(); });
    // Ties the sequence to the frame, since its callback uses this page and must not outlive the
    // view.
    sequence_.SetLink(*frame);
  }
  BRUIPage::Active();
}

void TargetPage::Refresh() {
  // All images are hidden first, so a level with two goals after one with four shows no leftovers.
  for (const rt::Ref<rt::Image>& target : targets_) {
    if (rt::Image* image = target.Get()) image->gameObject().SetActive(false);
  }
  const Tessera::LevelData* level = EngineLink::CurrentLevelData();
  if (level == nullptr) return;
  const std::vector<Tessera::CollectData>& goals = level->targetList;
  // Goals beyond the four images are not shown, and an image missing from the template skips its
  // goal.
  for (size_t i = 0; i < GOAL_IMAGES && i < goals.size(); ++i) {
    rt::Image* image = targets_[i].Get();
    if (image == nullptr) continue;
    image->sprite = GoalSprite(goals[i]);
    image->gameObject().SetActive(true);
    if (rt::Text* count = counts_[i].Get()) count->text = std::to_string(goals[i].count);
  }
}

void TargetPage::OnMessage(const IMessage& message) {
  if (message.Name() != NotiConst::READY_START_GAME) return;
  if (const auto* info = message.BodyAs<Tessera::LevelInfo>()) levelInfo_ = *info;
}

// The sequence goes with the tap, so that its end never begins play a second time.
void TargetPage::OnTriggerClick() {
  sequence_.Kill();
  EngineLink::ReadyStartGame();
  Hide();
}

void TargetPage::OnShowEnded() {
  Hide();
  EngineLink::ReadyStartGame();
}

}  // namespace Bramble::UI
