#include "runtime/ui/canvas_system.h"

#include "runtime/core/game_object.h"
#include "runtime/input/input.h"
#include "runtime/ui/canvas.h"
#include "runtime/ui/grid_layout_group.h"
#include "runtime/ui/rect_transform.h"

#include <algorithm>
#include <optional>
#include <tuple>

namespace rt {

namespace {

// Sibling indices from the root down, compared element by element: {0, 2} sorts before {0, 2, 1},
// and both before {0, 3}. A parent therefore precedes its children.
std::vector<size_t> HierarchyIndices(const GameObject& object) {
  std::vector<size_t> indices;
  for (const GameObject* node = &object; node != nullptr; node = node->parent()) {
    indices.push_back(node->GetSiblingIndex());
  }
  std::reverse(indices.begin(), indices.end());
  return indices;
}

// From the canvas down, each element against the rect its parent has just been given (the canvas
// itself against whatever is above it).
void LayOutTree(GameObject& node, const std::optional<Rect>& parentRect) {
  if (!node.activeSelf()) return;
  Rect own{};
  if (const RectTransform* rect = node.GetComponent<RectTransform>()) {
    if (parentRect) {
      rect->ForceUpdateWithin(*parentRect);
    } else {
      rect->ForceUpdate();
    }
    own = rect->laidOutRect();
  }
  // Grids run after this node's rect is current and before the descent, so the children are
  // visited with the grid's changes in place.
  for (GridLayoutGroup* grid : node.GetComponents<GridLayoutGroup>()) {
    if (grid->enabled()) grid->ApplyLayout();
  }
  // A node without a RectTransform hands its children an empty rect, not the one from further up.
  for (size_t i = 0; i < node.childCount(); ++i) LayOutTree(node.GetChild(i), own);
}

}  // namespace

CanvasSystem::CanvasSystem(App& app) : app_(app) {
  app_.Get<Input>();  // the screen size comes from it; its frame step goes first
  hookIds_.push_back(app_.AddPhaseHook(FramePhase::Input, [this] { UpdateLayout(); }));
  hookIds_.push_back(app_.AddPhaseHook(FramePhase::EndOfFrame, [this] { UpdateLayout(); }));
}

CanvasSystem::~CanvasSystem() {
  for (const int id : hookIds_) app_.RemovePhaseHook(id);
}

CanvasSystem& CanvasSystem::Current() { return App::Current().Get<CanvasSystem>(); }

void CanvasSystem::Register(Canvas& canvas) {
  // Removing first keeps a canvas in the list once, even if it registers twice.
  Unregister(canvas);
  canvases_.emplace_back(&canvas);
}

void CanvasSystem::Unregister(Canvas& canvas) { std::erase(canvases_, Ref<Canvas>(&canvas)); }

void CanvasSystem::Register(GridLayoutGroup& grid) {
  Unregister(grid);
  grids_.emplace_back(&grid);
}

void CanvasSystem::Unregister(GridLayoutGroup& grid) { std::erase(grids_, Ref<GridLayoutGroup>(&grid)); }

std::vector<Canvas*> CanvasSystem::RootCanvasesInDrawOrder() const {
  struct Entry {
    Canvas* canvas;
    bool overlay;
    float cameraDepth;
    std::vector<size_t> hierarchy;
  };
  std::vector<Entry> entries;
  for (const Ref<Canvas>& ref : canvases_) {
    Canvas* canvas = ref.Get();
    if (canvas == nullptr || !canvas->isActiveAndEnabled() || !canvas->isRootCanvas()) continue;
    const Camera* camera = canvas->eventCamera();
    entries.push_back({canvas, camera == nullptr, camera != nullptr ? camera->depth : 0.0f,
                       HierarchyIndices(canvas->gameObject())});
  }
  // False sorts before true, so camera canvases come ahead of overlays. Overlays all carry depth
  // 0, which leaves sortingOrder and then hierarchy to separate them.
  std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
    return std::tie(a.overlay, a.cameraDepth, a.canvas->sortingOrder, a.hierarchy) <
           std::tie(b.overlay, b.cameraDepth, b.canvas->sortingOrder, b.hierarchy);
  });
  std::vector<Canvas*> ordered;
  ordered.reserve(entries.size());
  for (const Entry& entry : entries) ordered.push_back(entry.canvas);
  return ordered;
}

void CanvasSystem::UpdateLayout(Walk walk) {
  // A grid is laid out by its canvas's walk: ask once a pass, whatever the number of canvases.
  for (const Ref<GridLayoutGroup>& ref : grids_) {
    const GridLayoutGroup* grid = ref.Get();
    if (grid != nullptr && !grid->LayoutIsCurrent()) Canvas::MarkLayoutChanged(grid->gameObject());
  }
  // Root canvases are separate trees: the order they are laid out in changes nothing.
  for (size_t i = 0; i < canvases_.size(); ++i) {
    Canvas* canvas = canvases_[i].Get();
    if (canvas == nullptr || !canvas->isActiveAndEnabled() || !canvas->isRootCanvas()) continue;
    canvas->FitToScreen();
    // Taken whatever the walk, so that a forced pass leaves nothing pending.
    const bool changed = canvas->TakeLayoutChanged();
    if (walk == Walk::Changed && !changed) continue;
    LayOutTree(canvas->gameObject(), std::nullopt);
    ++treesWalked_;
  }
}

}  // namespace rt
