/*
 * Covers a scrolling map with a few reused panel images. Awake collects the images and Place, run
 * again every LateUpdate, assigns them consecutive panels from the first in view. shown_ remembers
 * each image's panel, so an unchanged one is left alone.
 */
#include "ui/screens/map_scenery.h"

#include <algorithm>
#include <cmath>

#include "runtime/core/game_object.h"
#include "runtime/ui/image.h"
#include "runtime/ui/rect_transform.h"

void MapScenery::Awake() {
  for (const auto& child : gameObject().children()) {
    if (rt::RectTransform* rect = child->GetComponent<rt::RectTransform>()) panels_.emplace_back(rect);
  }
  // No image has a panel yet; -1 matches no index, so the first Place sets each one it uses.
  shown_.assign(panels_.size(), -1);
  Place();
}

void MapScenery::Place() {
  const rt::GameObject* parent = gameObject().parent();
  const rt::RectTransform* content = parent != nullptr ? parent->GetComponent<rt::RectTransform>() : nullptr;
  if (content == nullptr || !(panelHeight > 0)) return;
  // The content's top edge is this far above the viewport's: the first panel in view is the one there.
  const float scrolled = std::max(0.0f, content->anchoredPosition().y);
  // Scrolled 2000 with panels of 880 gives floor(2.27) = 2, so the images take panels 2, 3, 4 and
  // on.
  const auto first = static_cast<int32_t>(std::floor(scrolled / panelHeight));
  const auto panelsInContent = static_cast<int32_t>(std::ceil(content->size().y / panelHeight));
  for (size_t j = 0; j < panels_.size(); ++j) {
    rt::RectTransform* panel = panels_[j].Get();
    if (panel == nullptr) continue;
    const int32_t p = first + static_cast<int32_t>(j);
    const bool used = p < panelsInContent && !pictures.empty();
    if (panel->gameObject().activeSelf() != used) panel->gameObject().SetActive(used);
    if (!used || shown_[j] == p) {
      // Forgetting the panel makes the image get its position and picture again when it returns.
      if (!used) shown_[j] = -1;
      continue;
    }
    shown_[j] = p;
    panel->SetAnchoredPosition({offsetX, -static_cast<float>(p) * panelHeight});
    if (rt::Image* image = panel->gameObject().GetComponent<rt::Image>()) {
      image->sprite = pictures[static_cast<size_t>(p) % pictures.size()];
    }
  }
}
