/*
 * Tells the component registry how to build each page widget from a template: a type name paired
 * with a function that copies the template's fields into the new component. LoopScrollView has the
 * longest reader because its numbers are range-checked and its cell is a link to another
 * component; Slider brings its own registration.
 */
#include "ui/framework/widget_components.h"

#include <cmath>

#include "runtime/prefabs/component_registry.h"
#include "runtime/prefabs/engine_readers.h"
#include "runtime/ui/rect_transform.h"
#include "ui/framework/loop_scroll_view.h"
#include "ui/framework/page_scroll_rect.h"
#include "ui/framework/self_adaption_image.h"
#include "ui/framework/slider.h"
#include "ui/framework/slider_control.h"

namespace Bramble::UI {

namespace {

void ReadLoopScrollView(LoopScrollView& list, rt::FieldReader& in) {
  rt::Vec2 page{static_cast<float>(list.m_Page.x), static_cast<float>(list.m_Page.y)};
  if (in.Read("m_Page", page)) {
    // Whole numbers are checked before the cast, which would otherwise cut 2.5 down to 2. On a
    // refused pair such as (3, 2.5) the list keeps the m_Page it had.
    if (page.x >= 1 && page.y >= 1 && page.x == std::floor(page.x) && page.y == std::floor(page.y) &&
        page.x <= 1000 && page.y <= 1000) {
      list.m_Page = {static_cast<int32_t>(page.x), static_cast<int32_t>(page.y)};
    } else {
      in.Fail("m_Page", "expected whole numbers of rows and columns from 1 to 1000");
    }
  }
  in.ReadEnum("direction", list.direction,
              {{"Horizontal", LoopScrollView::Direction::Horizontal}, {"Vertical", LoopScrollView::Direction::Vertical}});
  if (in.Read("m_BufferNo", list.m_BufferNo) && (list.m_BufferNo < 0 || list.m_BufferNo > 1000)) {
    in.Fail("m_BufferNo", "expected 0 to 1000 lines");
  }
  in.Read("contentPos", list.contentPos);
  // The cell is handed over through SetCell, not written to a field like the values above.
  in.ReadLink<rt::RectTransform>("m_Cell", "RectTransform", [&list](rt::RectTransform& cell) { list.SetCell(&cell); });
}

}  // namespace

void RegisterWidgetComponents(rt::ComponentRegistry& registry) {
  registry.Register<LoopScrollView>("LoopScrollView", ReadLoopScrollView);
  registry.Register<SliderControl>("SliderControl",
                                   [](SliderControl& control, rt::FieldReader& in) { in.Read("speed", control.speed); });
  // The scroll rect reader does all the work here; no field of PageScrollRect's own is read.
  registry.Register<PageScrollRect>("PageScrollRect", [](PageScrollRect& scroll, rt::FieldReader& in) {
    rt::ReadScrollRect(scroll, in);
  });
  registry.Register<SelfAdaptionImage>("SelfAdaptionImage", [](SelfAdaptionImage&, rt::FieldReader&) {});
  Slider::Register(registry);
}

}  // namespace Bramble::UI
