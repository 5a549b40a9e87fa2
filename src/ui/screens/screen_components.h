// The game screens' own template components by type name ("Level", "MapScenery"), registered in the
// shared component registry before a screen loads its template.
#pragma once

namespace rt {
class ComponentRegistry;
}

namespace Bramble::UI {

void RegisterScreenComponents(rt::ComponentRegistry& registry);

}  // namespace Bramble::UI
