/*
 * Awake makes sure there is an offset to write to, and Update moves it by the signed speed on each
 * enabled axis while Run is set.
 */
#include "effects/uv_move.h"

#include "runtime/core/game_object.h"

namespace Tessera {

namespace {

float Scrolled(float offset, float step) {
  // The range is tested before stepping, so an offset can lie outside for one frame: scrolling
  // down from 0 by 0.01 gives -0.01, then 1.
  if (offset > 2 || offset < 0) return 1;
  return offset + step;
}

}  // namespace

void UVMove::Awake() {
  TextureOffset* found = gameObject().GetComponent<TextureOffset>();
  material_ = found != nullptr ? found : &gameObject().AddComponent<TextureOffset>();
}

void UVMove::Update() {
  TextureOffset* material = material_.Get();
  if (!Run || material == nullptr) return;
  const float sign = direction == Direction::NEGATIVE ? -1.0f : 1.0f;
  if (horizontal) material->offset.x = Scrolled(material->offset.x, horizontalSpeed * sign);
  if (vertical) material->offset.y = Scrolled(material->offset.y, verticalSpeed * sign);
}

}  // namespace Tessera
