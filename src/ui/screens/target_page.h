// The goal preview, shown over the board when a level starts: the level's goals pop in, stay about
// two seconds and shrink away, or go at once on a tap anywhere. Either way play begins, exactly once
// per show.
#pragma once

#include <array>
#include <cstddef>
#include <optional>

#include "levels/level_info.h"
#include "runtime/core/object.h"
#include "runtime/tween/sequence.h"
#include "ui/framework/brui_page.h"

namespace rt {
class CanvasGroup;
class GameObject;
class Image;
class Text;
}  // namespace rt

namespace Bramble::UI {

class TargetPage final : public PageOf<TargetPage> {
 public:
  static constexpr size_t GOAL_IMAGES = 4;
  // Seconds of the show: pop in, stay, shrink away.
  static constexpr float POP_IN_TIME = 0.3f;
  static constexpr float STAY_TIME = 1.8f;
  static constexpr float POP_OUT_TIME = 0.5f;
  static constexpr float START_SCALE = 0.7f;

  TargetPage();

  // The load hook: registers "READY_START_GAME", finds the frame, its goal images and the trigger.
  void Awake(rt::GameObject& view) override;
  // Starts the show sequence, then the base Active.
  void Active() override;
  // The four goal images: those of the current level's goals shown with their pictures and counts.
  void Refresh() override;
  void OnMessage(const IMessage& message) override;

  // The body of the last "READY_START_GAME"; none before the first.
  const std::optional<Tessera::LevelInfo>& levelInfo() const { return levelInfo_; }

 private:
  void OnTriggerClick();
  void OnShowEnded();

  rt::Ref<rt::GameObject> frame_;
  rt::Ref<rt::CanvasGroup> group_;
  std::array<rt::Ref<rt::Image>, GOAL_IMAGES> targets_;
  std::array<rt::Ref<rt::Text>, GOAL_IMAGES> counts_;  // how many of each goal the level asks for
  rt::Sequence sequence_;
  std::optional<Tessera::LevelInfo> levelInfo_;
};

}  // namespace Bramble::UI
