/*
 * Keeps one map from page name to the function that shows the page; Add fills it, and Show looks a
 * name up and calls what it finds.
 */
#include "ui/framework/page_catalog.h"

#include <map>
#include <string>
#include <utility>

#include "runtime/log/debug.h"

namespace Bramble::UI::PageCatalog {

namespace {

// Made on first use, so Add does not depend on static initialisation order. std::less<> lets find
// take a string_view without building a string.
std::map<std::string, Shower, std::less<>>& Pages() {
  static std::map<std::string, Shower, std::less<>> pages;
  return pages;
}

}  // namespace

void Add(std::string_view name, Shower show) { Pages()[std::string(name)] = std::move(show); }

bool Has(std::string_view name) { return Pages().find(name) != Pages().end(); }

BRUIPage* Show(std::string_view name) {
  const auto found = Pages().find(name);
  // Calling an empty function would throw, so one counts as missing.
  if (found == Pages().end() || !found->second) {
    rt::Debug::LogWarningf("[UI] there is no page \"{}\" to show", name);
    return nullptr;
  }
  return found->second();
}

void Clear() { Pages().clear(); }

}  // namespace Bramble::UI::PageCatalog
