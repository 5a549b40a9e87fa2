// The canvases of one App and the canvas pass that keeps their layout current.
#pragma once

#include "runtime/core/app.h"
#include "runtime/core/object.h"

#include <vector>

namespace rt {

class Canvas;

class CanvasSystem : public Service {
 public:
  explicit CanvasSystem(App& app);
  ~CanvasSystem() override;
  CanvasSystem(const CanvasSystem&) = delete;
  CanvasSystem& operator=(const CanvasSystem&) = delete;

  static CanvasSystem& Current();

  // Canvases join while enabled and active.
  void Register(Canvas& canvas);
  void Unregister(Canvas& canvas);

  // The root canvases, first drawn first (see canvas.h for the order). Transient: do not store.
  std::vector<Canvas*> RootCanvasesInDrawOrder() const;

  // The canvas pass: fits each root canvas to the screen, then walks its active elements, laying out
  // the ones whose parent changed and the grid layout groups. Runs at the start of every frame (before
  // pointer events) and at the end of every frame; a drawing backend runs it once more before drawing.
  void UpdateLayout();

 private:
  App& app_;
  std::vector<int> hookIds_;
  std::vector<Ref<Canvas>> canvases_;
};

}  // namespace rt
