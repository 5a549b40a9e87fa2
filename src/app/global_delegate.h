// The game-wide event slots: button clicks and page show/hide (start-up plays their sounds), item
// hits (the match engine listens) and screen size changes (any number of listeners). They belong to
// the current App: a world's handlers end with it and never reach the next game.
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
  static EventSlot<>& OnButtonClick();
  // Raised by a page when it appears / closes.
  static EventSlot<Bramble::UI::BRUIPage&>& OnPageShow();
  static EventSlot<Bramble::UI::BRUIPage&>& OnPageHide();
  // An item hit by a match or an effect on its own cell / from a neighbouring cell.
  static EventSlot<Tessera::Item&>& OnItemInterCrash();
  static EventSlot<Tessera::Item&>& OnItemExterCrash();
  // The new screen width and height in pixels.
  static MulticastEvent<int32_t, int32_t>& ScreenChangeEvent();

  // Empties the current App's slots: a program that ends hands its App on without its handlers.
  static void Reset();
};
