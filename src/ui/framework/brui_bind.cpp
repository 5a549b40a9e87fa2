/*
 * Registers the widget components and installs the prefab loader for pages, doing nothing while
 * the flag is set.
 */
#include "ui/framework/brui_bind.h"

#include "runtime/prefabs/component_registry.h"
#include "runtime/prefabs/prefabs.h"
#include "ui/framework/brui_page.h"
#include "ui/framework/widget_components.h"

namespace Bramble::UI {

void BRUIBind::Bind() {
  if (isBind) return;
  // Set before the work, so a nested call returns at once.
  isBind = true;
  RegisterWidgetComponents(rt::ComponentRegistry::Shared());
  BRUIPage::delegateSyncLoadUI = [](std::string_view path) { return rt::Prefabs::Load(path); };
}

}  // namespace Bramble::UI
