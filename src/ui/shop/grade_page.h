// A page without rules of its own: a template shows it and its free button hides it.
#pragma once

#include "ui/framework/brui_page.h"

namespace rt {
class GameObject;
}

namespace Bramble::UI {

class GradePage final : public PageOf<GradePage> {
 public:
  GradePage();

  // The load hook: the template's "Frame/Button-close" hides the page.
  void Awake(rt::GameObject& view) override;
  void OnFreeClick();
};

}  // namespace Bramble::UI
