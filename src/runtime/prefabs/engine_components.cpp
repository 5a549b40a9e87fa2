/*
 * Fills a registry by running each engine module's registration in turn.
 */
#include "runtime/prefabs/engine_readers.h"

namespace rt {

void RegisterEngineComponents(ComponentRegistry& registry) {
  RegisterRenderComponents(registry);
  RegisterUiComponents(registry);
  RegisterInputComponents(registry);
}

}  // namespace rt
