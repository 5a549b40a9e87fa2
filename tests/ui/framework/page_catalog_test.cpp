// Showing a page by class name through the catalogue.
#include "ui/framework/page_catalog.h"

#include "ui/framework/page_fixture.h"

namespace page_test {
namespace {

class PageCatalogTest : public PageTest {
 protected:
  // The catalogue is static and outlives the test object, and the base fixture resets only the
  // page registry. Without this, a page added in one test would still be known in the next.
  ~PageCatalogTest() override { PageCatalog::Clear(); }
};

TEST_F(PageCatalogTest, AnAddedPageIsShownByItsClassName) {
  PageCatalog::Add<WinPage>();
  ASSERT_TRUE(PageCatalog::Has("WinPage"));
  BRUIPage* shown = PageCatalog::Show("WinPage");
  ASSERT_NE(shown, nullptr);
  // The catalogue goes by the short class name, the page registry by the full one.
  EXPECT_EQ(shown, BRUIPage::FindPage(FullClassName<WinPage>()));
  EXPECT_TRUE(shown->gameObject()->activeSelf());
}

TEST_F(PageCatalogTest, ANameNobodyAddedShowsNothingAndSaysSo) {
  // One page is added so that the lookup fails on the name, not on an empty catalogue.
  PageCatalog::Add<WinPage>();
  EXPECT_FALSE(PageCatalog::Has("IAPPage"));
  EXPECT_EQ(PageCatalog::Show("IAPPage"), nullptr);
  EXPECT_TRUE(log().Contains("[UI] there is no page \"IAPPage\" to show"));
  EXPECT_TRUE(BRUIPage::allPages().empty());
}

}  // namespace
}  // namespace page_test
