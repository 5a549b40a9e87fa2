/*
 * Turns a scene into flat lists for drawing: cameras by depth, one camera's drawable components in
 * paint order, and the enabled masks. The lists are gathered by the same walk, which skips an
 * inactive object together with its subtree. They point at the scene's own components, so they
 * must not be used after those are destroyed. IsVisibleThroughMasks tests a point against masks
 * gathered this way.
 */
#include "runtime/render/draw_list.h"

#include "runtime/core/scene.h"
#include "runtime/render/sorting_layers.h"
#include "runtime/render/sprite_mask.h"

#include <algorithm>

namespace rt {

namespace {

// Visits the objects active in the hierarchy, depth first, parents before children.
template <typename Visit>
void VisitActive(const GameObject& object, Visit& visit) {
  if (!object.activeSelf()) return;
  visit(object);
  for (const auto& child : object.children()) VisitActive(*child, visit);
}

template <typename Visit>
void VisitActive(const Scene& scene, Visit visit) {
  for (const auto& root : scene.roots()) VisitActive(*root, visit);
}

// Holds the sort keys beside the entry, so the layer name is looked up once per entry and not in
// every comparison.
struct SortedEntry {
  int layer;
  int order;
  DrawEntry entry;
};

}  // namespace

std::vector<const Camera*> CamerasInDrawOrder(const Scene& scene) {
  std::vector<const Camera*> cameras;
  VisitActive(scene, [&cameras](const GameObject& object) {
    for (const Camera* camera : object.GetComponents<Camera>()) {
      if (camera->enabled()) cameras.push_back(camera);
    }
  });
  // The stable sort keeps cameras of equal depth in scene order.
  std::stable_sort(cameras.begin(), cameras.end(),
                   [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
  return cameras;
}

std::vector<DrawEntry> CollectDrawList(const Scene& scene, const Camera& camera) {
  std::vector<SortedEntry> sorted;
  VisitActive(scene, [&sorted, &camera](const GameObject& object) {
    // This leaves out only the object itself; its children have layers of their own and are still
    // visited.
    if (!camera.Sees(object.layer())) return;
    // One pass over all components, not one per kind, keeps sprites, particles and lines from
    // being grouped by kind when their sort keys are equal.
    for (const Component* component : object.GetComponents<Component>()) {
      if (!component->enabled()) continue;
      if (const auto* renderer = dynamic_cast<const SpriteRenderer*>(component)) {
        if (renderer->sprite == nullptr) continue;
        sorted.push_back({SortingLayerIndex(renderer->sortingLayerName), renderer->sortingOrder, {.sprite = renderer}});
      } else if (const auto* system = dynamic_cast<const ParticleSystem*>(component)) {
        if (system->particles().empty()) continue;
        const ParticleSystemDefinition& d = system->definition();
        sorted.push_back({SortingLayerIndex(d.sortingLayerName), d.sortingOrder, {.particles = system}});
      } else if (const auto* line = dynamic_cast<const LineRenderer*>(component)) {
        if (line->positions.size() < 2) continue;
        sorted.push_back({SortingLayerIndex(line->sortingLayerName), line->sortingOrder, {.line = line}});
      }
    }
  });
  std::stable_sort(sorted.begin(), sorted.end(), [](const SortedEntry& a, const SortedEntry& b) {
    // The layer decides before the order: layer 0 with order 99 comes before layer 1 with order 0.
    // On a tie the walk's order stays, so a parent comes before its child.
    return a.layer != b.layer ? a.layer < b.layer : a.order < b.order;
  });
  std::vector<DrawEntry> list;
  list.reserve(sorted.size());
  for (const SortedEntry& s : sorted) list.push_back(s.entry);
  return list;
}

// No camera is asked here, so masks are gathered whatever their object's layer.
std::vector<const SpriteMask*> CollectMasks(const Scene& scene) {
  std::vector<const SpriteMask*> masks;
  VisitActive(scene, [&masks](const GameObject& object) {
    for (const SpriteMask* mask : object.GetComponents<SpriteMask>()) {
      if (mask->enabled()) masks.push_back(mask);
    }
  });
  return masks;
}

bool IsVisibleThroughMasks(const SpriteRenderer& renderer, Vec2 world, const std::vector<const SpriteMask*>& masks) {
  if (renderer.maskInteraction == SpriteMaskInteraction::None) return true;
  // With no covering mask at the point this is false, so a renderer visible inside masks is hidden
  // there and one visible outside them is shown.
  const bool inside = std::any_of(masks.begin(), masks.end(), [&](const SpriteMask* mask) {
    return mask->Covers(renderer) && mask->ContainsPoint(world);
  });
  return renderer.maskInteraction == SpriteMaskInteraction::VisibleInsideMask ? inside : !inside;
}

}  // namespace rt
