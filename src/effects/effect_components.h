// The effect components that templates can name in "components": LineRenderer, TextureOffset,
// LineFlashMove, CameraShake, TweenPositionArc, RandomPosition and UVMove. Register them before the
// first template that carries one is loaded. Field names are the components' own member names.
#pragma once

#include "runtime/prefabs/component_registry.h"

namespace Tessera {

// Safe to call again.
void RegisterEffectComponents(rt::ComponentRegistry& registry);

}  // namespace Tessera
