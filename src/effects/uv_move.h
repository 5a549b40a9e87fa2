// Scrolls its object's texture (TextureOffset, added when missing) by a fixed amount every frame on
// the enabled axes, not scaled by time; an offset that has left [0, 2] starts again at 1.
// Decoration that screen and effect content may carry.
#pragma once

#include <cstdint>

#include "effects/texture_offset.h"
#include "runtime/core/component.h"
#include "runtime/core/object.h"

namespace Tessera {

class UVMove : public rt::ComponentOf<UVMove> {
 public:
  enum class Direction : int32_t { POSITIVE = 0, NEGATIVE = 1 };

  bool Run = true;
  bool horizontal = true;
  float horizontalSpeed = 0.01f;  // texture units per frame
  bool vertical = true;
  float verticalSpeed = 0.01f;
  Direction direction = Direction::POSITIVE;

 protected:
  void Awake() override;
  void Update() override;

 private:
  rt::Ref<TextureOffset> material_;
};

}  // namespace Tessera
