/*
 * Averages two world corners of a UI object's rect and has its canvas turn that point into a
 * screen position.
 */
#include "tools/ui_touch.h"

#include "runtime/core/game_object.h"
#include "runtime/ui/canvas.h"
#include "runtime/ui/rect_transform.h"

namespace Tessera::Tools {

std::optional<rt::Vec2> ScreenCentreOf(const rt::GameObject& object) {
  const auto* rect = object.GetComponent<rt::RectTransform>();
  const auto* canvas = object.GetComponentInParent<rt::Canvas>();
  if (rect == nullptr || canvas == nullptr) return std::nullopt;
  const auto corners = rect->GetWorldCorners();
  // Opposite corners, so the midpoint holds for a rotated rect too: (10, 20) and (30, 60) give
  // (20, 40).
  const rt::Vec2 centre{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
  return canvas->WorldToScreenPoint(centre);
}

}  // namespace Tessera::Tools
