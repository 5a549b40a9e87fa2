/*
 * Shows a long grid through a small pool of views that are moved and rebound as the content
 * scrolls. Data sizes the content, trims or fills the pool and binds the views; after that Update
 * calls Recycle, which compares ScrollOffset with m_PrevPos and rotates whole lines through
 * m_InstantiateItems. m_CurrentIndex is the data line at the front of the pool and m_PrevPos the
 * offset that belongs to it, minus that line times the line size, so the two must change together.
 * Views get their index through Bind, which also places them and hides those out of range.
 */
#include "ui/framework/loop_scroll_view.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "runtime/core/game_object.h"
#include "runtime/core/scene.h"
#include "runtime/ui/rect_transform.h"
#include "runtime/ui/scroll_rect.h"

namespace Bramble::UI {

namespace {

constexpr std::string_view kContentPath = "Viewport/Content";

// Rounds up for values from 0: 7 entries at 3 a line give (7 + 2) / 3 = 3 lines. A divisor of zero
// or less gives 0.
int32_t CeilDiv(int32_t value, int32_t by) { return by > 0 ? (value + by - 1) / by : 0; }

// UILoopItem is a separate interface, not a component type, so it is found by casting across from
// each component. The first match wins; a second one on the same view hears nothing.
LoopScrollView::UILoopItem* LoopItemOf(const rt::GameObject& view) {
  for (const auto& component : view.components()) {
    if (auto* item = dynamic_cast<LoopScrollView::UILoopItem*>(component.get())) return item;
  }
  return nullptr;
}

}  // namespace

rt::RectTransform* LoopScrollView::cell() const { return m_Cell.Get(gameObject()); }
void LoopScrollView::SetCell(rt::RectTransform* cell) { m_Cell.Set(gameObject(), cell); }

rt::ScrollRect* LoopScrollView::scroll() const { return gameObject().GetComponent<rt::ScrollRect>(); }

rt::RectTransform* LoopScrollView::content() const {
  if (const rt::ScrollRect* area = scroll(); area != nullptr && area->content() != nullptr) return area->content();
  rt::GameObject* found = gameObject().Find(kContentPath);
  return found != nullptr ? found->GetComponent<rt::RectTransform>() : nullptr;
}

void LoopScrollView::Awake() {
  if (rt::ScrollRect* area = scroll()) {
    area->horizontal = direction == Direction::Horizontal;
    area->vertical = direction == Direction::Vertical;
  }
  // ScrollOffset measures from contentPos, so a content placed here starts at offset 0, in step
  // with m_PrevPos.
  if (rt::RectTransform* box = content()) box->SetAnchoredPosition(contentPos);
  if (rt::RectTransform* template_ = cell()) template_->gameObject().SetActive(false);
}

rt::Vec2 LoopScrollView::CellSize() const {
  const rt::RectTransform* template_ = cell();
  return template_ != nullptr ? template_->size() : kDefaultCellSize;
}

float LoopScrollView::LineSize() const {
  const rt::Vec2 size = CellSize();
  return direction == Direction::Vertical ? size.y : size.x;
}

int32_t LoopScrollView::PageScale() const {
  // A line runs across the scroll axis: a row of m_Page.y views in a vertical list, a column of
  // m_Page.x views in a horizontal one.
  return std::max(1, direction == Direction::Vertical ? m_Page.y : m_Page.x);
}

int32_t LoopScrollView::PageCount() const { return std::max(1, m_Page.x) * std::max(1, m_Page.y); }

LoopScrollView::GridSize LoopScrollView::InstantiateSize() const {
  const int32_t rows = std::max(1, m_Page.x);
  const int32_t columns = std::max(1, m_Page.y);
  const int32_t buffer = std::max(0, m_BufferNo);
  // Spare lines are added along the scroll axis only, so the full pool is whole lines. A 5 × 3
  // page with 3 spare lines needs 8 × 3 = 24 views when vertical and 5 × 6 = 30 when horizontal.
  return direction == Direction::Vertical ? GridSize{rows + buffer, columns} : GridSize{rows, columns + buffer};
}

int32_t LoopScrollView::InstantiateCount() const {
  const GridSize size = InstantiateSize();
  return size.x * size.y;
}

int32_t LoopScrollView::DataLines() const { return CeilDiv(m_Datas, PageScale()); }

int32_t LoopScrollView::PageLines() const {
  return std::max(1, direction == Direction::Vertical ? m_Page.x : m_Page.y);
}

// Fills line by line. With 3 columns and 100 × 100 cells, index 7 of a vertical list is row 2,
// column 1, so (100, −200); y is negative because items hang down from the top-left corner.
rt::Vec2 LoopScrollView::getPosByIndex(int32_t index) const {
  const rt::Vec2 size = CellSize();
  int32_t row = 0;
  int32_t column = 0;
  if (direction == Direction::Vertical) {
    const int32_t columns = std::max(1, m_Page.y);
    row = index / columns;
    column = index % columns;
  } else {
    const int32_t rows = std::max(1, m_Page.x);
    row = index % rows;
    column = index / rows;
  }
  return {static_cast<float>(column) * size.x, -static_cast<float>(row) * size.y};
}

float LoopScrollView::ScrollOffset() const {
  const rt::RectTransform* box = content();
  if (box == nullptr) return 0;
  const rt::Vec2 at = box->anchoredPosition() - contentPos;
  // Content moves up (y grows) in a vertical list and left (x falls) in a horizontal one as it
  // scrolls on. Negating y makes both run negative, so Recycle needs only one set of comparisons.
  return direction == Direction::Vertical ? -at.y : at.x;
}

void LoopScrollView::Data(int32_t count) {
  m_Datas = std::max(0, count);
  rt::RectTransform* box = content();
  if (box == nullptr) return;

  GridSize size = m_Page;
  // Data that fits in one page keeps the content at page size. Otherwise it grows along the scroll
  // axis: 20 entries in 3 columns take 7 rows, 700 units at a cell height of 100.
  if (PageCount() < m_Datas) {
    size = direction == Direction::Vertical ? GridSize{CeilDiv(m_Datas, std::max(1, m_Page.y)), m_Page.y}
                                            : GridSize{m_Page.x, CeilDiv(m_Datas, std::max(1, m_Page.x))};
  }
  const rt::Vec2 cellSize = CellSize();
  box->SetSizeWithCurrentAnchors(rt::RectAxis::Horizontal, static_cast<float>(std::max(1, size.y)) * cellSize.x);
  box->SetSizeWithCurrentAnchors(rt::RectAxis::Vertical, static_cast<float>(std::max(1, size.x)) * cellSize.y);

  // A short list gets one view per entry: 10 entries in a pool meant for 24 make 10 views.
  const size_t wanted = static_cast<size_t>(std::min(InstantiateCount(), m_Datas));
  while (m_InstantiateItems.size() > wanted) {
    if (rt::GameObject* view = m_InstantiateItems.back().view.Get()) rt::Destroy(view);
    m_InstantiateItems.pop_back();
  }
  // Views kept from an earlier list show the new one from where the pool stands.
  const int32_t first = m_CurrentIndex * PageScale();
  for (size_t k = 0; k < m_InstantiateItems.size(); ++k) {
    Bind(m_InstantiateItems[k], first + static_cast<int32_t>(k));
  }
  while (m_InstantiateItems.size() < wanted) CreateItem(static_cast<int32_t>(m_InstantiateItems.size()));
}

void LoopScrollView::CreateItem(int32_t i) {
  const rt::RectTransform* template_ = cell();
  rt::RectTransform* box = content();
  if (template_ == nullptr || box == nullptr) return;
  rt::GameObject& view = rt::Instantiate(template_->gameObject(), &box->gameObject());
  view.SetName("item" + std::to_string(i));
  rt::RectTransform& rect = rt::RectTransform::Require(view);
  rect.SetAnchors({0, 1}, {0, 1});
  rect.SetPivot({0, 1});
  rect.SetSizeDelta(template_->size());
  // Pushed before Bind, which takes a reference to the pool entry and writes its index there; −1
  // stands until then.
  m_InstantiateItems.push_back({&view, -1});
  view.SetActive(true);
  Bind(m_InstantiateItems.back(), m_CurrentIndex * PageScale() + i);
}

void LoopScrollView::Place(PooledItem& item, int32_t index) {
  rt::GameObject* view = item.view.Get();
  if (view == nullptr) return;
  if (rt::RectTransform* rect = view->GetComponent<rt::RectTransform>()) rect->SetAnchoredPosition(getPosByIndex(index));
}

void LoopScrollView::Bind(PooledItem& item, int32_t index) {
  item.index = index;
  Place(item, index);
  rt::GameObject* view = item.view.Get();
  if (view == nullptr) return;
  // The last line may be part empty: 20 entries in lines of 3 leave index 20 without data, so its
  // view is hidden but keeps the index for when the pool moves back.
  const bool shown = index >= 0 && index < m_Datas;
  view->SetActive(shown);
  if (!shown) return;
  if (UILoopItem* loopItem = LoopItemOf(*view)) loopItem->OnUpdate(index, *view);
}

void LoopScrollView::Update() { Recycle(); }

void LoopScrollView::Recycle() {
  const float line = LineSize();
  const int32_t perLine = PageScale();
  const auto poolSize = static_cast<int32_t>(m_InstantiateItems.size());
  // A pool that holds every entry has nothing to recycle.
  if (!(line > 0) || poolSize < InstantiateCount() || poolSize < perLine) return;
  const float p = ScrollOffset();
  const float lastShift = -static_cast<float>(DataLines() - PageLines()) * line;

  // Shifts forward only when more than two lines are passed, and back only when less than one is,
  // so small movements around a line edge do not rebind views to and fro. With a line of 100 and p
  // = −350, two shifts bring m_PrevPos to −200; the remaining −150 triggers neither loop.
  while (p - m_PrevPos < -2 * line) {
    if (m_PrevPos <= lastShift) break;
    m_PrevPos -= line;
    std::rotate(m_InstantiateItems.begin(), m_InstantiateItems.begin() + perLine, m_InstantiateItems.end());
    for (int32_t k = 0; k < perLine; ++k) {
      // m_CurrentIndex still counts the old front line here, so the index just past the pool is
      // its first entry plus poolSize: 18 views from index 0 in lines of 3 take on 18, 19 and 20.
      Bind(m_InstantiateItems[static_cast<size_t>(poolSize - perLine + k)], m_CurrentIndex * perLine + poolSize + k);
    }
    ++m_CurrentIndex;
  }
  // Rounding treats a remainder such as −0.3, left by adding and subtracting fractional line
  // sizes, as the start.
  while (p - m_PrevPos > -line && std::round(m_PrevPos) < 0) {
    m_PrevPos += line;
    --m_CurrentIndex;
    if (m_CurrentIndex < 0) {  // never shifted that far: the pool is at the start already
      m_CurrentIndex = 0;
      m_PrevPos = 0;
      break;
    }
    std::rotate(m_InstantiateItems.rbegin(), m_InstantiateItems.rbegin() + perLine, m_InstantiateItems.rend());
    for (int32_t k = 0; k < perLine; ++k) {
      // m_CurrentIndex is already lowered, so the views rotated to the front take the line before
      // the old first one.
      Bind(m_InstantiateItems[static_cast<size_t>(k)], m_CurrentIndex * perLine + k);
    }
  }
}

void LoopScrollView::CenterOnItem(int32_t index) {
  rt::RectTransform* box = content();
  if (box == nullptr) return;
  // An empty list gives index 0, the start of the content.
  index = std::clamp(index, 0, std::max(0, m_Datas - 1));
  const rt::Vec2 cellSize = CellSize();
  rt::Vec2 at = box->anchoredPosition();
  rt::ScrollRect* area = scroll();
  const rt::RectTransform* view = area != nullptr ? area->viewport() : nullptr;
  const rt::Vec2 viewSize = view != nullptr ? view->size() : rt::Vec2{};
  const rt::Vec2 contentSize = box->size();
  if (direction == Direction::Vertical) {
    const float row = static_cast<float>(index / std::max(1, m_Page.y));
    // With content 1000 high in a viewport of 500, row 8 at 100 a row asks for 800 and gets 500.
    // Content smaller than the viewport stays at contentPos.
    const float furthest = std::max(0.0f, contentSize.y - viewSize.y);
    at.y = contentPos.y + std::clamp(row * cellSize.y, 0.0f, furthest);
  } else {
    const float column = static_cast<float>(index / std::max(1, m_Page.x));
    const float furthest = std::max(0.0f, contentSize.x - viewSize.x);
    at.x = contentPos.x - std::clamp(column * cellSize.x, 0.0f, furthest);
  }
  box->SetAnchoredPosition(at);
  if (area != nullptr) area->StopMovement();
  Recycle();  // the views of the new place are bound before anything reads or draws them
}

std::vector<rt::GameObject*> LoopScrollView::InstantiateItems() const {
  std::vector<rt::GameObject*> views;
  views.reserve(m_InstantiateItems.size());
  for (const PooledItem& item : m_InstantiateItems) {
    if (rt::GameObject* view = item.view.Get()) views.push_back(view);
  }
  return views;
}

rt::GameObject* LoopScrollView::ItemOf(int32_t index) const {
  // Needed because hidden views past the end of the data still carry an index the search below
  // would match.
  if (index < 0 || index >= m_Datas) return nullptr;
  for (const PooledItem& item : m_InstantiateItems) {
    if (item.index == index) return item.view.Get();
  }
  return nullptr;
}

int32_t LoopScrollView::IndexOf(const rt::GameObject& view) const {
  for (const PooledItem& item : m_InstantiateItems) {
    if (item.view.Get() == &view) return item.index;
  }
  return -1;
}

}  // namespace Bramble::UI
