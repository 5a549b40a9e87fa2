// The page templates' widgets by type name ("LoopScrollView", "SliderControl", "PageScrollRect",
// "SelfAdaptionImage", "Slider"), registered in the shared component registry when the page loader is bound.
#pragma once

namespace rt {
class ComponentRegistry;
}

namespace Bramble::UI {

void RegisterWidgetComponents(rt::ComponentRegistry& registry);

}  // namespace Bramble::UI
