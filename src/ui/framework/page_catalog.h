// Pages by class name, for code that shows a page of a library above its own: the game screens show
// the store's pages (the coin store when coins run short, the offers after a win) without linking
// against the store. Each library adds its pages once at start-up; a name nobody added shows nothing
// and says so in the log, so a screen whose page is not built yet quietly does without it.
#pragma once

#include <functional>
#include <string_view>

#include "ui/framework/brui_page.h"
#include "ui/framework/class_name.h"

namespace Bramble::UI::PageCatalog {

// Shows the page and returns it, or null when it could not be shown.
using Shower = std::function<BRUIPage*()>;

// Adds (or replaces) the page shown under `name`.
void Add(std::string_view name, Shower show);
template <PageClass T>
void Add() {
  Add(ShortClassName(FullClassName<T>()), [] { return BRUIPage::ShowPage<T>(); });
}

// Whether a page was added under `name`.
bool Has(std::string_view name);
// Shows the page added under `name` and returns it; null, with a log line, when there is none.
BRUIPage* Show(std::string_view name);

// Test harness: forgets every page added.
void Clear();

}  // namespace Bramble::UI::PageCatalog
