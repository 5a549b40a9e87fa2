// The middle layer's items: pieces, stones and the special items. They swap, fall along computed
// paths, show hints and are destroyed with a short delay.
#pragma once

#include <cstdint>
#include <vector>

#include "app/event_slot.h"
#include "board/fall_info.h"
#include "board/item.h"
#include "runtime/tween/tween.h"

namespace Tessera {

class MiddleItem;

// (item).
using MiddleItemStateEvent = MulticastEvent<MiddleItem&>;

class MiddleItem : public Item {
 public:
  // Seconds per cell of a fall.
  static constexpr float FALL_STEP_TIME = 0.115f;
  // Seconds a newly generated piece waits per step before its first, plus one.
  static constexpr float NEW_PIECE_DELAY = 0.07f;
  // Seconds of a swap move and of its undo.
  static constexpr float SWITCH_TIME = 0.3f;

  // Raised when a fall starts / when it has ended. Shared by all middle items of the current world.
  static MiddleItemStateEvent& OnBeginFall();
  static MiddleItemStateEvent& OnEndFall();

  bool canFall = false;     // from the template
  bool isFalling = false;
  bool CanSwitch = false;   // from the template
  bool isSwitching = false;
  bool busy = false;        // has a fall target in the current fall calculation
  bool newGen = false;      // just generated above a generator cell

  // The pieces the reshuffle moves: ids 0 and 15.
  bool CanNoMoreMatchSwitch() const;
  // The plain coloured pieces, the only targets of the colourful booster: ids 0, 15, 16, 17.
  bool IsSpecial() const;
  // Any id but 0.
  bool IsNormal() const;

  // Takes the item from its square to `target` at once (layers and square) and appends `info`
  // to the path; false without a target or when the item already moved in this calculation.
  bool FallTo(Square* target, const FallInfo& info);
  // Appends a step that does not pass a warp gate.
  void AddPath(Square* next, int32_t step);
  // Plays the path as one timeline: each step moves one cell in FALL_STEP_TIME at
  // step x FALL_STEP_TIME; OnFallFinished runs at its end. Nothing for an empty path.
  void FallAtPath();
  virtual void OnFalling() {}
  virtual void OnFallFinished();
  const std::vector<FallInfo>& fallPath() const { return _fallPath; }

  // Moves to the target square in SWITCH_TIME. With `callOnComplete` the two squares exchange
  // their middle items at the end and the match engine evaluates the swap.
  void SwitchTo(Square* target, bool callOnComplete);
  // The same, moving back after a swap without match: no evaluation.
  void ReSwitchTo(Square* target, bool callOnComplete);
  // Exchanges the middle items of the item's square and `target` at once, without animation.
  void SwitchWithSquare(Square* target);

  // Starts the hint pulse from its beginning (after its 2 s delay) / stops it at the original scale.
  void ShowTips();
  void StopTips();
  const rt::Tween& tipsTween() const { return tipsTween_; }

  // Hides the item at once; it leaves its square after DESTROY_TIME.
  void Destroy() override;

 protected:
  MiddleItem() = default;
  MiddleItem(const MiddleItem& other) = default;

  void Awake() override;

 private:
  void StartSwitch(Square* target, bool callOnComplete, GameState state, bool evaluate);
  // The copy of the item that sinks into a gate entrance, and the item's jump to above `next`.
  void EnterGate(Square& next);

  std::vector<FallInfo> _fallPath;
  rt::Tween tipsTween_;
};

}  // namespace Tessera
