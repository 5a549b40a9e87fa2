/*
 * Tells the component registry how to build the screens' own components from template fields;
 * Level takes none, MapScenery takes three.
 */
#include "ui/screens/screen_components.h"

#include "runtime/prefabs/component_registry.h"
#include "ui/screens/level_entry.h"
#include "ui/screens/map_scenery.h"

namespace Bramble::UI {

void RegisterScreenComponents(rt::ComponentRegistry& registry) {
  registry.Register<Level>("Level", [](Level&, rt::FieldReader&) {});
  registry.Register<MapScenery>("MapScenery", [](MapScenery& scenery, rt::FieldReader& in) {
    in.Read("pictures", scenery.pictures);
    // The check runs only when Read succeeds; written as !(x > 0), it refuses NaN as well as zero
    // and negatives.
    if (in.Read("panelHeight", scenery.panelHeight) && !(scenery.panelHeight > 0)) {
      in.Fail("panelHeight", "expected a height above 0");
    }
    in.Read("offsetX", scenery.offsetX);
  });
}

}  // namespace Bramble::UI
