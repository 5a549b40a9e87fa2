/*
 * Builds a page's view on demand and keeps its visible state. Show loads and instantiates the
 * template when there is no view, places the view under the layer of the page's type and calls
 * Awake; Present then activates, refreshes and stacks the page. While the view lives, later shows
 * go straight to Present. The view is reached through `view_`, which can yield null, so the
 * methods here test it before use.
 */
#include "ui/framework/brui_page.h"

#include "app/controller.h"
#include "runtime/core/game_object.h"
#include "runtime/core/scene.h"
#include "runtime/log/debug.h"
#include "runtime/prefabs/prefabs.h"
#include "runtime/tween/tweens.h"
#include "runtime/ui/rect_transform.h"
#include "ui/framework/brui_bind.h"
#include "ui/framework/brui_root.h"

#include <chrono>

namespace Bramble::UI {

// `uiPath_` is built from `name_`, which works because the class declares `name_` first:
// "Bramble::UI::GamePlayPage" gives "UI/Page/GamePlayPage".
BRUIPage::BRUIPage(std::string_view fullClassName, UIType type, UIMode mode, UICollider collider)
    : name_(ShortClassName(fullClassName)),
      type_(type),
      mode_(mode),
      collider_(collider),
      uiPath_("UI/Page/" + name_) {
  BRUIBind::Bind();
}

BRUIPage::~BRUIPage() = default;

rt::GameObject* BRUIPage::gameObject() const { return view_.Get(); }

rt::Transform* BRUIPage::transform() const {
  rt::GameObject* view = view_.Get();
  return view != nullptr ? &view->transform() : nullptr;
}

rt::RectTransform* BRUIPage::rectTransform() const {
  rt::GameObject* view = view_.Get();
  return view != nullptr ? view->GetComponent<rt::RectTransform>() : nullptr;
}

std::string BRUIPage::ToString() const {
  return ">Name:" + name_ + ",ID:" + std::to_string(id_) + ",Type:" + std::string(Name(type_)) +
         ",ShowMode:" + std::string(Name(mode_)) + ",Collider:" + std::string(Name(collider_));
}

void BRUIPage::Awake(rt::GameObject&) {}

void BRUIPage::Refresh() {}

void BRUIPage::OnMessage(const IMessage&) {}

void BRUIPage::Active() {
  if (rt::GameObject* view = view_.Get()) {
    view->SetActive(true);
    view->SetAsLastSibling();
  }
  // Set even without a view, so a page that has no template still counts as active.
  isActived_ = true;
}

void BRUIPage::Hide() {
  if (rt::GameObject* view = view_.Get()) view->SetActive(false);
  // The data lasts for one showing; a page that needs it again must be given it again.
  m_data.reset();
  isActived_ = false;
}

rt::GameObject* BRUIPage::PressTarget(std::string_view childPath) {
  rt::GameObject* view = gameObject();
  return view != nullptr ? view->Find(childPath) : nullptr;
}

bool BRUIPage::IsAnimating() const {
  const rt::GameObject* view = gameObject();
  return view != nullptr && rt::Tweens::IsAnimating(*view);
}

bool BRUIPage::isActive() const {
  const rt::GameObject* view = view_.Get();
  // Either sign is enough: a page shown but keeping its view inactive is still active here.
  return (view != nullptr && view->activeSelf()) || isActived_;
}

bool BRUIPage::CheckIfNeedBack() const {
  return type_ == UIType::Normal && (mode_ == UIMode::HideOther || mode_ == UIMode::NeedBack);
}

bool BRUIPage::CheckIfNeedBack(const BRUIPage* page) { return page != nullptr && page->CheckIfNeedBack(); }

void BRUIPage::RegisterMessages() { Controller::Instance().RegisterViewCommand(*this, m_MessageList); }

void BRUIPage::Show() {
  // An empty path skips loading, and the page is presented without a view.
  if (view_.Get() == nullptr && !uiPath_.empty()) {
    if (!LoadViewSync()) {
      rt::Debug::LogError("[UI] Cant sync load your ui prefab.");
      return;
    }
  }
  Present();
}

bool BRUIPage::LoadViewSync() {
  const rt::GameObject* prefab = nullptr;
  if (delegateSyncLoadUI) {
    prefab = delegateSyncLoadUI(uiPath_);
  } else {
    const auto started = std::chrono::steady_clock::now();
    prefab = rt::Prefabs::Load(uiPath_);
    const auto elapsed =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started);
    rt::Debug::LogError("Loading UI Time:" + std::to_string(elapsed.count()) + "ms");
  }
  if (prefab == nullptr) return false;
  rt::GameObject& view = rt::Instantiate(*prefab);
  // Placed before Awake, so the hook already finds gameObject() set and the view in its layer.
  AnchorView(view);
  Awake(view);
  isAsyncUI_ = false;
  return true;
}

void BRUIPage::AnchorView(rt::GameObject& view) {
  // Recorded before the layer test: with no layer the page still owns the view, which stays where
  // it was instantiated.
  view_ = &view;
  BRUIRoot& root = BRUIRoot::Instance();
  rt::Transform* layer = root.LayerOf(type_);
  if (layer == nullptr) return;
  // Re-parenting moves the view into the layer's space: put the template's own layout back after it.
  rt::Transform& placed = view.transform();
  // Scale, and below it position and size, are read before SetParent, since afterwards the
  // template's values could be lost.
  const rt::Vec3 scale = placed.localScale();
  if (rt::RectTransform* rect = view.GetComponent<rt::RectTransform>()) {
    const rt::Vec2 anchored = rect->anchoredPosition();
    const rt::Vec2 size = rect->sizeDelta();
    view.SetParent(&layer->gameObject(), false);
    rect->SetAnchoredPosition(anchored);
    rect->SetSizeDelta(size);
  } else {
    // Without a rect there is no anchored layout to keep, so the plain local position is restored
    // instead.
    const rt::Vec3 position = placed.localPosition();
    view.SetParent(&layer->gameObject(), false);
    placed.SetLocalPosition(position);
  }
  placed.SetLocalScale(scale);
}

void BRUIPage::Present() {
  // Refresh runs on a page that is already active, and the stack changes last, once this page is
  // up.
  Active();
  Refresh();
  PopNode(this);
}

}  // namespace Bramble::UI
