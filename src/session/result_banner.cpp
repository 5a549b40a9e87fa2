/*
 * Builds the result panel out of plain UI components each time it is shown, and keeps no pointer
 * to it. The scene itself is the only state: Find looks the panel up by name under the popup
 * layer, and Show uses that to clear an old one before adding the next. A tap hides the panel,
 * destroys it and then runs the caller's action.
 */
#include "session/result_banner.h"

#include <string>
#include <utility>

#include "runtime/core/game_object.h"
#include "runtime/core/object.h"
#include "runtime/core/scene.h"
#include "runtime/core/transform.h"
#include "runtime/ui/button.h"
#include "runtime/ui/image.h"
#include "runtime/ui/rect_transform.h"
#include "runtime/ui/text.h"
#include "ui/framework/brui_root.h"

namespace Tessera {

namespace {

constexpr rt::Color kDim{0, 0, 0, 0.7f};
// Labels are dark grey unless told otherwise; on the dimmed panel the words must be light.
constexpr rt::Color kWords = rt::Color::White();
constexpr int kFontSize = 30;
constexpr float kTextMargin = 40;  // canvas units on each side

rt::GameObject& AddStretchedChild(rt::GameObject& parent, std::string name) {
  rt::GameObject& child = parent.AddChild(std::move(name));
  child.SetLayer(Bramble::UI::BRUIRoot::kLayerUI);
  rt::RectTransform::Require(child).StretchToParent();
  child.transform().SetLocalScale({1, 1, 1});
  return child;
}

}  // namespace

rt::GameObject* ResultBanner::Find() {
  rt::Transform* layer = Bramble::UI::BRUIRoot::Instance().popupRoot();
  return layer != nullptr ? layer->gameObject().Find(OBJECT_NAME) : nullptr;
}

void ResultBanner::Show(std::string_view text, std::function<void()> onTap) {
  // Removed at once, before the new panel takes the same name, so that Find has one candidate.
  if (rt::GameObject* old = Find()) rt::DestroyImmediate(old);
  rt::Transform* layer = Bramble::UI::BRUIRoot::Instance().popupRoot();
  // Without a popup layer nothing is shown, and onTap is never run.
  if (layer == nullptr) return;

  rt::GameObject& panel = AddStretchedChild(layer->gameObject(), std::string(OBJECT_NAME));
  panel.AddComponent<rt::Image>().color = kDim;
  // The listener holds a Ref, not the raw reference, so it can tell when the panel is gone.
  rt::Ref<rt::GameObject> self(&panel);
  panel.AddComponent<rt::Button>().onClick.AddListener([self, onTap = std::move(onTap)] {
    rt::GameObject* shown = self.Get();
    if (shown == nullptr || !shown->activeSelf()) return;  // one tap goes on once
    shown->SetActive(false);
    rt::Destroy(shown);
    if (onTap) onTap();
  });

  rt::GameObject& label = AddStretchedChild(panel, "Text");
  // The stretched label is pulled in by 40 units on both sides: a 720-unit panel leaves 640 for
  // the words.
  rt::RectTransform::Require(label).SetOffsetMin({kTextMargin, 0});
  rt::RectTransform::Require(label).SetOffsetMax({-kTextMargin, 0});
  rt::Text& words = label.AddComponent<rt::Text>();
  words.text = std::string(text);
  words.fontSize = kFontSize;
  words.alignment = rt::TextAnchor::MiddleCenter;
  words.color = kWords;
}

}  // namespace Tessera
