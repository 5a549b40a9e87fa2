// The board's component types for templates: squares, every item class, the item factory, the
// sprite preloader and the match engine, each reading its own template fields.
#pragma once

#include "runtime/prefabs/component_registry.h"

namespace Tessera {

// Registers (or replaces) the board's types in `registry`.
void RegisterBoardComponents(rt::ComponentRegistry& registry);
// Registers them in the shared registry once per process; the board calls it before it loads
// "Prefabs/Level" and "Prefabs/Square".
void EnsureBoardComponentsRegistered();

}  // namespace Tessera
