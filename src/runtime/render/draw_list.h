// What a drawing backend draws, in order. Cameras draw in order of depth (lowest first); within one
// camera, sprites, particle systems and lines sort by sorting layer, then sorting order, then their place in
// the hierarchy (depth first, parents before children, earlier siblings first).
#pragma once

#include "runtime/render/camera.h"
#include "runtime/render/line_renderer.h"
#include "runtime/render/particle_system.h"
#include "runtime/render/sprite_renderer.h"

#include <vector>

namespace rt {

class Scene;
class SpriteMask;

// One thing to draw: exactly one of the pointers is set. Transient: valid for this frame only.
struct DrawEntry {
  const SpriteRenderer* sprite = nullptr;
  const ParticleSystem* particles = nullptr;
  const LineRenderer* line = nullptr;
};

// Enabled cameras active in the hierarchy, lowest depth first (ties: hierarchy order).
std::vector<const Camera*> CamerasInDrawOrder(const Scene& scene);

// The visible sprite renderers (enabled, active in the hierarchy, with a sprite, on a layer the camera
// sees), particle systems with live particles and lines of two points or more, in draw order.
std::vector<DrawEntry> CollectDrawList(const Scene& scene, const Camera& camera);

// Enabled masks active in the hierarchy.
std::vector<const SpriteMask*> CollectMasks(const Scene& scene);

// Whether the renderer shows at a world point once its mask interaction is applied: inside any
// covering mask for VisibleInsideMask, outside all of them for VisibleOutsideMask, always for None.
bool IsVisibleThroughMasks(const SpriteRenderer& renderer, Vec2 world,
                           const std::vector<const SpriteMask*>& masks);

}  // namespace rt
