/*
 * Makes sure an element with either mask has a rect to clip to.
 */
#include "runtime/ui/mask.h"

#include "runtime/ui/rect_transform.h"

namespace rt {

void Mask::Awake() { RectTransform::Require(gameObject()); }
void RectMask2D::Awake() { RectTransform::Require(gameObject()); }

}  // namespace rt
