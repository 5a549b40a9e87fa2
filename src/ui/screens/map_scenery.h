// The pictures behind the level map's road: a few panel images below the list's content, moved and
// given their pictures as the content scrolls, so that a map of any length shows its scenery with the
// same handful of images. Panel p (0 = the top one) shows picture p modulo the number of pictures:
// a map longer than its pictures goes round them again.
//
// The component sits on a child of the list's content, drawn before the entries; its children are
// the panel images (anchored and pivoted at their top-left corner).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "runtime/core/component.h"
#include "runtime/core/object.h"
#include "runtime/render/sprite.h"

namespace rt {
class RectTransform;
}

class MapScenery : public rt::ComponentOf<MapScenery> {
 public:
  std::vector<rt::SpritePtr> pictures;  // top to bottom
  float panelHeight = 880;
  float offsetX = 0;  // where a panel's left edge sits, from the content's

  // The panel index shown by each image, or −1 for an image not in use. Transient: do not store.
  const std::vector<int32_t>& shown() const { return shown_; }
  // Places the images for the content's current scroll position.
  void Place();

 protected:
  void Awake() override;
  void LateUpdate() override { Place(); }

 private:
  std::vector<rt::Ref<rt::RectTransform>> panels_;
  std::vector<int32_t> shown_;
};
