// The bottom layer: floor tiles under the pieces. Hit only by internal hits (the default hit),
// and only while no stone stands on them; a kind-0 floor earns the combo bonus.
#pragma once

#include "board/item.h"
#include "runtime/core/component.h"

namespace Tessera {

class BottomItem : public rt::ComponentOf<BottomItem, Item> {
 public:
  // Shrinks away in DESTROY_TIME and then leaves its square.
  void Destroy() override;
};

class FloorItem : public rt::ComponentOf<FloorItem, BottomItem> {
 public:
  // itemSprites[life - 1].
  void Refresh() override;
};

}  // namespace Tessera
