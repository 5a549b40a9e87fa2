// The page registry and the page stack, shared by all pages.
#include "runtime/core/game_object.h"
#include "runtime/core/scene.h"
#include "runtime/log/debug.h"
#include "ui/framework/brui_bind.h"
#include "ui/framework/brui_page.h"

#include <algorithm>
#include <optional>

namespace Bramble::UI {

namespace {

using Stack = std::vector<rt::Ref<BRUIPage>>;

// The registry owns the pages while the stack holds only references, so a destroyed page leaves a
// dead entry in the stack and not a dangling pointer.
struct PageState {
  std::optional<BRUIPage::Registry> allPages;  // made on the first show
  std::optional<Stack> currentPageNodes;       // made on the first push; bottom first
};

// Built on the first call, so no page code depends on the order in which static objects are set
// up.
PageState& State() {
  static PageState state;
  return state;
}

Stack& NodesCreated() {
  std::optional<Stack>& nodes = State().currentPageNodes;
  if (!nodes) nodes.emplace();
  return *nodes;
}

// Removes the first occurrence; true when there was one.
bool RemoveFirst(Stack& nodes, const BRUIPage& page) {
  const auto found = std::find(nodes.begin(), nodes.end(), &page);
  if (found == nodes.end()) return false;
  nodes.erase(found);
  return true;
}

// Pages that were destroyed leave the stack before anyone reads it.
void DropDead(Stack& nodes) {
  std::erase_if(nodes, [](const rt::Ref<BRUIPage>& node) { return !node.IsValid(); });
}

BRUIPage* Top(Stack& nodes) {
  DropDead(nodes);
  return nodes.empty() ? nullptr : nodes.back().Get();
}

}  // namespace

BRUIPage* BRUIPage::ShowPage(std::string_view pageName, std::unique_ptr<BRUIPage> pageInstance, Callback callback,
                             std::any pageData, bool isAsync) {
  if (pageInstance == nullptr || pageName.empty()) {
    rt::Debug::LogError("[UI] show page error with :" + std::string(pageName) + " maybe null instance.");
    return nullptr;
  }
  Registry& pages = State().allPages ? *State().allPages : State().allPages.emplace();
  auto known = pages.find(pageName);
  // For a name already registered the new instance is discarded unused, and the page made first is
  // shown again with the new data.
  if (known == pages.end()) known = pages.emplace(std::string(pageName), std::move(pageInstance)).first;
  return ShowRegistered(*known->second, std::move(callback), std::move(pageData), isAsync);
}

BRUIPage* BRUIPage::ShowRegistered(BRUIPage& page, Callback callback, std::any pageData, bool isAsync) {
  // Stored before the show, so the page can read its data while it is being shown.
  page.m_data = std::move(pageData);
  if (isAsync) {
    page.Show(std::move(callback));
  } else {
    page.Show();
  }
  return &page;
}

BRUIPage* BRUIPage::FindPage(std::string_view pageName) {
  if (!State().allPages) return nullptr;
  const auto found = State().allPages->find(pageName);
  return found != State().allPages->end() ? found->second.get() : nullptr;
}

const BRUIPage::Registry& BRUIPage::allPages() {
  // Stands in until the first show, so that asking for the pages does not create the registry.
  static const Registry kNone;
  return State().allPages ? *State().allPages : kNone;
}

std::vector<BRUIPage*> BRUIPage::currentPageNodes() {
  std::vector<BRUIPage*> pages;
  if (State().currentPageNodes) {
    for (const rt::Ref<BRUIPage>& node : *State().currentPageNodes) {
      if (BRUIPage* page = node.Get()) pages.push_back(page);
    }
  }
  return pages;
}

void BRUIPage::LogNeverShown(std::string_view pageName, std::string_view separator) {
  rt::Debug::LogWarning(std::string(pageName) + std::string(separator) + "havnt show yet!");
}

void BRUIPage::ClosePage(std::string_view pageName) {
  if (BRUIPage* page = FindPage(pageName)) {
    ClosePage(page);
  } else {
    LogNeverShown(pageName, " ");
  }
}

void BRUIPage::PopNode(BRUIPage* page) {
  Stack& nodes = NodesCreated();
  if (page == nullptr) {
    rt::Debug::LogError("[UI] page popup is null.");
    return;
  }
  if (!page->CheckIfNeedBack()) return;
  // Taking the page out first keeps one entry per page and moves it to the top: with A, B on the
  // stack, pushing A gives B, A, and a HideOther A then hides B.
  RemoveFirst(nodes, *page);
  nodes.emplace_back(page);
  if (page->mode_ != UIMode::HideOther) return;
  // A copy: a page's Hide may show or close pages and so change the stack.
  const Stack below(nodes.begin(), nodes.end() - 1);
  for (auto node = below.rbegin(); node != below.rend(); ++node) {
    BRUIPage* other = node->Get();
    if (other != nullptr && other->isActive()) other->Hide();
  }
}

// Forgets the order only; the pages stay registered and are not hidden.
void BRUIPage::ClearNodes() {
  if (State().currentPageNodes) State().currentPageNodes->clear();
}

// Brings back `page` and then hides `closed`, which the callers have already taken off the stack.
// The page shown gets empty data in place of what it had. When its view came from an async load,
// the hide waits in the callback, so the closed page stays up until the other one is there.
void BRUIPage::ReShowAfterClose(BRUIPage& page, BRUIPage& closed) {
  if (page.isAsyncUI_) {
    const rt::Ref<BRUIPage> closedRef(closed);
    ShowRegistered(page, [closedRef] {
      if (BRUIPage* hidden = closedRef.Get()) hidden->Hide();
    }, std::any{}, true);
    return;
  }
  ShowRegistered(page, Callback{}, std::any{}, false);
  closed.Hide();
}

// With A, B on the stack and A hidden, closing B pops it, shows A again and hides B, while closing
// A leaves just B and hides nothing.
void BRUIPage::ClosePage(BRUIPage* target) {
  if (target == nullptr) return;
  std::optional<Stack>& nodes = State().currentPageNodes;
  if (!target->isActive() && nodes) {
    // Covered already: it only leaves the stack.
    RemoveFirst(*nodes, *target);
    return;
  }
  if (nodes && Top(*nodes) == target) {
    nodes->pop_back();
    if (BRUIPage* below = Top(*nodes)) {
      ReShowAfterClose(*below, *target);
      return;
    }
    target->Hide();
    return;
  }
  if (target->CheckIfNeedBack()) {
    if (nodes) RemoveFirst(*nodes, *target);
    target->Hide();
  }
  target->Hide();
}

void BRUIPage::ClosePage() {
  std::optional<Stack>& nodes = State().currentPageNodes;
  if (!nodes) return;
  DropDead(*nodes);
  // The last page stays, as there is none beneath to go back to. Past this check both entries read
  // below are alive, since DropDead() has just run.
  if (nodes->size() <= 1) return;
  BRUIPage* closed = nodes->back().Get();
  nodes->pop_back();
  ReShowAfterClose(*nodes->back().Get(), *closed);
}

void BRUIPage::ResetRegistry() {
  PageState& state = State();
  if (state.allPages) {
    for (auto& [pageName, page] : *state.allPages) {
      // Views go first, while the registry still owns the pages that lead to them.
      if (rt::GameObject* view = page->gameObject()) rt::DestroyImmediate(view);
    }
  }
  state.allPages.reset();
  state.currentPageNodes.reset();
  delegateSyncLoadUI = nullptr;
  delegateAsyncLoadUI = nullptr;
  BRUIBind::isBind = false;
}

}  // namespace Bramble::UI
