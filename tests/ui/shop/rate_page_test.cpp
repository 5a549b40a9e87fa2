// The rating prompt: its pop-in, and which answer ends it for good.
#include "ui/shop/rate_page.h"

#include <gtest/gtest.h>

#include "app/global_delegate.h"
#include "progress/init_script.h"
#include "progress/progress_state.h"
#include "runtime/prefs/prefs_store.h"
#include "ui/shop/shop_fixture.h"

namespace shop_test {
namespace {

class RatePageTest : public ShopTest {};

TEST_F(RatePageTest, PopsInThenRateAndLaterEndThePromptForGoodAndCloseDoesNot) {
  const struct {
    const char* button;
    bool market;    // the store's rating page opens
    bool askAgain;  // the prompt may come after the other level
  } cases[] = {{"Frame/Button-Rate", true, false}, {"Frame/Button-Later", false, false}, {"Frame/Button-Close", false, true}};
  int clicks = 0;
  GlobalDelegate::OnButtonClick() = [&clicks] { ++clicks; };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button);
    rt::Prefs::Get().DeleteAll();  // a player who was never asked
    ResetProgressState();
    bridge.ClearRequests();
    RatePage& page = *BRUIPage::ShowPage<RatePage>();
    EXPECT_TRUE(page.IsAnimating()) << "the frame pops in";
    game_.Advance(RatePage::POP_TIME + 0.05f);
    EXPECT_FALSE(page.IsAnimating());
    EXPECT_FLOAT_EQ(At(page, "Frame").transform().localScale().x, 1);

    clicks = 0;
    Tap(page, c.button, 0);
    Tap(page, "Frame/Button-Rate", 0);  // a second answer while it fades is not taken
    EXPECT_EQ(clicks, 1) << "the answer clicks, the one while it fades does not";
    EXPECT_TRUE(page.isActive()) << "it fades out first";
    game_.Advance(BRUIPage::HIDE_TIME + 0.05f);
    EXPECT_FALSE(page.isActive());
    EXPECT_EQ(bridge.RequestsWithId(SDKID::showMarket).size(), c.market ? 1u : 0u);
    EXPECT_EQ(InitScript::CheckFirstShowRate(), c.askAgain);
  }
}

}  // namespace
}  // namespace shop_test
