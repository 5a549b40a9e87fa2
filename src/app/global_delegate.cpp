/*
 * Gives each game-wide event its own slot in the current world and empties them together on reset.
 * The tag struct named in each accessor tells apart slots of one type, such as page show and page
 * hide.
 */
#include "app/global_delegate.h"

#include "app/world_owned.h"

EventSlot<>& GlobalDelegate::OnButtonClick() { return OwnedByWorld<struct ButtonClick, EventSlot<>>(); }
EventSlot<Bramble::UI::BRUIPage&>& GlobalDelegate::OnPageShow() {
  return OwnedByWorld<struct PageShow, EventSlot<Bramble::UI::BRUIPage&>>();
}
EventSlot<Bramble::UI::BRUIPage&>& GlobalDelegate::OnPageHide() {
  return OwnedByWorld<struct PageHide, EventSlot<Bramble::UI::BRUIPage&>>();
}
EventSlot<Tessera::Item&>& GlobalDelegate::OnItemInterCrash() {
  return OwnedByWorld<struct ItemInterCrash, EventSlot<Tessera::Item&>>();
}
EventSlot<Tessera::Item&>& GlobalDelegate::OnItemExterCrash() {
  return OwnedByWorld<struct ItemExterCrash, EventSlot<Tessera::Item&>>();
}
MulticastEvent<int32_t, int32_t>& GlobalDelegate::ScreenChangeEvent() {
  return OwnedByWorld<struct ScreenChange, MulticastEvent<int32_t, int32_t>>();
}

void GlobalDelegate::Reset() {
  // Checked first because the slots belong to an App.
  if (rt::App::TryCurrent() == nullptr) return;
  OnButtonClick().Clear();
  OnPageShow().Clear();
  OnPageHide().Clear();
  OnItemInterCrash().Clear();
  OnItemExterCrash().Clear();
  // Holds still out stay harmless: their removal finds no matching id.
  ScreenChangeEvent().Clear();
}
