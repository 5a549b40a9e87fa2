/*
 * Walks the tree under a root canvas depth first and hands the caller each enabled graphic with
 * the group state and clip box gathered on the way down. An inactive object ends the walk for its
 * whole subtree.
 */
#include "runtime/ui/graphic_walk.h"

#include "runtime/core/game_object.h"
#include "runtime/ui/canvas.h"
#include "runtime/ui/canvas_group.h"
#include "runtime/ui/graphic.h"
#include "runtime/ui/mask.h"
#include "runtime/ui/rect_transform.h"

#include <algorithm>

namespace rt {

namespace {

struct Inherited {
  CanvasGroup::State group;
  bool clipped = false;
  Rect clip{};
};

// The smallest upright box around all four corners, so a rotated element clips to a box larger
// than itself.
Rect WorldBox(const RectTransform& rect) {
  const auto corners = rect.GetWorldCorners();
  Vec2 low = corners[0];
  Vec2 high = corners[0];
  for (const Vec2 corner : corners) {
    low = {std::min(low.x, corner.x), std::min(low.y, corner.y)};
    high = {std::max(high.x, corner.x), std::max(high.y, corner.y)};
  }
  return {low.x, low.y, high.x - low.x, high.y - low.y};
}

// Boxes that do not overlap give a zero size rather than a negative one.
Rect Intersect(const Rect& a, const Rect& b) {
  const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

bool ClipsChildren(const GameObject& object) {
  const Mask* mask = object.GetComponent<Mask>();
  const RectMask2D* rectMask = object.GetComponent<RectMask2D>();
  return (mask != nullptr && mask->enabled()) || (rectMask != nullptr && rectMask->enabled());
}

// The inherited state is passed by value: what a node adds reaches its descendants but not its
// siblings.
void Walk(const GameObject& node, const Canvas& root, Inherited inherited,
          const std::function<void(const GraphicVisit&)>& visit) {
  if (!node.activeSelf()) return;
  inherited.group = CanvasGroup::Combine(node, inherited.group);
  for (Graphic* graphic : node.GetComponents<Graphic>()) {
    if (!graphic->enabled()) continue;
    visit({*graphic, root, inherited.group.alpha, inherited.group.interactable,
           inherited.group.blocksRaycasts, inherited.clipped, inherited.clip});
  }
  // Added after the node's own graphics are visited, so a mask limits its descendants and not
  // itself. Nested masks narrow the clip to their common area.
  if (ClipsChildren(node)) {
    if (const RectTransform* rect = node.GetComponent<RectTransform>()) {
      const Rect box = WorldBox(*rect);
      inherited.clip = inherited.clipped ? Intersect(inherited.clip, box) : box;
      inherited.clipped = true;
    }
  }
  for (size_t i = 0; i < node.childCount(); ++i) Walk(node.GetChild(i), root, inherited, visit);
}

}  // namespace

void WalkGraphics(const Canvas& root, const std::function<void(const GraphicVisit&)>& visit) {
  if (!root.gameObject().activeInHierarchy()) return;
  const GameObject* parent = root.gameObject().parent();
  Inherited start;
  // Starts from the parent because Walk combines the canvas object's own group; starting at the
  // canvas would count that group twice.
  if (parent != nullptr) start.group = CanvasGroup::StateAt(*parent);
  Walk(root.gameObject(), root, start, visit);
}

}  // namespace rt
