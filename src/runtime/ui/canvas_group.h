// Fades and gates a whole subtree of UI: alpha multiplies into every element below, interactable
// false makes buttons below ignore clicks (they still catch the pointer), blocksRaycasts false lets
// the pointer pass through the subtree to whatever is beneath. Nested groups multiply; a group that
// ignores its parents starts afresh. Only enabled groups count.
#pragma once

#include "runtime/core/component.h"

namespace rt {

class GameObject;

class CanvasGroup final : public ComponentOf<CanvasGroup> {
 public:
  float alpha = 1;  // 0–1
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;

  struct State {
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
  };
  // What the groups of one object make of the state inherited from above it.
  static State Combine(const GameObject& object, State inherited);
  // What the groups from the root down to `object` make of it.
  static State StateAt(const GameObject& object);
};

}  // namespace rt
