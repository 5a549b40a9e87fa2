/*
 * Clears the slots one by one, so a new slot needs its own line here.
 */
#include "app/global_delegate.h"

void GlobalDelegate::Reset() {
  OnButtonClick.Clear();
  OnPageShow.Clear();
  OnPageHide.Clear();
  OnItemInterCrash.Clear();
  OnItemExterCrash.Clear();
  ScreenChangeEvent.Clear();
}
