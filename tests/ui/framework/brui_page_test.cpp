/*
 * Checks how pages are registered, loaded, shown again, given data and reset. Each test shows
 * pages through BRUIPage's static functions, then reads the page's own counters, the captured log,
 * the registry or the stack to see what happened. Registry, loader delegate and bind flag are
 * static and outlive a test, so the tests depend on the fixture resetting them before and after
 * each one. A page's first show loads its template and runs the load hook; later shows reuse that
 * view and run just the active and refresh hooks.
 */
#include "ui/framework/brui_page.h"

#include "app/controller.h"
#include "app/message.h"
#include "page_fixture.h"
#include "runtime/ui/rect_transform.h"
#include "ui/framework/brui_bind.h"
#include "ui/framework/brui_root.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace page_test {
namespace {

// Derives from BRUIPage directly, without PageOf, so nothing gives it a name or a template path
// and the base class's own defaults can be read.
class BlankPage : public BRUIPage {};

// Hears "UPDATE_SCORE" from its load hook on, as the game's pages do.
class ScorePage : public PageOf<ScorePage> {
 public:
  // RegisterMessages takes no arguments, so the list has to be filled before the load hook calls
  // it; the constructor is early enough.
  ScorePage() : PageOf(UIType::Normal, UIMode::DoNothing, UICollider::None) { m_MessageList = {"UPDATE_SCORE"}; }
  void Awake(rt::GameObject&) override { RegisterMessages(); }
  // The body is dereferenced as an int at once, so an UPDATE_SCORE sent while this page is
  // registered must carry an int.
  void OnMessage(const IMessage& message) override { heard.push_back(*message.BodyAs<int>()); }
  std::vector<int> heard;
};

// Name and template path both follow from the class: BackPage gives "BackPage" and
// "UI/Page/BackPage". The pages here are constructed but not shown, and their id is -1.
TEST_F(PageTest, ConstructorValuesGiveNameTemplateAndDescription) {
  const BackPage back;
  EXPECT_EQ(back.name(), "BackPage");
  EXPECT_EQ(back.uiPath(), "UI/Page/BackPage");
  EXPECT_EQ(back.id(), -1);
  EXPECT_EQ(back.ToString(), ">Name:BackPage,ID:-1,Type:Normal,ShowMode:NeedBack,Collider:WithBg");
  EXPECT_EQ(ProbePage(UIType::PopUp, UIMode::NoNeedBack).ToString(),
            ">Name:ProbePage,ID:-1,Type:PopUp,ShowMode:NoNeedBack,Collider:Normal");
  EXPECT_EQ(ProbePage(UIType::Fixed, UIMode::DoNothing).ToString(),
            ">Name:ProbePage,ID:-1,Type:Fixed,ShowMode:DoNothing,Collider:Normal");

  const BlankPage blank;
  EXPECT_EQ(blank.name(), "");
  EXPECT_EQ(blank.uiPath(), "");
  EXPECT_EQ(blank.id(), -1);
}

TEST_F(PageTest, FirstShowLoadsTheTemplateUnderTheLayerOfItsTypeKeepingItsLayout) {
  struct Case {
    UIType type;
    // A pointer to the getter, not to the layer itself, so the table can be filled in without a
    // root; the getter is called on the live root in the loop. Null marks the type that has no
    // layer.
    rt::Transform* (BRUIRoot::*layer)() const;
  };
  const Case cases[] = {{UIType::Normal, &BRUIRoot::normalRoot},
                        {UIType::Fixed, &BRUIRoot::fixedRoot},
                        {UIType::PopUp, &BRUIRoot::popupRoot},
                        {UIType::None, nullptr}};
  for (const Case& c : cases) {
    // The key differs per type, for example "ProbeNormal", because a name already registered
    // returns its first instance. The template path comes from the class, so all four cases still
    // load the ProbePage template.
    const std::string key = "Probe" + std::string(Name(c.type));
    BRUIPage* page = BRUIPage::ShowPage(key, std::make_unique<ProbePage>(c.type, UIMode::DoNothing));
    ASSERT_NE(page, nullptr) << key;
    rt::GameObject* view = page->gameObject();
    ASSERT_NE(view, nullptr) << key;
    if (c.layer != nullptr) {
      EXPECT_EQ(view->parent(), &(BRUIRoot::Instance().*c.layer)()->gameObject()) << key;
    } else {
      EXPECT_EQ(view->parent(), nullptr) << key << ": stays where it was made";
    }
    // These are the numbers written in kPanel. Being put under a layer must not rewrite the view's
    // local position, size or scale; the template gives two scale values and z comes out as 1.
    EXPECT_EQ(page->rectTransform()->anchoredPosition(), (rt::Vec2{10, -20})) << key;
    EXPECT_EQ(page->rectTransform()->sizeDelta(), (rt::Vec2{300, 400})) << key;
    EXPECT_EQ(page->transform()->localScale(), (rt::Vec3{0.5f, 0.5f, 1})) << key;
    EXPECT_TRUE(view->activeSelf()) << key;
    EXPECT_TRUE(page->isActived()) << key;
    EXPECT_FALSE(page->isAsyncUI()) << key;
  }
}

// Three shows in all: the first one, one while visible and one after a hide. That makes three
// active and three refresh calls, but a single load.
TEST_F(PageTest, ShowingAVisiblePageAgainRunsActiveAndRefreshWithoutReloading) {
  MapPage* map = BRUIPage::ShowPage<MapPage>();
  ASSERT_NE(map, nullptr);
  rt::GameObject* view = map->gameObject();

  EXPECT_EQ(BRUIPage::ShowPage<MapPage>(), map) << "one instance per class";
  map->Hide();
  EXPECT_FALSE(view->activeSelf());
  EXPECT_FALSE(map->isActive());
  EXPECT_EQ(BRUIPage::ShowPage<MapPage>(), map);

  EXPECT_EQ(map->gameObject(), view);
  EXPECT_EQ(map->loads, 1);
  EXPECT_EQ(map->actives, 3);
  EXPECT_EQ(map->refreshes, 3);
  EXPECT_TRUE(view->activeSelf());
  // A second view would appear here as a second child of the layer, even if the page's own pointer
  // had stayed the same.
  EXPECT_EQ(BRUIRoot::Instance().normalRoot()->gameObject().childCount(), 1u);
  ASSERT_EQ(BRUIPage::allPages().size(), 1u);
  EXPECT_EQ(BRUIPage::allPages().begin()->first, "page_test::MapPage") << "registered by full class name";
}

// Traces the data through one page: 3, then none, then a string, then none after the hide. The
// type held may change from one show to the next.
TEST_F(PageTest, DataLastsUntilTheNextShowOrHide) {
  WinPage* win = BRUIPage::ShowPage<WinPage>(3);
  ASSERT_NE(win, nullptr);
  ASSERT_NE(win->DataAs<int>(), nullptr);
  EXPECT_EQ(*win->DataAs<int>(), 3);

  BRUIPage::ShowPage<WinPage>();
  EXPECT_FALSE(win->data().has_value()) << "a show without data clears the data";

  BRUIPage::ShowPage<WinPage>(std::string("three stars"));
  EXPECT_EQ(*win->DataAs<std::string>(), "three stars");
  win->Hide();
  EXPECT_FALSE(win->data().has_value());
}

TEST_F(PageTest, ARegisteredNameKeepsItsFirstInstance) {
  BRUIPage* first = BRUIPage::ShowPage("Probe", std::make_unique<ProbePage>(UIType::Normal, UIMode::DoNothing));
  // The second instance asks for PopUp but is not used: the returned page is the first one, still
  // Normal. The data 7 does reach it, since data belongs to the show and not to the instance.
  BRUIPage* again = BRUIPage::ShowPage("Probe", std::make_unique<ProbePage>(UIType::PopUp, UIMode::DoNothing), 7);
  EXPECT_EQ(again, first);
  EXPECT_EQ(again->type(), UIType::Normal);
  EXPECT_EQ(*again->DataAs<int>(), 7);
  EXPECT_EQ(BRUIPage::allPages().size(), 1u);
}

TEST_F(PageTest, FailuresAreLoggedAndChangeNothing) {
  // One visible page is put up first, so that "changes nothing" can be measured: one registered
  // page, one stack entry, still active after every case.
  BRUIPage::ShowPage<MapPage>();
  ASSERT_EQ(Stack().size(), 1u);
  struct Case {
    const char* what;
    std::function<void()> act;
    const char* line;
  };
  // The log keeps growing through the loop, so each case has a line of its own to look for.
  // Closing by class reports the full class name, closing by name reports the name as it was
  // passed.
  const Case cases[] = {
      {"no name", [] { BRUIPage::ShowPage("", std::make_unique<BackPage>()); },
       "[UI] show page error with : maybe null instance."},
      {"no instance", [] { BRUIPage::ShowPage("Lost", nullptr); },
       "[UI] show page error with :Lost maybe null instance."},
      {"push nothing", [] { BRUIPage::PopNode(nullptr); }, "[UI] page popup is null."},
      {"close by class", [] { BRUIPage::ClosePage<PlayPage>(); }, "page_test::PlayPagehavnt show yet!"},
      {"close by name", [] { BRUIPage::ClosePage("PlayPage"); }, "PlayPage havnt show yet!"},
  };
  for (const Case& c : cases) {
    c.act();
    EXPECT_TRUE(log().Contains(c.line)) << c.what;
    EXPECT_EQ(BRUIPage::allPages().size(), 1u) << c.what;
    ASSERT_EQ(Stack().size(), 1u) << c.what;
    EXPECT_TRUE(Stack()[0]->isActive()) << c.what;
  }
}

TEST_F(PageTest, AMissingTemplateIsLoggedAndThePageStaysOutOfSight) {
  // The fixture has already written this template, so it is removed before anything loads it. The
  // page class stays usable and just the load fails.
  std::filesystem::remove(dir_ / "resources/UI/Page/PlayPage.json");
  BRUIPage::ShowPage<MapPage>();
  PlayPage* play = BRUIPage::ShowPage<PlayPage>();

  ASSERT_NE(play, nullptr) << "registered all the same";
  EXPECT_TRUE(log().Contains("[UI] Cant sync load your ui prefab.", rt::LogLevel::Error));
  EXPECT_EQ(play->gameObject(), nullptr);
  EXPECT_EQ(play->loads, 0);
  EXPECT_EQ(play->actives, 0);
  EXPECT_FALSE(play->isActive());
  // PlayPage is a HideOther page, so had it joined the stack without a view, it would have hidden
  // the map and left nothing on screen.
  ASSERT_EQ(Stack().size(), 1u);
  EXPECT_TRUE(Stack()[0]->isActive()) << "the map is not hidden";
}

TEST_F(PageTest, WithoutTheBoundLoaderTheTemplateIsLoadedDirectlyAndTimed) {
  // Binding has to come before the delegate is cleared. The page constructor binds too, and
  // without this call it would install the loader again and the direct path would not run.
  BRUIBind::Bind();
  BRUIPage::delegateSyncLoadUI = nullptr;
  WinPage* win = BRUIPage::ShowPage<WinPage>();
  ASSERT_NE(win->gameObject(), nullptr);
  EXPECT_EQ(win->loads, 1);
  // The measured time differs from run to run, so the line is recognised by its level, its start
  // and its end.
  const auto timed = std::find_if(log().Lines().begin(), log().Lines().end(), [](const rt::LogLine& line) {
    return line.level == rt::LogLevel::Error && line.text.starts_with("Loading UI Time:") && line.text.ends_with("ms");
  });
  EXPECT_NE(timed, log().Lines().end());
}

TEST_F(PageTest, BindInstallsTheLoaderOnce) {
  EXPECT_FALSE(BRUIBind::isBind);
  const MapPage made;  // a page constructor binds
  EXPECT_TRUE(BRUIBind::isBind);
  ASSERT_TRUE(BRUIPage::delegateSyncLoadUI);
  EXPECT_NE(BRUIPage::delegateSyncLoadUI("UI/Page/MapPage"), nullptr) << "the engine's templates";

  std::vector<std::string> asked;
  // Records the path and returns no template. The page gets no view, which does not matter here:
  // the question is which loader was asked.
  BRUIPage::delegateSyncLoadUI = [&asked](std::string_view path) -> const rt::GameObject* {
    asked.emplace_back(path);
    return nullptr;
  };
  BRUIBind::Bind();
  BRUIPage::ShowPage<PlayPage>();
  EXPECT_EQ(asked, std::vector<std::string>{"UI/Page/PlayPage"}) << "a second Bind keeps the installed loader";
}

TEST_F(PageTest, PagesHearTheirMessagesFromTheLoadHookOnEvenWhenHidden) {
  // The fixture writes no template for ScorePage. Without one the load hook would not run, and the
  // page would never register for its message.
  WritePage("ScorePage", kPanel);
  // The value 1 is sent before the page exists and is lost. Then 2 arrives while visible, 3 while
  // hidden and 4 after the second show; a second registration would make 4 appear twice.
  Controller::Instance().ExecuteCommand(Message("UPDATE_SCORE", 1));
  ScorePage* page = BRUIPage::ShowPage<ScorePage>();
  Controller::Instance().ExecuteCommand(Message("UPDATE_SCORE", 2));
  page->Hide();
  Controller::Instance().ExecuteCommand(Message("UPDATE_SCORE", 3));
  BRUIPage::ShowPage<ScorePage>();
  Controller::Instance().ExecuteCommand(Message("UPDATE_SCORE", 4));
  EXPECT_EQ(page->heard, (std::vector<int>{2, 3, 4})) << "registered once, before any show it hears nothing";
}

TEST_F(PageTest, ResetDropsPagesAndViews) {
  MapPage* map = BRUIPage::ShowPage<MapPage>();
  // The reset destroys the view, and a raw pointer could not tell that. The Ref can still be asked
  // afterwards.
  const rt::Ref<rt::GameObject> view(map->gameObject());
  BRUIPage::ResetRegistry();
  EXPECT_FALSE(view.IsValid());
  EXPECT_TRUE(BRUIPage::allPages().empty());
  EXPECT_TRUE(Stack().empty());
  EXPECT_FALSE(BRUIBind::isBind);
  // The reset also cleared the bind flag, so constructing the new page binds the loader again and
  // the template can be found.
  EXPECT_NE(BRUIPage::ShowPage<MapPage>()->gameObject(), nullptr) << "a fresh instance loads again";
}

}  // namespace
}  // namespace page_test
