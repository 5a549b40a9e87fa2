/*
 * Follows a page whose template arrives later than the show that asked for it. AsyncLoads takes
 * the place of the asynchronous loader and keeps each completion until the test calls it, so
 * arrival, lateness and failure happen at a chosen moment. Showing with a callback takes the
 * asynchronous path; the page is registered at once, but gets its view, its place in the stack and
 * its callback when the template comes.
 */
#include "page_fixture.h"
#include "runtime/prefabs/prefabs.h"
#include "ui/framework/brui_root.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace page_test {
namespace {

// An asynchronous loader that hands templates over when the test says so.
class AsyncLoads {
 public:
  AsyncLoads() {
    // The delegate is static and the lambda captures this, so the object has to stay in scope
    // while the test shows pages through it.
    BRUIPage::delegateAsyncLoadUI = [this](std::string_view path,
                                           std::function<void(const rt::GameObject*)> completion) {
      requests_.push_back({std::string(path), std::move(completion)});
    };
  }
  // Requests stay in the list after completion, so this counts the loads asked for so far, not
  // those still waiting.
  size_t requested() const { return requests_.size(); }
  // Completes request i with its template, or with none.
  void Complete(size_t i, bool withTemplate = true) {
    // at() throws for a request that was never made, which fails the test instead of reading past
    // the end.
    const Request& request = requests_.at(i);
    request.completion(withTemplate ? rt::Prefabs::Load(request.path) : nullptr);
  }
  const std::string& path(size_t i) const { return requests_.at(i).path; }

 private:
  struct Request {
    std::string path;
    std::function<void(const rt::GameObject*)> completion;
  };
  std::vector<Request> requests_;
};

using AsyncShow = PageTest;

TEST_F(AsyncShow, ThePageIsShownWhenItsTemplateArrives) {
  AsyncLoads loads;
  int shown = 0;
  MapPage* map = BRUIPage::ShowPage<MapPage>([&shown] { ++shown; }, 4);
  ASSERT_NE(map, nullptr);
  // Frames pass without a template, so the page exists and its load has been asked for, but there
  // is no view and no callback yet.
  game_.StepFrames(3);
  ASSERT_EQ(loads.requested(), 1u);
  EXPECT_EQ(loads.path(0), "UI/Page/MapPage");
  EXPECT_EQ(map->gameObject(), nullptr);
  EXPECT_FALSE(map->isActive());
  EXPECT_EQ(shown, 0);

  // The page is built, shown and put on the stack inside this call; no further frame is needed
  // before the checks.
  loads.Complete(0);
  ASSERT_NE(map->gameObject(), nullptr);
  EXPECT_EQ(map->gameObject()->parent(), &BRUIRoot::Instance().normalRoot()->gameObject());
  EXPECT_TRUE(map->isAsyncUI());
  EXPECT_TRUE(map->isActive());
  EXPECT_EQ(*map->DataAs<int>(), 4);
  EXPECT_EQ(map->loads, 1);
  EXPECT_EQ(Stack(), std::vector<BRUIPage*>{map});
  EXPECT_EQ(shown, 1);

  BRUIPage::ShowPage<MapPage>([&shown] { ++shown; });
  EXPECT_EQ(shown, 2) << "a loaded page shows at once";
  EXPECT_EQ(loads.requested(), 1u);
  EXPECT_EQ(map->actives, 2);
}

TEST_F(AsyncShow, ALoadThatTakesLongerThanTenSecondsIsGivenUp) {
  AsyncLoads loads;
  int shown = 0;
  MapPage* map = BRUIPage::ShowPage<MapPage>([&shown] { ++shown; });
  // 9.5 s stays below the ten-second limit, and the next 0.6 s brings the total to 10.1 s, just
  // over it.
  game_.Advance(9.5f);
  EXPECT_FALSE(log().Contains("[UI] WTF async load your ui prefab timeout!"));
  game_.Advance(0.6f);
  EXPECT_TRUE(log().Contains("[UI] WTF async load your ui prefab timeout!", rt::LogLevel::Error));

  loads.Complete(0);
  EXPECT_EQ(map->gameObject(), nullptr) << "a late template is not shown";
  EXPECT_FALSE(map->isActive());
  EXPECT_EQ(shown, 0);
  EXPECT_TRUE(Stack().empty());
}

TEST_F(AsyncShow, AnEmptyTemplateShowsNothing) {
  AsyncLoads loads;
  int shown = 0;
  MapPage* map = BRUIPage::ShowPage<MapPage>([&shown] { ++shown; });
  loads.Complete(0, false);
  EXPECT_TRUE(log().Contains("[UI] Cant async load your ui prefab.", rt::LogLevel::Error));
  EXPECT_EQ(map->loads, 0);
  EXPECT_FALSE(map->isActive());
  EXPECT_EQ(shown, 0);
  // Well past the ten seconds: a failed load must also stop its timer, or it would report a
  // timeout as well.
  game_.Advance(11);
  EXPECT_FALSE(log().Contains("timeout")) << "the load has ended";
}

TEST_F(AsyncShow, AViewBuiltMeanwhileIsKept) {
  AsyncLoads loads;
  int shown = 0;
  MapPage* map = BRUIPage::ShowPage<MapPage>([&shown] { ++shown; });
  // A plain show builds the view while the asynchronous request is still open. When the template
  // then arrives, no second view is made and the page does not count as asynchronous, but the
  // waiting callback still runs.
  BRUIPage::ShowPage<MapPage>();
  loads.Complete(0);
  EXPECT_EQ(map->loads, 1);
  EXPECT_EQ(BRUIRoot::Instance().normalRoot()->gameObject().childCount(), 1u);
  EXPECT_FALSE(map->isAsyncUI());
  EXPECT_EQ(shown, 1);
}

// No AsyncLoads is created here, so the show with a callback falls back to loading directly.
TEST_F(AsyncShow, WithoutAnAsynchronousLoaderThePageLoadsAtOnce) {
  int shown = 0;
  MapPage* map = BRUIPage::ShowPage<MapPage>([&shown] { ++shown; });
  EXPECT_TRUE(map->isActive());
  EXPECT_EQ(map->loads, 1);
  EXPECT_EQ(shown, 1);
}

TEST_F(AsyncShow, ClosingThePageAboveAnAsyncLoadedOneShowsItAndHidesTheClosedOne) {
  AsyncLoads loads;
  // The empty callback is what selects the asynchronous show.
  MapPage* map = BRUIPage::ShowPage<MapPage>([] {});
  loads.Complete(0);
  PlayPage* play = BRUIPage::ShowPage<PlayPage>();
  ASSERT_FALSE(map->isActive());

  // Going back reuses the view that came from the asynchronous load, so the number of requests
  // stays at one.
  BRUIPage::ClosePage();
  EXPECT_TRUE(map->isActive());
  EXPECT_FALSE(play->isActive());
  EXPECT_EQ(Stack(), std::vector<BRUIPage*>{map});
  EXPECT_EQ(loads.requested(), 1u);
}

}  // namespace
}  // namespace page_test
