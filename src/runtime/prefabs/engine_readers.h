// The readers of the engine's component types, one function per engine module.
#pragma once

#include "runtime/core/game_object.h"
#include "runtime/prefabs/component_registry.h"

namespace rt {

void RegisterRenderComponents(ComponentRegistry& registry);
void RegisterUiComponents(ComponentRegistry& registry);
void RegisterInputComponents(ComponentRegistry& registry);

// A template's "rect" block: adds the object's RectTransform (or configures the one it has).
void ReadRectBlock(GameObject& object, FieldReader& rect);

}  // namespace rt
