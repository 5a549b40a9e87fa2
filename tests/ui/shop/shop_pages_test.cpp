// Every shop page opens by its class name, as the game screens ask for it, from a template that has
// every child its code drives.
#include <gtest/gtest.h>

#include "runtime/log/debug.h"
#include "ui/screens/game_screens.h"
#include "ui/shop/shop_fixture.h"

namespace shop_test {
namespace {

using ShopPagesTest = ShopTest;

TEST_F(ShopPagesTest, EveryPageOpensByNameFromACompleteTemplate) {
  for (std::string_view name :
       {"IAPPage", "NewComerPackagePage", "RemoveADPage", "GiftPage", "TaskSelectPage", "GradePage"}) {
    SCOPED_TRACE(name);
    rt::LogCapture log;
    ASSERT_TRUE(ShowGameScreen(name));
    game_.StepFrames(1);
    const BRUIPage* page = BRUIPage::FindPage("Bramble::UI::" + std::string(name));
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->isActive());
    EXPECT_EQ(log.Count(rt::LogLevel::Error), 0u);
    EXPECT_EQ(log.Count(rt::LogLevel::Warning), 0u);
  }
}

}  // namespace
}  // namespace shop_test
