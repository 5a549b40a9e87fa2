// The colourful piece (id 8): destroyed by a hit, it clears every piece of its partner's colour;
// swapped with a stripe or a bomb it first turns the pieces of that colour into stripes or bombs.
// Only a kind-0 colourful piece accepts or performs combinations.
#pragma once

#include "board/middle_item.h"
#include "runtime/core/component.h"

namespace Tessera {

class ColorfulItem : public rt::ComponentOf<ColorfulItem, MiddleItem> {
 public:
  // The default hit; when it takes effect, the match engine clears the colour of the piece on
  // crushItem's square (nothing without a crushItem).
  bool OnInternalCrush(CrashType type, Item* crushItem) override;
  // Carries out the combination after this piece was swapped with `item`.
  virtual void SwitchWithItem(Item* item);
  // Whether swapping with `item` is a special move.
  virtual bool CheckSwitchWithItem(const Item* item) const;
};

}  // namespace Tessera
