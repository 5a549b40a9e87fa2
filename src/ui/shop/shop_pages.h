// The shop's pages, made known to the game screens, which show them by class name without linking
// against the shop: the coin store, the bundle offer, the ad removal, the gift before a level, the
// free-coins chooser, the grade page, the daily reward and the rating prompt.
#pragma once

namespace Bramble::UI {

// Adds the pages to the page catalogue, the shop's template components to the component registry, and
// lets the start-game command show the gift page.
void RegisterShopPages();

}  // namespace Bramble::UI
