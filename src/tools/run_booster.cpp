/*
 * Finds a booster's button by its path in the HUD's view and gives its centre on the screen, or
 * nothing when a step of that search fails.
 */
#include "tools/run_booster.h"

#include <string_view>

#include "runtime/core/game_object.h"
#include "tools/ui_touch.h"
#include "ui/framework/brui_page.h"
#include "ui/framework/class_name.h"
#include "ui/screens/game_play_page.h"

namespace Tessera::Tools {
namespace {

// The buttons' places in the HUD's view.
std::string_view ButtonPath(PropType booster) {
  switch (booster) {
    case PropType::HAMMER: return "Banner/hammer/Button-hammer";
    case PropType::CROSS: return "Banner/cross/Button-cross";
    case PropType::COLORFUL: return "Banner/colorful/Button-colorful";
    case PropType::NONE: break;
  }
  // An empty path stands for "no button"; the caller tests for it before it searches the view.
  return {};
}

}  // namespace

std::optional<rt::Vec2> BoosterButtonOnScreen(PropType booster) {
  using Bramble::UI::BRUIPage;
  const BRUIPage* hud = BRUIPage::FindPage(Bramble::UI::FullClassName<Bramble::UI::GamePlayPage>());
  const rt::GameObject* view = hud != nullptr ? hud->gameObject() : nullptr;
  const std::string_view path = ButtonPath(booster);
  // A missing HUD, a HUD without a view and PropType::NONE all end as a null button, so the one
  // test below covers them.
  const rt::GameObject* button = view != nullptr && !path.empty() ? view->Find(path) : nullptr;
  if (button == nullptr || !button->activeInHierarchy()) return std::nullopt;
  return ScreenCentreOf(*button);
}

}  // namespace Tessera::Tools
