// The readers of the engine's component types, one function per engine module.
#pragma once

#include "runtime/core/game_object.h"
#include "runtime/prefabs/component_registry.h"

namespace rt {

class ScrollRect;

void RegisterRenderComponents(ComponentRegistry& registry);
void RegisterUiComponents(ComponentRegistry& registry);
void RegisterInputComponents(ComponentRegistry& registry);

// A template's "rect" block: adds the object's RectTransform (or configures the one it has).
void ReadRectBlock(GameObject& object, FieldReader& rect);
// The fields of a scroll area, for the game's own scroll areas derived from it.
void ReadScrollRect(ScrollRect& scroll, FieldReader& in);

}  // namespace rt
