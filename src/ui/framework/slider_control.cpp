/*
 * Brings an item of a scroll area into view, either by setting the content's anchored y from a row
 * number or by tweening the normalised position towards a child. Awake takes the area, content and
 * viewport from the component's own object; Init replaces them and is the one that collects the
 * children. References are looked up again at each use, and a scroll call that finds a needed one
 * missing does nothing.
 */
#include "ui/framework/slider_control.h"

#include <algorithm>

#include "runtime/core/game_object.h"
#include "runtime/core/transform.h"
#include "runtime/tween/tweens.h"
#include "runtime/ui/rect_transform.h"
#include "runtime/ui/scroll_rect.h"
#include "ui/framework/loop_scroll_view.h"

namespace Bramble::UI {

void SliderControl::Awake() {
  loopScroll_ = gameObject().GetComponent<LoopScrollView>();
  if (rt::ScrollRect* area = gameObject().GetComponent<rt::ScrollRect>()) {
    scrollRect_ = area;
    contentTransform_ = area->content();
    viewPointTransform_ = area->viewport();
  }
}

void SliderControl::Init(rt::RectTransform* content, rt::RectTransform* viewport, rt::ScrollRect* scrollrect) {
  contentTransform_ = content;
  viewPointTransform_ = viewport;
  scrollRect_ = scrollrect;
  // Cleared before the null check, so Init with no content leaves no items of an earlier content
  // behind.
  childs_.clear();
  if (content == nullptr) return;
  for (const auto& child : content->gameObject().children()) {
    if (rt::RectTransform* rect = child->GetComponent<rt::RectTransform>()) childs_.emplace_back(rect);
  }
}

std::vector<rt::RectTransform*> SliderControl::Childs() const {
  std::vector<rt::RectTransform*> found;
  for (const rt::Ref<rt::RectTransform>& child : childs_) {
    if (rt::RectTransform* rect = child.Get()) found.push_back(rect);
  }
  return found;
}

void SliderControl::CenterOnItem(int32_t index) {
  const LoopScrollView* list = loopScroll_.Get();
  rt::RectTransform* content = contentTransform_.Get();
  if (list == nullptr || content == nullptr) return;
  const int32_t columns = std::max(1, list->m_Page.y);
  rt::Vec2 at = content->anchoredPosition();
  // The division is on integers and drops the column within the row: index 7 with 3 columns and
  // cells 100 high gives row 2 and y = 200. A negative index counts as 0.
  at.y = static_cast<float>(std::max(0, index) / columns) * list->CellSize().y;
  content->SetAnchoredPosition(at);
}

rt::Vec2 SliderControl::GetWidgetWorldPoint(const rt::RectTransform& target) {
  const rt::Vec2 size = target.size();
  const rt::Vec2 pivot = target.pivot();
  const rt::Vec3 local = target.transform().localPosition();
  // The local position marks the pivot, so the way from pivot to middle is added: a 100 by 40 rect
  // at (10, 20) with pivot (0, 0) has its centre at (60, 40).
  const rt::Vec2 centre{local.x + (0.5f - pivot.x) * size.x, local.y + (0.5f - pivot.y) * size.y};
  const rt::GameObject* parent = target.gameObject().parent();
  return parent != nullptr ? parent->transform().TransformPoint(centre) : centre;
}

rt::Vec2 SliderControl::GetWorldPointInWidget(const rt::Transform& target, rt::Vec2 worldPoint) {
  return target.InverseTransformPoint(worldPoint);
}

void SliderControl::CenterOnItem(rt::RectTransform& target) {
  rt::ScrollRect* area = scrollRect_.Get();
  const rt::RectTransform* content = contentTransform_.Get();
  const rt::RectTransform* viewport = viewPointTransform_.Get();
  if (area == nullptr || content == nullptr || viewport == nullptr) return;
  const rt::Transform& space = area->transform();
  const rt::Vec2 itemCentre = GetWorldPointInWidget(space, GetWidgetWorldPoint(target));
  const rt::Vec2 viewCentre = GetWorldPointInWidget(space, GetWidgetWorldPoint(*viewport));
  const rt::Vec2 hidden = content->size() - viewport->size();
  const rt::Vec2 current = area->normalizedPosition();
  const rt::Vec2 offset = viewCentre - itemCentre;
  // An offset becomes a share of the hidden length: with content 300 wide, a viewport of 100 and
  // the item 50 right of the centre, 0.25 moves by 50 / 200 to 0.5. An axis with nothing hidden
  // keeps its position, which also avoids dividing by zero.
  const rt::Vec2 wanted{hidden.x > 0 ? std::clamp(current.x - offset.x / hidden.x, 0.0f, 1.0f) : current.x,
                        hidden.y > 0 ? std::clamp(current.y - offset.y / hidden.y, 0.0f, 1.0f) : current.y};
  // The earlier tween must end first, or two would write the same position.
  tween_.Kill();
  rt::Ref<rt::ScrollRect> scroll = area;
  tween_ = rt::Tweens::Value(0, 1, speed, [scroll, current, wanted](float t) {
             if (rt::ScrollRect* live = scroll.Get()) live->SetNormalizedPosition(rt::Lerp(current, wanted, t));
           }).SetLink(gameObject());
}

}  // namespace Bramble::UI
