#include "tools/play_pages.h"

#include <fmt/format.h>

#include <algorithm>
#include <tuple>

#include "runtime/core/app.h"
#include "runtime/core/game_object.h"
#include "runtime/core/scene.h"
#include "runtime/tween/tweens.h"
#include "tools/tool_output.h"
#include "ui/framework/brui_page.h"

namespace Tessera::Tools {
namespace {

using Bramble::UI::BRUIPage;
using Bramble::UI::UIType;

// Words of the script as notes show them: quoted, so that no raw byte reaches the terminal.
std::string Quoted(std::string_view word) { return QuotedText(std::string(word)); }

// Layers bottom to top; a page that is not moved to a layer draws below them.
int LayerOrder(UIType type) {
  switch (type) {
    case UIType::None: return 0;
    case UIType::Normal: return 1;
    case UIType::Fixed: return 2;
    case UIType::PopUp: return 3;
  }
  return 0;
}

bool HomeShown() {
  const rt::GameObject* home = HomeScreenView();
  return home != nullptr && home->activeInHierarchy();
}

bool PageShown(const BRUIPage& page) {
  const rt::GameObject* view = page.gameObject();
  return view != nullptr && view->activeInHierarchy();
}

std::vector<BRUIPage*> ShownPageObjects() {
  std::vector<BRUIPage*> pages;
  for (const auto& [key, page] : BRUIPage::allPages()) {
    if (PageShown(*page)) pages.push_back(page.get());
  }
  std::stable_sort(pages.begin(), pages.end(), [](const BRUIPage* a, const BRUIPage* b) {
    return std::tuple(LayerOrder(a->type()), a->gameObject()->GetSiblingIndex()) <
           std::tuple(LayerOrder(b->type()), b->gameObject()->GetSiblingIndex());
  });
  return pages;
}

BRUIPage* PageNamed(std::string_view name) {
  for (const auto& [key, page] : BRUIPage::allPages()) {
    if (page->name() == name) return page.get();
  }
  return nullptr;
}

}  // namespace

rt::GameObject* HomeScreenView() {
  rt::App* app = rt::App::TryCurrent();
  rt::GameObject* loading = app != nullptr ? app->scene().Find("Loading") : nullptr;
  return loading != nullptr ? loading->Find("bg") : nullptr;
}

std::vector<std::string> ShownPages() {
  std::vector<std::string> names;
  bool homeShown = HomeShown();
  for (const BRUIPage* page : ShownPageObjects()) {
    // The home screen draws above the normal pages and below the fixed and popup layers.
    if (homeShown && LayerOrder(page->type()) > LayerOrder(UIType::Normal)) {
      names.emplace_back(kHomeScreen);
      homeShown = false;
    }
    names.push_back(page->name());
  }
  if (homeShown) names.emplace_back(kHomeScreen);
  return names;
}

bool AnyPageAnimating() {
  if (HomeShown() && rt::Tweens::IsAnimating(*HomeScreenView())) return true;
  // A page shown with its view held back (the continue offer waits for the board to settle) is on its
  // way as much as one that is fading in.
  const auto& pages = BRUIPage::allPages();
  return std::any_of(pages.begin(), pages.end(), [](const auto& entry) {
    const BRUIPage& page = *entry.second;
    return (PageShown(page) || page.isActived()) && page.IsAnimating();
  });
}

PathTarget ResolvePath(std::string_view path) {
  PathTarget target;
  const size_t slash = path.find('/');
  const std::string_view pageName = path.substr(0, slash);
  const std::string_view childPath = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  if (childPath.empty()) {
    target.problem = fmt::format("{} names no child of a page (write PAGE/CHILD/PATH)", Quoted(path));
    return target;
  }
  if (pageName == kHomeScreen) {
    rt::GameObject* home = HomeScreenView();
    target.object = home != nullptr ? home->Find(childPath) : nullptr;
    target.visible = target.object != nullptr && target.object->activeInHierarchy();
    if (home == nullptr) target.problem = "the program has no home screen";
  } else if (BRUIPage* page = PageNamed(pageName); page != nullptr && page->gameObject() != nullptr) {
    target.page = page;
    target.object = page->PressTarget(childPath);
    target.visible = target.object != nullptr && PageShown(*page) && target.object->activeInHierarchy();
  } else {
    target.problem = fmt::format("the page {} has not been shown", Quoted(pageName));
    return target;
  }
  if (target.object == nullptr && target.problem.empty()) {
    target.problem = fmt::format("{} has nothing at {}", pageName, Quoted(childPath));
  }
  return target;
}

bool PageWatcher::Contains(const std::vector<std::string>& pages, const std::string& page) {
  return std::find(pages.begin(), pages.end(), page) != pages.end();
}

}  // namespace Tessera::Tools
