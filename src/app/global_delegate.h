// The game-wide event slots: button clicks and page show/hide (start-up plays their sounds), item
// hits (the match engine listens) and screen size changes (any number of listeners).
#pragma once

#include <cstdint>

#include "app/event_slot.h"

namespace Bramble::UI {
class BRUIPage;
}
namespace Tessera {
class Item;
}

struct GlobalDelegate {
  // Raised first thing by every button's click handler.
  static inline EventSlot<> OnButtonClick;
  // Raised by a page when it appears / closes.
  static inline EventSlot<Bramble::UI::BRUIPage&> OnPageShow;
  static inline EventSlot<Bramble::UI::BRUIPage&> OnPageHide;
  // An item hit by a match or an effect on its own cell / from a neighbouring cell.
  static inline EventSlot<Tessera::Item&> OnItemInterCrash;
  static inline EventSlot<Tessera::Item&> OnItemExterCrash;
  // The new screen width and height in pixels.
  static inline MulticastEvent<int32_t, int32_t> ScreenChangeEvent;

  // Test harness: empties every slot.
  static void Reset();
};
