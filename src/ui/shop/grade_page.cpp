/*
 * Wires one button, whose click hides the page; a template without it gets an error line from
 * WireButton.
 */
#include "ui/shop/grade_page.h"

#include "runtime/core/game_object.h"
#include "ui/screens/view_children.h"

namespace Bramble::UI {

GradePage::GradePage() : PageOf(UIType::Normal, UIMode::DoNothing, UICollider::None) {}

void GradePage::Awake(rt::GameObject& view) {
  WireButton(view, "Frame/Button-close", "GradePage", [this] { OnFreeClick(); });
}

void GradePage::OnFreeClick() { Hide(); }

}  // namespace Bramble::UI
