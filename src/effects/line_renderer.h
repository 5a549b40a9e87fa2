// The colourful piece's lightning is drawn with the engine's line renderer.
#pragma once

#include "runtime/render/line_renderer.h"

namespace Tessera {

using LineRenderer = rt::LineRenderer;

}  // namespace Tessera
