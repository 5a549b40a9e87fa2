// Where its object's renderer starts reading its texture, in texture units on each axis (1 = one
// whole texture). Data only: a drawing backend shifts the picture by it; UVMove scrolls it.
#pragma once

#include "runtime/core/component.h"
#include "runtime/core/math.h"

namespace Tessera {

class TextureOffset : public rt::ComponentOf<TextureOffset> {
 public:
  rt::Vec2 offset{};
};

}  // namespace Tessera
