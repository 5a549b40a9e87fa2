// Point queries over the 2D colliders of the scene: which square is under a touch.
#pragma once

#include "runtime/core/app.h"
#include "runtime/core/math.h"
#include "runtime/core/object.h"

#include <cstdint>
#include <vector>

namespace rt {

class BoxCollider2D;

class Physics2D : public Service {
 public:
  static constexpr uint32_t kAllLayers = 0xFFFFFFFFu;

  // The collider under a world point in the current App, or null. Only enabled colliders of active
  // objects whose layer is in the mask (bit n = layer n) count. When several contain the point, the
  // one nearest the camera wins (lowest world z); on equal z, the one enabled last.
  static BoxCollider2D* OverlapPoint(Vec2 world, uint32_t layerMask = kAllLayers);
  BoxCollider2D* Overlap(Vec2 world, uint32_t layerMask = kAllLayers);

  // Colliders enter and leave the query set as they are enabled and disabled.
  void Add(BoxCollider2D& collider);
  void Remove(BoxCollider2D& collider);

 private:
  std::vector<Ref<BoxCollider2D>> colliders_;  // in the order they were enabled
};

}  // namespace rt
