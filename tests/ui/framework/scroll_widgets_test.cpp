// The scroll widgets of the page templates: the recycling list and its fixed pool, centring, paging
// by swipe, and the backdrop that follows the screen's shape.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/app_facade.h"
#include "app/global_delegate.h"
#include "app/manager_name.h"
#include "app/sound_manager.h"
#include "runtime/audio/recording_audio_backend.h"
#include "runtime/audio/audio.h"
#include "runtime/core/scene.h"
#include "runtime/prefs/player_prefs.h"
#include "runtime/prefs/prefs_store.h"
#include "runtime/ui/scroll_rect.h"
#include "runtime/ui/ui_scene.h"
#include "ui/framework/loop_scroll_view.h"
#include "ui/framework/page_scroll_rect.h"
#include "ui/framework/self_adaption_image.h"
#include "ui/framework/slider.h"
#include "ui/framework/slider_control.h"

namespace widgets_test {
namespace {

using namespace Bramble::UI;
using rt::GameObject;
using rt::RectTransform;
using rt::Vec2;
using rt::testing::UiScene;

// An entry that remembers what it was bound to.
class Entry final : public rt::ComponentOf<Entry>, public LoopScrollView::UILoopItem {
 public:
  // Called by the list when it binds this view to an entry, so shown holds the latest data index
  // and changes when the view is recycled.
  void OnUpdate(int32_t index, GameObject&) override {
    shown = index;
    ++bindings;
  }
  // -1 stands for a view that has not been bound yet, as no data index is negative.
  int32_t shown = -1;
  int bindings = 0;
};

// A list 400 × 300 around the canvas centre with "Viewport/Content" and a 100 × 50 cell template,
// set up off the scene as a template is and then placed under the canvas, where it wakes.
struct ListScene : UiScene {
  // Plain pointers into the tree that root owns once the list is adopted; they must not be deleted
  // here.
  GameObject* list = nullptr;
  rt::ScrollRect* scroll = nullptr;
  RectTransform* content = nullptr;
  LoopScrollView* view = nullptr;

  // Page gives the rows and columns in view, and buffer the extra lines of views kept beyond them.
  // With {6, 2} and 3 in a vertical list that makes (6 + 3) * 2 = 18 views.
  ListScene(LoopScrollView::Direction direction, LoopScrollView::GridSize page, int32_t buffer) {
    auto made = std::make_unique<GameObject>("list");
    RectTransform::Require(*made).SetSizeDelta({400, 300});
    made->AddComponent<rt::Image>();
    scroll = &made->AddComponent<rt::ScrollRect>();
    RectTransform& viewport = RectTransform::Require(made->AddChild("Viewport"));
    viewport.StretchToParent();
    content = &RectTransform::Require(viewport.gameObject().AddChild("Content"));
    // Anchors and pivot at the top left make the content's position zero at the start of the list.
    // Scrolling down then raises y, scrolling right lowers x, and cells lie at positive x and
    // negative y.
    content->SetAnchors({0, 1}, {0, 1});
    content->SetPivot({0, 1});
    scroll->SetContent(content);
    scroll->SetViewport(&viewport);
    // Without inertia the content stays where a test puts it while frames are stepped.
    scroll->inertia = false;
    GameObject& cell = content->gameObject().AddChild("Cell");
    RectTransform& cellRect = RectTransform::Require(cell);
    cellRect.SetSizeDelta({100, 50});
    cell.AddComponent<Entry>();
    view = &made->AddComponent<LoopScrollView>();
    // Direction, page, buffer and cell are all set before the list joins the scene, because it
    // wakes there and would otherwise start from unset values.
    view->direction = direction;
    view->m_Page = page;
    view->m_BufferNo = buffer;
    view->SetCell(&cellRect);
    // Only ownership moves; the objects stay at their addresses, so the pointers taken above
    // remain valid. made is empty from here on.
    list = &root.AdoptChild(std::move(made));
    app.StepFrames(1);
  }

  std::vector<GameObject*> Items() const { return view->InstantiateItems(); }
  // Every data index bound to a visible view, sorted.
  std::vector<int32_t> Shown() const {
    // Views that are switched off are left out, since they may still carry an old index. Sorting
    // is needed because recycling changes which view holds which entry.
    std::vector<int32_t> shown;
    for (GameObject* item : Items()) {
      if (item->activeSelf()) shown.push_back(item->GetComponent<Entry>()->shown);
    }
    std::sort(shown.begin(), shown.end());
    return shown;
  }
  size_t ViewsUnderContent() const { return content->gameObject().childCount(); }
  // Moves the content directly, then steps one frame so that the list notices the new position and
  // rebinds its views.
  void ScrollTo(float y) {
    content->SetAnchoredPosition({content->anchoredPosition().x, y});
    app.StepFrames(1);
  }
};

// The end is not included: Range(188, 200) gives 188 to 199, twelve values.
std::vector<int32_t> Range(int32_t from, int32_t to) {
  std::vector<int32_t> values;
  for (int32_t i = from; i < to; ++i) values.push_back(i);
  return values;
}

TEST(LoopScrollView, AShortListHasOneViewPerEntryAndAPageOfContent) {
  // 300 / 50 gives 6 rows and 400 / 100 gives 4 columns. Five entries need only two rows, 100
  // high, yet the content keeps the full 300 of a page, and five views are made instead of a whole
  // pool.
  ListScene ui(LoopScrollView::Direction::Vertical, {6, 4}, 2);
  ui.view->Data(5);
  EXPECT_EQ(ui.Items().size(), 5u);
  EXPECT_EQ(ui.Shown(), Range(0, 5));
  EXPECT_EQ(ui.content->size(), (Vec2{400, 300}));
  EXPECT_FALSE(ui.content->gameObject().Find("Cell")->activeSelf()) << "the template stays hidden";
  EXPECT_EQ(ui.Items()[3]->name(), "item3");
}

TEST(LoopScrollView, GridPositionsFillRowsDownOrColumnsAcross) {
  struct Case {
    LoopScrollView::Direction direction;
    LoopScrollView::GridSize page;
    int32_t index;
    Vec2 position;
  };
  // A vertical list fills each row before starting the next: with 3 columns, entry 9 is at row 9 /
  // 3 = 3, column 0, so at (0, -150). A horizontal list fills each column first: with 3 rows,
  // entry 4 is at column 1, row 1, so at (100, -50).
  const Case cases[] = {
      {LoopScrollView::Direction::Vertical, {6, 3}, 4, {100, -50}},    // row 1, column 1
      {LoopScrollView::Direction::Vertical, {6, 3}, 9, {0, -150}},     // row 3, column 0
      {LoopScrollView::Direction::Horizontal, {3, 4}, 4, {100, -50}},  // column 1, row 1
      {LoopScrollView::Direction::Horizontal, {3, 4}, 2, {0, -100}},   // column 0, row 2
  };
  for (const Case& c : cases) {
    ListScene ui(c.direction, c.page, 1);
    ui.view->Data(40);
    EXPECT_EQ(ui.view->getPosByIndex(c.index), c.position) << "index " << c.index;
    // A view exists only for entries inside the pool. The smallest pool here has (4 + 1) * 3 = 15
    // views, so every index in the table has one.
    GameObject* item = ui.view->ItemOf(c.index);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->GetComponent<RectTransform>()->anchoredPosition(), c.position);
  }
}

TEST(LoopScrollView, ALongListKeepsItsPoolWhileScrollingToTheEndAndBack) {
  // 6 lines of 2 in view, 3 more lines of views: 18 views for 200 entries in 100 lines of 50.
  ListScene ui(LoopScrollView::Direction::Vertical, {6, 2}, 3);
  ui.view->Data(200);
  ASSERT_EQ(ui.Items().size(), 18u);
  EXPECT_EQ(ui.content->size().y, 5000);
  const std::vector<GameObject*> pool = ui.Items();
  const std::set<GameObject*> poolSet(pool.begin(), pool.end());

  // 4700 is the furthest regular scroll, 5000 of content less the 300 in view. A step of 37 is no
  // divisor of the line height 50, so most stops fall partway through a line.
  for (float y = 0; y <= 4700; y += 37) {  // line by line, as a drag moves it
    ui.ScrollTo(y);
    const int32_t firstSeen = static_cast<int32_t>(y / 50) * 2;
    const std::vector<int32_t> shown = ui.Shown();
    // Six lines fit exactly, but partway through a line a seventh shows, hence 7 * 2 = 14 entries.
    // At y = 74 the first line is 74 / 50 = 1, so entries 2 to 15 must be bound. The cap of 200
    // covers the end of the list.
    for (int32_t index = firstSeen; index < std::min(200, firstSeen + 14); ++index) {
      ASSERT_TRUE(std::binary_search(shown.begin(), shown.end(), index)) << "entry " << index << " at " << y;
    }
  }
  ui.ScrollTo(4700);
  EXPECT_EQ(ui.Shown().back(), 199) << "the last page is in view";
  ui.ScrollTo(4900);  // pulled past the end
  EXPECT_EQ(ui.view->currentIndex(), 94) << "the pool starts at the last page's first line";
  ui.ScrollTo(8000);
  EXPECT_EQ(ui.view->currentIndex(), 94) << "and recycling goes no further";
  EXPECT_EQ(ui.Shown(), Range(188, 200));

  for (float y = 4700; y >= 0; y -= 41) ui.ScrollTo(y);
  // Steps of 41 down from 4700 end at 26, so the exact start needs a call of its own.
  ui.ScrollTo(0);
  EXPECT_EQ(ui.Shown(), Range(0, 18)) << "back at the start the first views are restored";
  EXPECT_EQ(ui.view->currentIndex(), 0);

  const std::vector<GameObject*> after = ui.Items();
  // Compared as sets, because recycling may reorder the pool while the objects in it must stay the
  // same.
  EXPECT_EQ(std::set<GameObject*>(after.begin(), after.end()), poolSet) << "no view was made or destroyed";
  EXPECT_EQ(ui.ViewsUnderContent(), 19u);  // the pool and the hidden template
}

TEST(LoopScrollView, CentringJumpsInOneFrameAndStopsAtTheLastPage) {
  ListScene ui(LoopScrollView::Direction::Vertical, {6, 2}, 3);
  ui.view->Data(200);
  // Gives the list some speed to lose, so that the check for zero below means something.
  ui.scroll->SetVelocity({0, 800});
  ui.view->CenterOnItem(121);  // line 60
  EXPECT_EQ(ui.content->anchoredPosition().y, 3000);
  EXPECT_EQ(ui.scroll->velocity(), (Vec2{0, 0})) << "coasting stops";
  ASSERT_NE(ui.view->ItemOf(121), nullptr) << "bound before the next frame";
  EXPECT_TRUE(ui.view->ItemOf(121)->activeSelf());
  EXPECT_TRUE(ui.view->ItemOf(131)->activeSelf());

  ui.view->CenterOnItem(199);  // the last line would leave blank space below
  EXPECT_EQ(ui.content->anchoredPosition().y, 4700);
  ui.app.StepFrames(30);
  EXPECT_EQ(ui.content->anchoredPosition().y, 4700) << "nothing springs back";
  EXPECT_NE(ui.view->ItemOf(199), nullptr);

  ui.view->CenterOnItem(0);
  EXPECT_EQ(ui.Shown(), Range(0, 18));
}

TEST(LoopScrollView, AHorizontalListRecyclesColumns) {
  ListScene ui(LoopScrollView::Direction::Horizontal, {6, 4}, 3);  // 6 rows, 4 columns of 100 in view
  ui.view->Data(120);
  // (4 + 3) columns of 6 rows make 42 views; in this direction the buffer adds columns.
  ASSERT_EQ(ui.Items().size(), 42u);
  // ListScene never sets this, so the list itself must have switched off scrolling across its
  // direction.
  EXPECT_FALSE(ui.scroll->vertical);
  // Ten columns of 100 have gone by on the left, 10 * 6 = 60 entries. The four columns in view
  // hold entries 60 to 83.
  ui.content->SetAnchoredPosition({-1000, 0});
  ui.app.StepFrames(1);
  for (int32_t index = 60; index < 84; ++index) EXPECT_NE(ui.view->ItemOf(index), nullptr) << index;
  EXPECT_EQ(ui.Items().size(), 42u);
}

TEST(SliderControl, CentringOnAnEntryMovesTheContentToItsRow) {
  ListScene ui(LoopScrollView::Direction::Vertical, {6, 2}, 3);
  ui.view->Data(200);
  SliderControl& control = ui.list->AddComponent<SliderControl>();
  control.CenterOnItem(41);
  EXPECT_EQ(ui.content->anchoredPosition().y, 1000);
}

// Five pages of 400 side by side in a paging area 400 × 300.
// Five pages side by side, and the sound service that plays the page-turn sound.
struct PagesScene : UiScene {
  RectTransform* content = nullptr;
  PageScrollRect* pages = nullptr;
  rt::PlayerPrefs store = rt::PlayerPrefs::OpenInMemory();
  // Declared after store because it refers to it: members are destroyed in reverse order, so this
  // goes first and never outlives the store.
  rt::ScopedPrefs installed{store};

  PagesScene() {
    AppFacade::Install();  // the rt scene has no game of its own
    // The sound manager has to be in place before the first swipe, since turning a page plays a
    // sound.
    AppFacade::Instance().AddManager<SoundManager>(ManagerName::SoundManager);
    auto made = std::make_unique<GameObject>("pages");
    RectTransform::Require(*made).SetSizeDelta({400, 300});
    made->AddComponent<rt::Image>();
    RectTransform& viewport = RectTransform::Require(made->AddChild("Viewport"));
    viewport.StretchToParent();
    content = &RectTransform::Require(viewport.gameObject().AddChild("Content"));
    // Anchored and pivoted at the left edge, the content stands at x = 0 for the first page and
    // moves 400 to the left for each further one.
    content->SetAnchors({0, 0.5f}, {0, 0.5f});
    content->SetPivot({0, 0.5f});
    content->SetSizeDelta({2000, 300});
    for (int i = 0; i < 5; ++i) {
      RectTransform& page = RectTransform::Require(content->gameObject().AddChild("page" + std::to_string(i)));
      page.SetAnchors({0, 0.5f}, {0, 0.5f});
      page.SetSizeDelta({400, 300});
      // The pages are placed by their centres: 200 for the first, 1800 for the fifth, which
      // together fill the 2000 of content.
      page.SetAnchoredPosition({200.0f + 400.0f * static_cast<float>(i), 0});
    }
    pages = &made->AddComponent<PageScrollRect>();
    pages->vertical = false;
    // With inertia off, any movement after a drag is the paging itself.
    pages->inertia = false;
    pages->SetContent(content);
    pages->SetViewport(&viewport);
    root.AdoptChild(std::move(made));
    app.StepFrames(1);
  }
  // A negative dx drags the content left, towards later pages. The time added afterwards lets the
  // turn come to rest before a test reads the position.
  void Swipe(float dx) {
    const Vec2 from = Screen({0, 0});
    Drag(from, from + Vec2{dx, 0}, 4);
    app.Advance(0.6f);
  }
  // Counts the page-turn sounds since the scene was built, not since the last call, so the
  // expected numbers in a test add up.
  size_t PageSounds() {
    const auto& plays = app.Get<rt::Audio>().recorder()->plays();
    return static_cast<size_t>(std::count_if(plays.begin(), plays.end(), [](const rt::PlayRecord& play) {
      return play.path == PageScrollRect::kPageSound;
    }));
  }
};

TEST(PageScrollRect, ASwipeTurnsOnePageAndAShortOneNone) {
  PagesScene ui;
  ui.Swipe(-60);
  EXPECT_EQ(ui.pages->current, 1);
  EXPECT_NEAR(ui.content->anchoredPosition().x, -400, 1);
  EXPECT_EQ(ui.PageSounds(), 1u);

  ui.Swipe(8);  // under the threshold
  EXPECT_EQ(ui.pages->current, 1);
  EXPECT_EQ(ui.PageSounds(), 1u);

  ui.Swipe(60);
  EXPECT_EQ(ui.pages->current, 0);
  EXPECT_NEAR(ui.content->anchoredPosition().x, 0, 1);
  ui.Swipe(60);  // already at the first page: it stays, and still answers with the sound
  EXPECT_EQ(ui.pages->current, 0);
  // One sound for each turn and one for the swipe that could not go further; the swipe under the
  // threshold made none.
  EXPECT_EQ(ui.PageSounds(), 3u);

  // Four swipes reach the last page from the first, and the other two must change nothing. The
  // content then stands at 4 * -400 = -1600.
  for (int i = 0; i < 6; ++i) ui.Swipe(-60);
  EXPECT_EQ(ui.pages->current, 4) << "capped at the last page";
  EXPECT_NEAR(ui.content->anchoredPosition().x, -1600, 1);
  EXPECT_EQ(ui.pages->deltaX, 0);
}

TEST(Slider, KeepsItsValueInZeroToOneFillsItsImageThatFarAndReportsIt) {
  UiScene ui;
  GameObject& bar = UiScene::AddImage(ui.root, "bar", {0, 0}, {300, 30});
  rt::Image& fill = *UiScene::AddImage(bar, "FillArea", {0, 0}, {300, 30}).GetComponent<rt::Image>();
  Slider& slider = bar.AddComponent<Slider>();
  std::vector<float> reported;
  const EventListening listening = slider.onValueChanged().Listen([&reported](float value) { reported.push_back(value); });
  // 0.25 passes unchanged, 1.5 is cut to 1 and -0.2 is raised to 0. NAN is no number to clamp and
  // counts as 0. It is reported even though the value was already 0, so listeners also hear of a
  // set that changes nothing.
  for (const float value : {0.25f, 1.5f, -0.2f, NAN}) slider.Set(value);
  EXPECT_EQ(reported, (std::vector<float>{0.25f, 1, 0, 0}));
  EXPECT_FLOAT_EQ(fill.fillAmount(), 0);

  // The copy brings its own FillArea child. If it kept the original's image, setting the copy
  // would fill the first bar, which must stay at 0.
  GameObject& copy = rt::Instantiate(bar, &ui.root);
  copy.GetComponent<Slider>()->Set(0.75f);
  EXPECT_FLOAT_EQ(copy.Find("FillArea")->GetComponent<rt::Image>()->fillAmount(), 0.75f) << "a copy fills its own";
  EXPECT_FLOAT_EQ(fill.fillAmount(), 0);
  EXPECT_EQ(reported.size(), 4u) << "a copy has listeners of its own";
}

TEST(SelfAdaptionImage, StretchesSidewaysWithTheScreensShape) {
  UiScene ui;
  ui.input.SetScreenSize(960, 800);  // twice as wide as the reference shape
  GameObject& backdrop = UiScene::AddImage(ui.root, "bg", {0, 0}, {480, 800});
  backdrop.AddComponent<SelfAdaptionImage>();
  ui.app.StepFrames(1);
  // 960 / 800 is 1.2 against 480 / 800 = 0.6 for the reference, so the width doubles from 480 to
  // 960 while the height stays.
  EXPECT_EQ(backdrop.GetComponent<RectTransform>()->size(), (Vec2{960, 800}));

  ui.input.SetScreenSize(360, 800);  // a tall phone
  // The event is raised by hand and no frame is stepped afterwards, so the image must resize
  // within the call. The factor 0.45 / 0.6 = 0.75 applies to the original width of 480 and gives
  // 360; applied to the current 960 it would give 720.
  GlobalDelegate::ScreenChangeEvent()(360, 800);
  EXPECT_NEAR(backdrop.GetComponent<RectTransform>()->size().x, 360, 1e-3f);

  // An object without a rect is stretched through its scale instead: x goes from 2 to 2 * 0.75 =
  // 1.5 and y stays at 3.
  GameObject& sprite = ui.app.scene().CreateObject("sprite");
  sprite.transform().SetLocalScale({2, 3, 1});
  sprite.AddComponent<SelfAdaptionImage>();
  ui.app.StepFrames(1);
  EXPECT_NEAR(sprite.transform().localScale().x, 2 * (360.0f / 800) / 0.6f, 1e-5f);
  EXPECT_EQ(sprite.transform().localScale().y, 3);
}

}  // namespace
}  // namespace widgets_test
