// One level of the level map, a view of its recycling list: the level's node on the road with its
// number, a lock while the level is still locked for the player, up to three stars earned, and a
// ring on the level to play next. Tapping an unlocked node starts its level.
//
// Children: "level" (the node, with its button), "level/number", "level/lock", "level/Stars" with
// "star1/show" … (one child per star), and "level/current" (optional).
#pragma once

#include <cstdint>
#include <vector>

#include "runtime/core/component.h"
#include "runtime/core/object.h"
#include "ui/framework/loop_scroll_view.h"

namespace rt {
class Button;
class CanvasGroup;
class GameObject;
class RectTransform;
class Text;
}  // namespace rt

class Level : public rt::ComponentOf<Level>, public Bramble::UI::LoopScrollView::UILoopItem {
 public:
  // Paging offsets of a map cut into pages; both 0 on the one long map.
  int32_t pageNum = 0;
  int32_t m_bigLevel = 0;

  // Bound to data index `index`: shows level index + 1, its node placed on the road.
  void OnUpdate(int32_t index, rt::GameObject& item) override;
  // The number, and unless the level debug mode is on the lock, the button, the stars and the ring,
  // from the player's progress.
  void Refresh();
  // Click signal, "StartGame" with the level, and the map closes.
  void OnButtonClick();
  // The reveal's fade of the entry from transparent to opaque.
  void DoFade021();
  void SetAlpha(float value);

  int32_t level() const { return m_Level; }
  // The level this entry starts.
  int32_t RealLevel() const;
  bool IsLock() const;

 protected:
  void Awake() override;

 private:
  // The entry's own children, found when it wakes (a copy of an entry starts with the original's).
  struct Parts {
    rt::Ref<rt::RectTransform> node;
    rt::Ref<rt::Text> numberText;
    rt::Ref<rt::GameObject> lockObj;
    rt::Ref<rt::GameObject> stars;
    rt::Ref<rt::GameObject> current;
    rt::Ref<rt::Button> button;
    rt::Ref<rt::CanvasGroup> group;
    std::vector<rt::Ref<rt::GameObject>> starObjs;  // the "show" child of each star
  };

  int32_t m_Level = 1;
  Parts parts_;
};
