/*
 * Computes the alpha and interaction flags in force at an object by folding its enabled groups
 * into the state inherited from its ancestors.
 */
#include "runtime/ui/canvas_group.h"

#include "runtime/core/game_object.h"

#include <algorithm>

namespace rt {

CanvasGroup::State CanvasGroup::Combine(const GameObject& object, State inherited) {
  State own;
  bool startsAfresh = false;
  for (const CanvasGroup* group : object.GetComponents<CanvasGroup>()) {
    if (!group->enabled()) continue;
    // Each alpha is clamped before multiplying, so two groups at 0.5 give 0.25 and one at 3 counts
    // as 1.
    own.alpha *= std::clamp(group->alpha, 0.0f, 1.0f);
    own.interactable = own.interactable && group->interactable;
    own.blocksRaycasts = own.blocksRaycasts && group->blocksRaycasts;
    startsAfresh = startsAfresh || group->ignoreParentGroups;
  }
  if (startsAfresh) return own;
  return {inherited.alpha * own.alpha, inherited.interactable && own.interactable,
          inherited.blocksRaycasts && own.blocksRaycasts};
}

// Recurses to the root first, so Combine is applied from the top down.
CanvasGroup::State CanvasGroup::StateAt(const GameObject& object) {
  const GameObject* parent = object.parent();
  return Combine(object, parent != nullptr ? StateAt(*parent) : State{});
}

}  // namespace rt
