/*
 * Shows the state of the simulated native bridge and passes the player's answers back to it.
 * Attach builds the view from its template, binds the children and draws once; after that each
 * Update advances the bridge's clock and redraws. The view keeps no copy of the sheet: everything
 * is read again from the bridge each time, so a sheet that ends or is replaced needs no
 * notification.
 */
#include "ui/shop/sim_native_view.h"

#include <string>

#include "platform/sim_native_bridge.h"
#include "runtime/core/game_object.h"
#include "runtime/core/scene.h"
#include "runtime/log/debug.h"
#include "runtime/prefabs/prefabs.h"
#include "runtime/time/time.h"
#include "runtime/ui/text.h"
#include "ui/framework/brui_root.h"
#include "ui/screens/view_children.h"

namespace Bramble::UI {

namespace {

constexpr std::string_view kView = "SimNative";

std::string_view TitleOf(const Tessera::SimSheet& sheet) {
  switch (sheet.kind) {
    case Tessera::SimSheet::Kind::Purchase: return "TEST STORE";
    case Tessera::SimSheet::Kind::Video: return "TEST VIDEO AD";
    case Tessera::SimSheet::Kind::Placeholder: return "TEST SCREEN";
  }
  // Reached only by a value outside the named kinds; the switch has no default, so compilers can
  // warn when a new kind is not handled.
  return "TEST";
}

void SetText(const rt::Ref<rt::Text>& label, std::string_view text) {
  if (rt::Text* live = label.Get()) {
    // Show runs every frame, so an unchanged text is not assigned again.
    if (live->text != text) live->text = std::string(text);
  }
}

}  // namespace

SimNativeView* SimNativeView::Attach(Tessera::SimNativeBridge& bridge) {
  const rt::GameObject* prefab = rt::Prefabs::Load(TEMPLATE);
  rt::Transform* root = BRUIRoot::Instance().root();
  if (prefab == nullptr || root == nullptr) {
    rt::Debug::LogError("[UI] the test native layer has no view: \"" + std::string(TEMPLATE) + "\" is missing");
    return nullptr;
  }
  // Last under the root: above every layer, the pop-ups included.
  rt::GameObject& view = rt::Instantiate(*prefab, &root->gameObject());
  SimNativeView& component = view.AddComponent<SimNativeView>();
  // Show reads the bridge and the bound children, so both must be in place before the first call.
  component.bridge_ = &bridge;
  component.Bind(view);
  // Draws at once, so the template's own initial state is not left standing until the first
  // Update.
  component.Show();
  return &component;
}

void SimNativeView::Bind(rt::GameObject& view) {
  banner_ = FindChild(view, "Banner", kView);
  blocker_ = FindChild(view, "Blocker", kView);
  countdownObject_ = FindChild(view, "Blocker/Sheet/Countdown", kView);
  buttons_ = FindChild(view, "Blocker/Sheet/Buttons", kView);
  note_ = FindChildComponent<rt::Text>(view, "Blocker/Sheet/Note", kView);
  title_ = FindChildComponent<rt::Text>(view, "Blocker/Sheet/Title/Text", kView);
  text_ = FindChildComponent<rt::Text>(view, "Blocker/Sheet/Text", kView);
  // The text sits on the countdown object itself; when that child was not found the label stays
  // null and SetText skips it.
  countdown_ = countdownObject_.Get() != nullptr ? countdownObject_->GetComponent<rt::Text>() : nullptr;
  WireButton(view, "Blocker/Sheet/Buttons/Button-buy", kView, [this] { bridge_->Buy(); });
  WireButton(view, "Blocker/Sheet/Buttons/Button-cancel", kView, [this] { bridge_->Cancel(); });
}

void SimNativeView::Update() {
  // The clock moves before the redraw, so a sheet that ends in this frame is already gone from the
  // picture. Unscaled time keeps it running when the game's time is slowed or stopped.
  bridge_->Update(rt::Time::unscaledDeltaTime());
  Show();
}

void SimNativeView::Show() {
  SetObjectActive(banner_, bridge_->bannerShown());
  const Tessera::SimSheet* sheet = bridge_->front();
  // The sheet's widgets are children of the blocker, so switching it off hides them all and their
  // old texts can stay as they are.
  SetObjectActive(blocker_, sheet != nullptr);
  if (sheet == nullptr) return;
  const bool purchase = sheet->kind == Tessera::SimSheet::Kind::Purchase;
  const bool video = sheet->kind == Tessera::SimSheet::Kind::Video;
  SetText(title_, TitleOf(*sheet));
  SetText(text_, sheet->text);
  SetObjectActive(buttons_, purchase);
  SetText(note_, purchase ? Tessera::SimNativeBridge::TEST_NOTE : "This is a test: it closes by itself.");
  // A video always counts down, a purchase only when the bridge answers by itself, and a
  // placeholder never. A purchase waiting for the player therefore shows its buttons without a
  // countdown.
  SetObjectActive(countdownObject_, video || (purchase && bridge_->answersByItself()));
  SetText(countdown_, std::to_string(sheet->SecondsLeft()));
}

}  // namespace Bramble::UI
