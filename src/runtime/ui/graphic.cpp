/*
 * Ties a graphic to its element's rect, which Awake adds when missing; a hit test on an element
 * without one misses.
 */
#include "runtime/ui/graphic.h"

#include "runtime/core/game_object.h"
#include "runtime/ui/rect_transform.h"

namespace rt {

RectTransform* Graphic::rectTransform() const { return gameObject().GetComponent<RectTransform>(); }

bool Graphic::Raycast(Vec2 world) const {
  const RectTransform* rect = rectTransform();
  return rect != nullptr && rect->ContainsWorldPoint(world);
}

void Graphic::Awake() { RectTransform::Require(gameObject()); }

}  // namespace rt
