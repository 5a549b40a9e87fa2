// A recycling grid inside a scroll area: a long data list (the level map's hundreds of levels) shown
// with a fixed pool of item views. Scrolling moves whole lines of views from one end of the pool to the
// other and binds them to the data they now show; views are never created or destroyed while
// scrolling, and a large jump (a centring) is caught up within one frame.
//
// The component sits on the scroll area's object, which has "Viewport/Content" below it; the item
// template (m_Cell) is a rect inside the list, hidden on creation. Items are anchored and pivoted at
// their top-left corner; the content is anchored at the viewport's top (or left) edge. A view's
// component that implements UILoopItem hears every binding.
//
// Grid sizes count rows in x and columns in y.
#pragma once

#include <cstdint>
#include <vector>

#include "runtime/core/component.h"
#include "runtime/core/math.h"
#include "runtime/core/object.h"
#include "runtime/ui/tree_ref.h"

namespace rt {
class GameObject;
class RectTransform;
class ScrollRect;
}  // namespace rt

namespace Bramble::UI {

class LoopScrollView : public rt::ComponentOf<LoopScrollView> {
 public:
  enum class Direction : int32_t { Horizontal = 0, Vertical = 1 };

  // Rows × columns.
  struct GridSize {
    int32_t x = 1;  // rows
    int32_t y = 1;  // columns
    bool operator==(const GridSize&) const = default;
  };

  // Implemented by a component of the item template: told whenever its view shows data index `index`.
  class UILoopItem {
   public:
    virtual ~UILoopItem() = default;
    virtual void OnUpdate(int32_t index, rt::GameObject& item) = 0;
  };

  static constexpr rt::Vec2 kDefaultCellSize{100, 100};

  // --- Template settings ---
  GridSize m_Page;                       // rows × columns visible at once
  Direction direction = Direction::Vertical;
  int32_t m_BufferNo = 3;                // lines of views beyond one page
  rt::Vec2 contentPos{};                 // the content's anchored position on creation

  rt::RectTransform* cell() const;
  void SetCell(rt::RectTransform* cell);

  // Gives the list `count` data entries (only the count is read) and builds the pool: the content is
  // sized for the data and exactly min(count, InstantiateCount()) views exist afterwards.
  void Data(int32_t count);
  template <typename List>
  void Data(const List& list) {
    Data(static_cast<int32_t>(list.size()));
  }
  // The content's top (or left) edge goes to the line of `index` and any coasting stops. The line
  // comes to the viewport's top edge (it is not centred) as far as the content reaches: near the end
  // the content stops at its last page instead of leaving blank space to spring back from.
  void CenterOnItem(int32_t index);
  // The anchored position of the view of data index `index` inside the content.
  rt::Vec2 getPosByIndex(int32_t index) const;

  // The pooled views in display order. Transient: do not store.
  std::vector<rt::GameObject*> InstantiateItems() const;
  // The view bound to data index `index`, if that index is in the pool now.
  rt::GameObject* ItemOf(int32_t index) const;
  // The data index a pooled view shows, or −1.
  int32_t IndexOf(const rt::GameObject& item) const;

  // Derived sizes.
  rt::Vec2 CellSize() const;
  float LineSize() const;
  int32_t PageScale() const;  // views per line
  int32_t PageCount() const;  // views in one page
  GridSize InstantiateSize() const;
  int32_t InstantiateCount() const;
  int32_t dataCount() const { return m_Datas; }
  int32_t currentIndex() const { return m_CurrentIndex; }

 protected:
  void Awake() override;
  void Update() override;

 private:
  struct PooledItem {
    rt::Ref<rt::GameObject> view;
    int32_t index = -1;
  };

  rt::ScrollRect* scroll() const;
  rt::RectTransform* content() const;
  // Scroll offset along the list's axis in content units: 0 at the start, negative further on.
  float ScrollOffset() const;
  int32_t DataLines() const;
  int32_t PageLines() const;
  void CreateItem(int32_t i);
  void Bind(PooledItem& item, int32_t index);
  void Place(PooledItem& item, int32_t index);
  // The per-frame recycling: forward while the content ran ahead, backward while it went back.
  void Recycle();

  rt::TreeRef<rt::RectTransform> m_Cell;
  std::vector<PooledItem> m_InstantiateItems;
  int32_t m_Datas = 0;
  float m_PrevPos = 0;
  int32_t m_CurrentIndex = 0;
};

}  // namespace Bramble::UI
