// The game-wide event slots: one handler per slot, any number of screen-size listeners.
#include "app/global_delegate.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "hub_fixture.h"

namespace app_test {
namespace {

using GlobalDelegateTest = HubTest;

TEST_F(GlobalDelegateTest, ASlotHoldsOneHandlerAndAnEmptySlotRaisesNothing) {
  // An empty std::function would throw when called, so the slot has to check for a handler itself.
  GlobalDelegate::OnButtonClick();  // nobody set it yet
  Journal journal;
  GlobalDelegate::OnButtonClick = [&] { journal.push_back("first"); };
  GlobalDelegate::OnButtonClick = [&] { journal.push_back("second"); };
  GlobalDelegate::OnButtonClick();
  EXPECT_EQ(journal, (Journal{"second"}));
}

TEST_F(GlobalDelegateTest, AHandlerMayReplaceItselfWhileItRuns) {
  Journal journal;
  const std::string captured = "a capture that must outlive the replacement";
  // The string is captured by value and so belongs to the handler. The assignment inside replaces
  // that handler while it runs, and the push after it still reads the string, so the slot must
  // keep the running one alive until it returns.
  GlobalDelegate::OnButtonClick = [&journal, captured] {
    GlobalDelegate::OnButtonClick = [&journal] { journal.push_back("replacement"); };
    journal.push_back(captured);
  };
  GlobalDelegate::OnButtonClick();
  GlobalDelegate::OnButtonClick();
  EXPECT_EQ(journal, (Journal{captured, "replacement"}));
}

TEST_F(GlobalDelegateTest, ScreenChangeReachesEveryListenerInOrderUntilRemoved) {
  std::vector<std::string> heard;
  auto& event = GlobalDelegate::ScreenChangeEvent;
  // Declared ahead of both listeners because the first captures it by reference; its real id
  // arrives only with the later Add.
  uint64_t second = 0;
  const uint64_t first = event.Add([&](int32_t w, int32_t h) {
    heard.push_back("first " + std::to_string(w) + "x" + std::to_string(h));
    event.Remove(second);  // removed while the event is being raised: not called this time
  });
  second = event.Add([&](int32_t, int32_t) { heard.push_back("second"); });
  const uint64_t third = event.Add([&](int32_t, int32_t) { heard.push_back("third"); });

  event(1080, 1920);
  event.Remove(first);
  event(720, 1280);

  EXPECT_EQ(heard, (std::vector<std::string>{"first 1080x1920", "third", "third"}));
  // A null listener is refused with the id 0, which no real listener gets here, and it doesn't
  // count.
  EXPECT_EQ(event.Add(nullptr), 0u);
  EXPECT_NE(third, 0u);
  EXPECT_EQ(event.Count(), 1u);
}

}  // namespace
}  // namespace app_test
