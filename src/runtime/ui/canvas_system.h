// The canvases of one App and the canvas pass that keeps their layout current.
#pragma once

#include "runtime/core/app.h"
#include "runtime/core/object.h"

#include <vector>

namespace rt {

class Canvas;
class GridLayoutGroup;

class CanvasSystem : public Service {
 public:
  explicit CanvasSystem(App& app);
  ~CanvasSystem() override;
  CanvasSystem(const CanvasSystem&) = delete;
  CanvasSystem& operator=(const CanvasSystem&) = delete;

  static CanvasSystem& Current();

  // Canvases and grids join while enabled and active.
  void Register(Canvas& canvas);
  void Unregister(Canvas& canvas);
  void Register(GridLayoutGroup& grid);
  void Unregister(GridLayoutGroup& grid);

  // The root canvases, first drawn first (see canvas.h for the order). Transient: do not store.
  std::vector<Canvas*> RootCanvasesInDrawOrder() const;

  enum class Walk {
    Changed,  // only the trees that changed since the last pass (see canvas.h)
    Every,
  };
  // The canvas pass: fits each root canvas to the screen, then walks the active elements of its tree,
  // laying out the ones whose parent changed and the grid layout groups. Runs at the start of every
  // frame (before pointer events) and at the end of every frame; a drawing backend runs it once more
  // before drawing.
  void UpdateLayout(Walk walk = Walk::Changed);

  // Canvas trees walked since this App began, for tests and benchmarks.
  size_t treesWalked() const { return treesWalked_; }

 private:
  App& app_;
  std::vector<int> hookIds_;
  std::vector<Ref<Canvas>> canvases_;
  std::vector<Ref<GridLayoutGroup>> grids_;
  size_t treesWalked_ = 0;
};

}  // namespace rt
