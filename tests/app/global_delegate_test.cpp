// The game-wide event slots: one handler per slot, any number of screen-size listeners.
#include "app/global_delegate.h"

#include "runtime/core/app.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "hub_fixture.h"

namespace app_test {
namespace {

using GlobalDelegateTest = HubTest;

TEST_F(GlobalDelegateTest, ASlotHoldsOneHandlerAndAnEmptySlotRaisesNothing) {
  // An empty slot can be called without a check, unlike a bare std::function, which would throw.
  GlobalDelegate::OnButtonClick()();  // nobody set it yet
  Journal journal;
  GlobalDelegate::OnButtonClick() = [&] { journal.push_back("first"); };
  // Assignment replaces the earlier handler and does not add to it, so the journal gets one entry.
  GlobalDelegate::OnButtonClick() = [&] { journal.push_back("second"); };
  GlobalDelegate::OnButtonClick()();
  EXPECT_EQ(journal, (Journal{"second"}));
}

TEST_F(GlobalDelegateTest, AHandlerMayReplaceItselfWhileItRuns) {
  Journal journal;
  const std::string captured = "a capture that must outlive the replacement";
  // The string is captured by value and so lives inside the handler itself. It is read after the
  // slot has been overwritten, which works only if the running handler is kept alive until it
  // returns.
  GlobalDelegate::OnButtonClick() = [&journal, captured] {
    GlobalDelegate::OnButtonClick() = [&journal] { journal.push_back("replacement"); };
    journal.push_back(captured);
  };
  GlobalDelegate::OnButtonClick()();
  // The second raise runs the replacement; the first one finished with the handler it had started.
  GlobalDelegate::OnButtonClick()();
  EXPECT_EQ(journal, (Journal{captured, "replacement"}));
}

TEST_F(GlobalDelegateTest, ScreenChangeReachesEveryListenerInOrderWhileItsHoldLives) {
  std::vector<std::string> heard;
  auto& event = GlobalDelegate::ScreenChangeEvent();
  // Declared ahead of the first listener, whose lambda captures it by reference, and filled in
  // later so that listening order stays first, second, third.
  EventListening second;
  EventListening first = event.Listen([&](int32_t w, int32_t h) {
    heard.push_back("first " + std::to_string(w) + "x" + std::to_string(h));
    second.Reset();  // removed while the event is being raised: not called this time
  });
  second = event.Listen([&](int32_t, int32_t) { heard.push_back("second"); });
  const EventListening third = event.Listen([&](int32_t, int32_t) { heard.push_back("third"); });

  event(1080, 1920);
  first = EventListening();  // a hold given up ends its listening
  event(720, 1280);

  // The first raise calls first, which drops second, and then goes on to third. By the second
  // raise first is gone too, so third alone hears 720x1280.
  EXPECT_EQ(heard, (std::vector<std::string>{"first 1080x1920", "third", "third"}));
  // A null listener yields an inactive hold and adds nothing to the count, which stays at 1 for
  // third.
  EXPECT_FALSE(event.Listen(nullptr).Active());
  EXPECT_TRUE(third.Active());
  EXPECT_EQ(event.Count(), 1u);
}

TEST(GlobalDelegateWorlds, AWorldsHandlersEndWithItAndNeverReachTheNext) {
  int clicks = 0;
  int sizes = 0;
  // Declared outside the block so that the hold is still there after the event it listened to has
  // been destroyed.
  EventListening outlivesItsWorld;
  {
    rt::App first;
    GlobalDelegate::OnButtonClick() = [&clicks] { ++clicks; };
    outlivesItsWorld = GlobalDelegate::ScreenChangeEvent().Listen([&sizes](int32_t, int32_t) { ++sizes; });
  }
  EXPECT_FALSE(outlivesItsWorld.Active()) << "its event went with the first world";
  outlivesItsWorld.Reset();  // and giving it up afterwards touches nothing

  rt::App second;
  GlobalDelegate::OnButtonClick()();
  GlobalDelegate::ScreenChangeEvent()(720, 1280);
  // The second world's slot is empty from the start, and raising it above did not fill it.
  EXPECT_FALSE(GlobalDelegate::OnButtonClick());
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(sizes, 0);
}

}  // namespace
}  // namespace app_test
