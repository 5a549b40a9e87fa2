// The asynchronous show: the template comes through delegateAsyncLoadUI, the page is shown when it
// arrives, and the UI root's per-frame runner gives up after kAsyncLoadTimeout real seconds.
#include "runtime/core/game_object.h"
#include "runtime/core/scene.h"
#include "runtime/log/debug.h"
#include "runtime/time/routine.h"
#include "runtime/time/time.h"
#include "ui/framework/brui_page.h"
#include "ui/framework/brui_root.h"

namespace Bramble::UI {

void BRUIPage::Show(Callback callback) {
  BRUIRoot::Instance().StartRoutine(ShowAsync(rt::Ref<BRUIPage>(this), std::move(callback)));
}

rt::Routine BRUIPage::ShowAsync(rt::Ref<BRUIPage> self, Callback callback) {
  BRUIPage* page = self.Get();
  if (page == nullptr) co_return;
  if (page->view_.Get() != nullptr || page->uiPath_.empty()) {
    page->Present();
    if (callback) callback();
    co_return;
  }
  if (!delegateAsyncLoadUI) {
    // Nothing loads asynchronously in this build: load at once rather than wait for a load that never comes.
    page->Show();
    if (callback && page->view_.Get() != nullptr) callback();
    co_return;
  }
  page->asyncLoading_ = true;
  const uint64_t request = ++page->asyncRequest_;
  const float requested = rt::Time::realtimeSinceStartup();
  delegateAsyncLoadUI(page->uiPath_, [self, request, callback](const rt::GameObject* prefab) {
    if (BRUIPage* loaded = self.Get()) loaded->CompleteAsyncLoad(prefab, request, callback);
  });
  while (true) {
    page = self.Get();
    if (page == nullptr || !page->asyncLoading_ || page->asyncRequest_ != request) co_return;
    if (rt::Time::realtimeSinceStartup() - requested >= kAsyncLoadTimeout) {
      rt::Debug::LogError("[UI] WTF async load your ui prefab timeout!");
      page->asyncLoading_ = false;
      co_return;
    }
    co_await rt::NextFrame{};
  }
}

void BRUIPage::CompleteAsyncLoad(const rt::GameObject* prefab, uint64_t request, const Callback& callback) {
  // A completion after the time-out, or for a load a later request replaced, shows nothing.
  if (!asyncLoading_ || request != asyncRequest_) return;
  asyncLoading_ = false;
  // A synchronous show may have built the view meanwhile: keep that one.
  if (view_.Get() == nullptr) {
    if (prefab == nullptr) {
      rt::Debug::LogError("[UI] Cant async load your ui prefab.");
      return;
    }
    rt::GameObject& view = rt::Instantiate(*prefab);
    AnchorView(view);
    Awake(view);
    isAsyncUI_ = true;
  }
  Present();
  if (callback) callback();
}

}  // namespace Bramble::UI
