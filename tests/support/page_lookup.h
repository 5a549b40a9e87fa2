// Finding what a page shows, for the screens' tests: a missing object fails the test with its path
// instead of crashing it.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "runtime/core/game_object.h"
#include "runtime/ui/text.h"
#include "ui/framework/brui_page.h"

namespace ui_test {

struct PageLookup {
  // The object at `path` below a page's view.
  static rt::GameObject& At(const Bramble::UI::BRUIPage& page, std::string_view path) {
    rt::GameObject* view = page.gameObject();
    rt::GameObject* found = view != nullptr ? view->Find(path) : nullptr;
    if (found == nullptr) throw std::runtime_error("no \"" + std::string(path) + "\" below " + page.name());
    return *found;
  }
  static const std::string& TextAt(const Bramble::UI::BRUIPage& page, std::string_view path) {
    const rt::Text* text = At(page, path).GetComponent<rt::Text>();
    if (text == nullptr) throw std::runtime_error("no text at \"" + std::string(path) + "\"");
    return text->text;
  }
};

}  // namespace ui_test
