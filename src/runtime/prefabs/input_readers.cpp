// Template fields of the input components.
#include "runtime/input/box_collider_2d.h"
#include "runtime/prefabs/engine_readers.h"

namespace rt {

void RegisterInputComponents(ComponentRegistry& registry) {
  registry.Register<BoxCollider2D>("BoxCollider2D", [](BoxCollider2D& box, FieldReader& in) {
    in.Read("size", box.size);
    in.Read("offset", box.offset);
  });
}

}  // namespace rt
