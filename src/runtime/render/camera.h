// An orthographic camera. It sees the objects whose layer is in its culling mask; cameras draw in
// order of depth, lowest first, so a higher depth draws on top.
//
// Screen points are pixels with the origin at the bottom-left corner and y up; the backend converts
// window coordinates. The viewport is a fraction of the screen (0–1) in the same orientation.
#pragma once

#include "runtime/core/component.h"
#include "runtime/core/math.h"

#include <cstdint>

namespace rt {

class Scene;

class Camera : public ComponentOf<Camera> {
 public:
  // Half the height of the view in world units.
  float orthographicSize = 5;
  float depth = 0;
  // Bit n set: objects on layer n are seen.
  uint32_t cullingMask = 0xFFFFFFFFu;
  Color backgroundColor{0.19f, 0.3f, 0.47f, 1};
  Rect viewport{0, 0, 1, 1};

  // The enabled camera, active in the hierarchy, whose object is tagged "MainCamera"; null if none.
  // The one found is kept while it stays so (with two such cameras, the first found stays main).
  static Camera* main();
  static Camera* FindMain(const Scene& scene);

  bool Sees(int layer) const;
  // The viewport in pixels of a screen of the given size.
  Rect PixelRect(Vec2 screenSize) const;
  // World ↔ screen for a screen of the given size (pixels). z passes through unchanged.
  Vec3 WorldToScreenPoint(Vec3 world, Vec2 screenSize) const;
  Vec3 ScreenToWorldPoint(Vec3 screen, Vec2 screenSize) const;
  // The world rectangle the camera shows on a screen of that size (ignores camera rotation).
  Rect ViewRect(Vec2 screenSize) const;
};

}  // namespace rt
