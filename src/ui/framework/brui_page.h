// The page base: every screen except the home and loading screen is a page, one instance per page class
// for the whole run, shown by class from anywhere in the game:
//   BRUIPage::ShowPage<GamePlayPage>();   BRUIPage::ClosePage<GameLevelPage>();
//
// A page owns one view, instantiated from its template "UI/Page/<Name>" on its first show and placed
// under the UI root's layer of its UIType; the view is never destroyed, only hidden, so the load hook
// runs once per page class and Active / Refresh run on every show. Normal pages of mode HideOther or
// NeedBack form the page stack (bottom first): showing a HideOther page hides every other page in it,
// and ClosePage() goes back to the page below. Every other page is shown and hidden on top of the stack
// without touching it.
//
// Pages hear the hub's messages through OnMessage once they register for them (RegisterMessages from the
// load hook), hidden or not. The framework raises no show or hide signal: pages raise
// GlobalDelegate::OnPageShow() / OnPageHide from their own paths. Failures are logged with "[UI]" and
// leave the registry and the stack as they were.
#pragma once

#include "app/view_interface.h"
#include "runtime/core/object.h"
#include "runtime/tween/ease.h"
#include "ui/framework/class_name.h"
#include "ui/framework/ui_types.h"

#include <any>
#include <concepts>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace rt {
class GameObject;
class RectTransform;
class Routine;
class Transform;
}  // namespace rt

namespace Bramble::UI {

class BRUIPage;

template <typename T>
concept PageClass = std::derived_from<T, BRUIPage> && std::default_initializable<T>;

// Page data: anything but a callable, so that a lambda always picks the callback overloads.
template <typename D>
concept PageDataValue = !std::invocable<std::decay_t<D>&>;

class BRUIPage : public rt::Object, public IView {
 public:
  using Callback = std::function<void()>;
  // Path → template (detached; owned by whoever loaded it), or null when there is none.
  using SyncLoader = std::function<const rt::GameObject*(std::string_view path)>;
  // Path and completion; the completion gets the template, or null, on the main thread.
  using AsyncLoader =
      std::function<void(std::string_view path, std::function<void(const rt::GameObject* prefab)> completion)>;
  using Registry = std::map<std::string, std::unique_ptr<BRUIPage>, std::less<>>;

  static constexpr float HIDE_TIME = 0.35f;    // seconds: the fade-out of GamePage::onHide
  static constexpr float TWEEN_SPEED = 0.4f;   // seconds, offered for page animations
  static constexpr rt::Ease TWEEN_EASE = rt::Ease::InOutBack;
  static constexpr float kAsyncLoadTimeout = 10;  // real seconds an asynchronous load may take

  // The template loaders. BRUIBind installs the synchronous one; the game installs no asynchronous one.
  static inline SyncLoader delegateSyncLoadUI;
  static inline AsyncLoader delegateAsyncLoadUI;

  ~BRUIPage() override;
  BRUIPage(const BRUIPage&) = delete;
  BRUIPage& operator=(const BRUIPage&) = delete;

  // --- What the page is -----------------------------------------------------------------------
  // The class name without namespaces; empty for a page made without its constructor values.
  const std::string& name() const { return name_; }
  int32_t id() const { return id_; }
  UIType type() const { return type_; }
  UIMode mode() const { return mode_; }
  UICollider collider() const { return collider_; }
  // "UI/Page/" + name, or empty.
  const std::string& uiPath() const { return uiPath_; }
  // The view and its transform and rect: null until the first show (or once the view was destroyed).
  rt::GameObject* gameObject() const;
  rt::Transform* transform() const;
  rt::RectTransform* rectTransform() const;
  // The view came through the asynchronous loader.
  bool isAsyncUI() const { return isAsyncUI_; }
  // Set by Active, cleared by Hide.
  bool isActived() const { return isActived_; }
  // What the last ShowPage handed over; empty after a show without data and after Hide.
  const std::any& data() const { return m_data; }
  template <typename D>
  const D* DataAs() const {
    return std::any_cast<D>(&m_data);
  }

  // ">Name:…,ID:…,Type:…,ShowMode:…,Collider:…".
  virtual std::string ToString() const;
  // The load hook: called by Show once the page's view has been built, once per loaded view.
  virtual void Awake(rt::GameObject& view);
  // Called after Active on every show.
  virtual void Refresh();
  // Shows the view, draws it on top of its layer (last among its siblings) and sets isActived.
  virtual void Active();
  // Hides the view and clears the data and isActived.
  virtual void Hide();
  void OnMessage(const IMessage& message) override;

  // The view exists and is active, or isActived is set.
  bool isActive() const;

  // --- Driving a page as a player would (tessera-cli play, the screen tests) ------------------
  // The object a press on `childPath` (a path below the view, "Frame/Button-next") touches, placed
  // where the player would see it; null when there is none. By default the child at that path.
  // A page whose children are not all there at once overrides it to bring the child into view first,
  // as a player would scroll to it: the level map answers "level:N" with the entry of level N after
  // scrolling it on screen. A scroll may animate: the press waits until IsAnimating() is false and
  // asks again before it touches.
  virtual rt::GameObject* PressTarget(std::string_view childPath);
  // True while the page is still arriving or leaving: a tween that will end moves, scales or fades
  // something of its view (fading, popping, sliding). Loops (a pulse, an idle wobble) do not count. A
  // page whose reveal runs in a routine (stars shown one by one, a count running up) overrides it and
  // returns true until the reveal is over, or'ed with the base answer. So does a page that was shown
  // (isActived) but keeps its view hidden until it may appear: it is asked while its view is hidden.
  virtual bool IsAnimating() const;
  // Normal, and HideOther or NeedBack: the page joins the stack.
  bool CheckIfNeedBack() const;
  static bool CheckIfNeedBack(const BRUIPage* page);

  // Shows this page now: loads the view on the first show (a template that cannot be loaded is logged
  // and the page is neither activated nor stacked), then Active, Refresh and PopNode.
  void Show();
  // The same through the asynchronous loader, on the UI root's per-frame runner; `callback` runs once the
  // page is shown. A load that takes longer than kAsyncLoadTimeout real seconds is given up.
  void Show(Callback callback);

  // --- Showing by class -----------------------------------------------------------------------
  // The registered instance of T (a new T on the first show) is shown; returns it, or null on failure.
  template <PageClass T>
  static T* ShowPage() {
    return ShowPage<T>(Callback{}, std::any{}, false);
  }
  template <PageClass T, PageDataValue D>
  static T* ShowPage(D&& pageData) {
    return ShowPage<T>(Callback{}, std::any(std::forward<D>(pageData)), false);
  }
  // Asynchronous: `callback` runs once the page is shown.
  template <PageClass T>
  static T* ShowPage(Callback callback, std::any pageData = {}) {
    return ShowPage<T>(std::move(callback), std::move(pageData), true);
  }
  template <PageClass T>
  static T* ShowPage(Callback callback, std::any pageData, bool isAsync) {
    const std::string& key = FullClassName<T>();
    BRUIPage* shown = nullptr;
    if (BRUIPage* known = FindPage(key)) {
      shown = ShowRegistered(*known, std::move(callback), std::move(pageData), isAsync);
    } else {
      shown = ShowPage(key, std::make_unique<T>(), std::move(callback), std::move(pageData), isAsync);
    }
    return dynamic_cast<T*>(shown);
  }

  // --- Showing by name and instance -----------------------------------------------------------
  // A name registered already keeps its instance and `pageInstance` is dropped. Returns the page shown,
  // or null when the name is empty or the instance missing (logged).
  static BRUIPage* ShowPage(std::string_view pageName, std::unique_ptr<BRUIPage> pageInstance) {
    return ShowPage(pageName, std::move(pageInstance), Callback{}, std::any{}, false);
  }
  template <PageDataValue D>
  static BRUIPage* ShowPage(std::string_view pageName, std::unique_ptr<BRUIPage> pageInstance, D&& pageData) {
    return ShowPage(pageName, std::move(pageInstance), Callback{}, std::any(std::forward<D>(pageData)), false);
  }
  static BRUIPage* ShowPage(std::string_view pageName, std::unique_ptr<BRUIPage> pageInstance, Callback callback,
                            std::any pageData = {}) {
    return ShowPage(pageName, std::move(pageInstance), std::move(callback), std::move(pageData), true);
  }
  static BRUIPage* ShowPage(std::string_view pageName, std::unique_ptr<BRUIPage> pageInstance, Callback callback,
                            std::any pageData, bool isAsync);

  // --- Closing --------------------------------------------------------------------------------
  // Closes the registered instance of T; logs when T was never shown.
  template <PageClass T>
  static void ClosePage() {
    if (BRUIPage* page = FindPage(FullClassName<T>())) {
      ClosePage(page);
    } else {
      LogNeverShown(FullClassName<T>(), "");
    }
  }
  // Closes the page registered under the name; logs when there is none.
  static void ClosePage(std::string_view pageName);
  // Closes one page: a hidden one only leaves the stack; the top gives way to the page below, which is
  // shown again; any other is hidden (and leaves the stack if it is a stack page).
  static void ClosePage(BRUIPage* target);
  // Goes back: the top of the stack is hidden and the page below shown again (without data). Nothing
  // with one page or none in the stack.
  static void ClosePage();

  // --- The stack and the registry -------------------------------------------------------------
  // Pushes a stack page (moving it to the top if it is in already) and, for HideOther, hides every other
  // active page in the stack, from the one below the top down. Other pages leave the stack untouched.
  static void PopNode(BRUIPage* page);
  // Empties the stack; no page is hidden.
  static void ClearNodes();
  // Every page shown so far, by registry name.
  static const Registry& allPages();
  // The page registered under the name, or null.
  static BRUIPage* FindPage(std::string_view pageName);
  // The stack, bottom first. Transient: do not store.
  static std::vector<BRUIPage*> currentPageNodes();
  // Test harness: destroys every page and its view, empties the stack and forgets both loaders and the
  // binding, so the next show starts as in a fresh process.
  static void ResetRegistry();

 protected:
  // A page without constructor values: no name, no template, id -1.
  BRUIPage() = default;
  // `fullClassName` gives the name (after the last "::") and the template path; binds the loader.
  BRUIPage(std::string_view fullClassName, UIType type, UIMode mode, UICollider collider);

  // Registers the page with the hub's controller for every name in m_MessageList; pages call it from
  // their load hook.
  void RegisterMessages();

  // The hub messages the page hears, filled by the page's constructor.
  std::vector<std::string> m_MessageList;
  std::any m_data;

 private:
  static BRUIPage* ShowRegistered(BRUIPage& page, Callback callback, std::any pageData, bool isAsync);
  static void LogNeverShown(std::string_view pageName, std::string_view separator);
  // Shows `page` again after the one above it closed; the closed page is hidden once it is shown.
  static void ReShowAfterClose(BRUIPage& page, BRUIPage& closed);

  // Builds the view from the template; false when nothing could be instantiated.
  bool LoadViewSync();
  // Records the view and places it under its layer, keeping the template's layout.
  void AnchorView(rt::GameObject& view);
  // Active, Refresh, PopNode.
  void Present();
  static rt::Routine ShowAsync(rt::Ref<BRUIPage> self, Callback callback);
  void CompleteAsyncLoad(const rt::GameObject* prefab, uint64_t request, const Callback& callback);

  std::string name_;
  int32_t id_ = -1;
  UIType type_ = UIType::Normal;
  UIMode mode_ = UIMode::DoNothing;
  UICollider collider_ = UICollider::None;
  std::string uiPath_;
  rt::Ref<rt::GameObject> view_;
  bool isAsyncUI_ = false;
  bool isActived_ = false;
  bool asyncLoading_ = false;
  uint64_t asyncRequest_ = 0;  // the load a completion must answer; later requests supersede earlier ones
};

// Gives a page class its constructor values and its name:
//   class GamePlayPage : public PageOf<GamePlayPage> {
//    public:
//     GamePlayPage() : PageOf(UIType::Normal, UIMode::HideOther, UICollider::None) {}
//   };
// Base is BRUIPage or another page base (GamePage).
template <typename Derived, typename Base = BRUIPage>
class PageOf : public Base {
 protected:
  PageOf(UIType type, UIMode mode, UICollider collider) : Base(FullClassName<Derived>(), type, mode, collider) {}
};

}  // namespace Bramble::UI
