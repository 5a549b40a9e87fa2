/*
 * Checks which sale package is offered, when a page may open, and how the one-hour offer runs.
 * Each test prepares stored coins, spending, levels, the clock and the next random draw, asks
 * HotSaleHelper, then reads back through InitScript what the question left in the store. Asking is
 * not free of side effects: a question that reaches the show budget uses up one show even if a
 * later condition refuses it, so the order and number of calls inside a test matter.
 */
#include "progress/hot_sale_helper.h"

#include <optional>

#include "progress/init_script.h"
#include "progress_fixture.h"

namespace Tessera::testing {
namespace {

// In seconds, the unit the tests pass to Advance. It is a double, so it is cast to int64_t before
// being multiplied into ticks, which keeps that comparison in whole numbers.
constexpr double kDay = 24 * 3600;

// A seed whose first draw of rt::Random::Value() lies in [low, high).
uint32_t SeedDrawingIn(float low, float high) {
  // Seeds are tried in a fixed order, so the same window gives the same seed on each run. The
  // probe is a separate generator, so the search takes no draws from the shared one.
  for (uint32_t seed = 1; seed < 1'000'000; ++seed) {
    rt::Random probe(seed);
    const float draw = probe.Value();
    if (draw >= low && draw < high) return seed;
  }
  ADD_FAILURE() << "no seed draws in [" << low << ", " << high << ")";
  // ADD_FAILURE marks the test as failed but does not leave the function, and a fatal ASSERT is
  // only allowed in functions returning void, so a value must still be returned.
  return 0;
}

class HotSaleHelperTest : public ProgressTest {
 protected:
  // Asks with the next draw in [low, high).
  bool AskWithDraw(HotSalePopupType type, float low, float high, const HotSaleGameResult& game = {}) {
    // Only the first draw after seeding is controlled, so nothing else may draw between the two
    // lines. The tests that use this have spent either nothing or 10.0, where the package is fixed
    // and not picked at random.
    rt::Random::Get().Seed(SeedDrawingIn(low, high));
    return HotSaleHelper::canShowHotSalePage(type, game);
  }
  int32_t Shows(HotSaleShowTimeType type) { return InitScript::GetNewcomerPackageShowTimes(type); }
  // The store must be filled before Init, which loads the current level from it. The first launch
  // is marked as done so that Init does not grant the starting stock, and 200 level files keep the
  // level from being clamped.
  void UnlockUpTo(int32_t level) {
    WriteLevels(1, 200);
    store().SetInt("/FIRST_LAUNCH/", 1);
    store().SetInt("/CURRENT_LEVEL/", level);
    InitScript::Init();
  }
};

// The tested edges are 0.99, which still gives gift2, 1.0, which gives a random pick of gift or
// gift3, and 9.0, which gives gift4.
TEST_F(HotSaleHelperTest, ThePackageOfferedFollowsTheMoneySpent) {
  EXPECT_EQ(HotSaleHelper::GetCurrentHotsaleData().type, "gift2");
  InitScript::AddExtenditure(0.99f);
  EXPECT_EQ(HotSaleHelper::GetCurrentHotsaleData().type, "gift2");
  InitScript::AddExtenditure(0.01f);  // 1.0
  bool sawGift = false;
  bool sawGift3 = false;
  // The pick is repeated because one call can show only one of the two packages. If both are
  // equally likely, the chance that 64 calls miss one of them is 2 in 2^64.
  for (int i = 0; i < 64; ++i) {
    const std::string type = HotSaleHelper::GetCurrentHotsaleData().type;
    sawGift |= type == "gift";
    sawGift3 |= type == "gift3";
    ASSERT_TRUE(type == "gift" || type == "gift3") << type;
  }
  EXPECT_TRUE(sawGift && sawGift3);
  InitScript::AddExtenditure(8.0f);  // 9.0
  EXPECT_EQ(HotSaleHelper::GetCurrentHotsaleData().type, "gift4");
}

TEST_F(HotSaleHelperTest, CatalogueAndIcons) {
  const HotSaleData* gift = HotSaleHelper::GetHotSaleData("gift");
  ASSERT_NE(gift, nullptr);
  EXPECT_EQ(gift->products, (std::vector<ProductData>{
                                {ProductType::COIN, 1000}, {ProductType::REMOVEAD, 1}, {ProductType::COLORFUL, 3}}));
  EXPECT_FLOAT_EQ(gift->price, 14.99f);
  EXPECT_FLOAT_EQ(gift->discountedPrice, 4.99f);
  EXPECT_FLOAT_EQ(HotSaleHelper::GetHotSaleData("gift4")->discountedPrice, 29.99f);
  // The capture has to exist before the lookup that fails, because the error is logged during that
  // call. An unknown package gives a null pointer as well as the log entry.
  rt::LogCapture log;
  EXPECT_EQ(HotSaleHelper::GetHotSaleData("gift5"), nullptr);
  EXPECT_TRUE(log.Contains("gift5", rt::LogLevel::Error));

  EXPECT_EQ(HotSaleHelper::GetProductSpritePathByType(ProductType::REMOVEAD), "Textures/no-ad");
  EXPECT_EQ(HotSaleHelper::GetProductSpritePathByType(ProductType::CROSS), "Textures/magic_bomb");
  EXPECT_EQ(HotSaleHelper::GetProductSpritePathByType(ProductType::NONE), std::nullopt);
}

// Two shows per batch, then a pause of 24 hours after the batch ended.
TEST_F(HotSaleHelperTest, TheEnterPageBudgetComesInBatchesOfTwo) {
  const auto page = HotSaleShowTimeType::ON_ENTER_PAGE;
  EXPECT_TRUE(HotSaleHelper::CheckTicksAndTime(page));
  // The first show of a batch sets no waiting time; 0 means that none is stored.
  EXPECT_EQ(InitScript::GetNewcomerPackageShowTicks(page), 0);
  clock().Advance(3600);
  EXPECT_TRUE(HotSaleHelper::CheckTicksAndTime(page));  // ends the batch
  const int64_t batchEnd = clock().NowTicks();
  // The pause runs from the second show, not the first. With shows at 0 s and 3600 s, the next one
  // is allowed at 3600 + 86400 = 90000 s.
  EXPECT_EQ(InitScript::GetNewcomerPackageShowTicks(page), batchEnd + static_cast<int64_t>(kDay) * rt::Clock::kTicksPerSecond);
  EXPECT_FALSE(HotSaleHelper::CheckTicksAndTime(page));
  clock().Advance(kDay - 1);
  EXPECT_FALSE(HotSaleHelper::CheckTicksAndTime(page));
  // Refused questions are not counted: four were asked so far, two were granted.
  EXPECT_EQ(Shows(page), 2);
  // The limit is inclusive: the show is allowed at the very tick at which the pause ends.
  clock().Advance(1);
  EXPECT_TRUE(HotSaleHelper::CheckTicksAndTime(page));
  EXPECT_TRUE(HotSaleHelper::CheckTicksAndTime(page));
  EXPECT_FALSE(HotSaleHelper::CheckTicksAndTime(page));
  // The count is a running total that the pause does not reset, so two full batches give 4.
  EXPECT_EQ(Shows(page), 4);
}

TEST_F(HotSaleHelperTest, TheFailedGameBudgetComesInBatchesOfFive) {
  const auto failed = HotSaleShowTimeType::ON_GAME_FAILED;
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(HotSaleHelper::CheckTicksAndTime(failed)) << i;
  EXPECT_FALSE(HotSaleHelper::CheckTicksAndTime(failed));
  clock().Advance(kDay);
  EXPECT_TRUE(HotSaleHelper::CheckTicksAndTime(failed));
  // Each occasion has its own count, so six shows after lost games leave the page budget
  // untouched.
  EXPECT_EQ(Shows(HotSaleShowTimeType::ON_ENTER_PAGE), 0);
}

TEST_F(HotSaleHelperTest, OccasionsWithoutABudgetOrRuleAreDeniedWithTheirErrorText) {
  rt::LogCapture log;
  EXPECT_FALSE(HotSaleHelper::CheckTicksAndTime(HotSaleShowTimeType::ON_GAME_WIN));
  EXPECT_TRUE(log.Contains("Not found HotSaleShowData:ON_GAME_WIN!", rt::LogLevel::Error));
  EXPECT_FALSE(HotSaleHelper::canShowHotSalePage(HotSalePopupType::NONE));
  EXPECT_TRUE(log.Contains("Not found PopupAction:NONE!", rt::LogLevel::Error));
  // A value outside the enum has no name, so the error text carries its number instead.
  EXPECT_FALSE(HotSaleHelper::canShowHotSalePage(static_cast<HotSalePopupType>(9)));
  EXPECT_TRUE(log.Contains("Not found PopupAction:9!", rt::LogLevel::Error));
}

// A player who never paid, with 400 coins, enters the level map three times within a day.
TEST_F(HotSaleHelperTest, EnteringTheLevelMapSpendsTheBudgetWhateverTheDraw) {
  store().SetInt("/COINS/", 400);
  // The draw is above 0.3 and the page is refused, yet the show is counted, because the budget is
  // charged before the draw is judged.
  EXPECT_FALSE(AskWithDraw(HotSalePopupType::ON_ENTER_LEVEL_PAGE, 0.31f, 1.0f));
  EXPECT_EQ(Shows(HotSaleShowTimeType::ON_ENTER_PAGE), 1);
  // The store and the level map charge the same ON_ENTER_PAGE budget, so this second question ends
  // the batch of two.
  EXPECT_FALSE(AskWithDraw(HotSalePopupType::ON_ENTER_STORE, 0.0f, 0.3f));  // 400 coins: not fewer than 90
  EXPECT_EQ(Shows(HotSaleShowTimeType::ON_ENTER_PAGE), 2);
  EXPECT_FALSE(AskWithDraw(HotSalePopupType::ON_ENTER_LEVEL_PAGE, 0.0f, 0.3f));  // pause
  EXPECT_EQ(Shows(HotSaleShowTimeType::ON_ENTER_PAGE), 2);

  clock().Advance(kDay);
  EXPECT_TRUE(AskWithDraw(HotSalePopupType::ON_ENTER_LEVEL_PAGE, 0.29f, 0.3f));
  // This is only the second show of the new batch, and the draw is low enough, so the 500 coins
  // are what refuses it; 400 coins passed just before.
  store().SetInt("/COINS/", 500);
  EXPECT_FALSE(AskWithDraw(HotSalePopupType::ON_ENTER_LEVEL_PAGE, 0.0f, 0.3f));
}

TEST_F(HotSaleHelperTest, EnteringTheStoreWantsADrawUpTo07AndFewerThan90Coins) {
  // 89 is the largest amount that still counts as fewer than 90. The two questions below fit
  // exactly into one batch, so the second refusal comes from the draw and not from the pause.
  store().SetInt("/COINS/", 89);
  EXPECT_TRUE(AskWithDraw(HotSalePopupType::ON_ENTER_STORE, 0.69f, 0.7f));
  EXPECT_FALSE(AskWithDraw(HotSalePopupType::ON_ENTER_STORE, 0.701f, 0.8f));
}

TEST_F(HotSaleHelperTest, ALostGameOpensTheOfferByTheGoalsStillMissing) {
  struct Case {
    int32_t missing;
    float chance;
  };
  UnlockUpTo(16);
  // The cases sit on both edges of each band: 1 goal gives 0.7, 2 to 3 give 0.5, 4 to 5 give 0.3,
  // 6 to 9 give 0.1, and 10 or more give 0.05.
  for (const Case c : {Case{1, 0.7f}, Case{2, 0.5f}, Case{3, 0.5f}, Case{4, 0.3f}, Case{5, 0.3f}, Case{6, 0.1f},
                       Case{9, 0.1f}, Case{10, 0.05f}, Case{250, 0.05f}}) {
    SCOPED_TRACE(c.missing);
    // Each case uses two shows. Without this reset the batch of five would end during the third
    // case, and the pause would refuse the cases after it.
    store().DeleteKey("/TOTAL_NEWCOMER_PACKAGE_SHOW_TIMES/ON_GAME_FAILED");
    const HotSaleGameResult game{.level = 16, .missingGoals = c.missing};
    // The two windows enclose the chance from both sides. For one missing goal, a draw in [0.68,
    // 0.70) opens the offer and one in [0.70, 0.72) does not.
    EXPECT_TRUE(AskWithDraw(HotSalePopupType::ON_GAME_FAILED, c.chance - 0.02f, c.chance, game));
    EXPECT_FALSE(AskWithDraw(HotSalePopupType::ON_GAME_FAILED, c.chance, c.chance + 0.02f, game));
  }
  for (const int32_t none : {0, -4}) {
    store().DeleteKey("/TOTAL_NEWCOMER_PACKAGE_SHOW_TIMES/ON_GAME_FAILED");
    // A draw below 0.01 would pass even the smallest chance, 0.05, so the draw cannot be the
    // reason for the refusal.
    EXPECT_FALSE(AskWithDraw(HotSalePopupType::ON_GAME_FAILED, 0.0f, 0.01f, {.missingGoals = none})) << none;
  }
}

TEST_F(HotSaleHelperTest, ALostGameNeverOpensTheOfferUpToLevel15) {
  UnlockUpTo(15);
  // One missing goal has a chance of 0.7, so a draw below 0.1 would open the offer at level 16.
  EXPECT_FALSE(AskWithDraw(HotSalePopupType::ON_GAME_FAILED, 0.0f, 0.1f, {.level = 15, .missingGoals = 1}));
  EXPECT_EQ(Shows(HotSaleShowTimeType::ON_GAME_FAILED), 1);  // the budget still counted
}

TEST_F(HotSaleHelperTest, AFirstWinOfAMilestoneLevelStartsTheTimedOffer) {
  UnlockUpTo(45);
  // The win has to be recorded before asking: it moves the current level from 45 to 46, and the
  // question is about the level just passed. No draw is prepared here, unlike for the other
  // occasions.
  InitScript::LevelComplete({.level = 45, .starCount = 3, .score = 5000});
  const HotSaleGameResult won45{.level = 45};
  EXPECT_TRUE(HotSaleHelper::canShowHotSalePage(HotSalePopupType::ON_GAME_WIN, won45));
  EXPECT_FALSE(HotSaleHelper::canShowHotSalePage(HotSalePopupType::ON_GAME_WIN, {.level = 44}));

  // Starting the sale picks the package and stores both its type and an expiry 3600 s ahead; the
  // checks below read these back.
  const HotSaleData& offered = HotSaleHelper::StartTimeLimitSale();
  EXPECT_EQ(offered.type, "gift3");
  EXPECT_EQ(InitScript::GetCurrentTimeLimitHotSaletype(), "gift3");
  EXPECT_EQ(InitScript::GetTimeLimitHotSaleExpire(), clock().NowTicks() + 3600 * rt::Clock::kTicksPerSecond);
  EXPECT_TRUE(HotSaleHelper::HasTimeLimitSale());
  EXPECT_EQ(HotSaleHelper::GetTimeLimitSaleData().type, "gift3");

  // While it runs no occasion opens the offer by itself, and the budget is not touched.
  EXPECT_FALSE(AskWithDraw(HotSalePopupType::ON_ENTER_LEVEL_PAGE, 0.0f, 0.1f));
  EXPECT_EQ(Shows(HotSaleShowTimeType::ON_ENTER_PAGE), 0);
  // The expiry itself is already outside the offer: it runs at 3599 s and has ended at 3600 s.
  clock().Advance(3599);
  EXPECT_TRUE(HotSaleHelper::HasTimeLimitSale());
  clock().Advance(1);
  EXPECT_FALSE(HotSaleHelper::HasTimeLimitSale());

  // Replaying level 45 later is not a first win.
  InitScript::LevelComplete({.level = 46, .starCount = 1, .score = 10});
  EXPECT_FALSE(HotSaleHelper::canShowHotSalePage(HotSalePopupType::ON_GAME_WIN, won45));
}

// The timed offer changes to gift4 at 10.0 spent, while the ordinary offer already does so at 9.0.
// The second start also shows that a new sale replaces one still running.
TEST_F(HotSaleHelperTest, BigSpendersGetTheLargestTimedOffer) {
  InitScript::AddExtenditure(9.99f);
  EXPECT_EQ(HotSaleHelper::StartTimeLimitSale().type, "gift3");
  InitScript::AddExtenditure(0.01f);
  EXPECT_EQ(HotSaleHelper::StartTimeLimitSale().type, "gift4");
}

TEST_F(HotSaleHelperTest, TheTimedOfferButtonShowsGift2WhenNothingWasStored) {
  EXPECT_EQ(HotSaleHelper::GetTimeLimitSaleData().type, "gift2");
  // The setter stores the name unchecked; the reader finds no such package, logs it and falls back
  // to gift2.
  InitScript::SetCurrentTimeLimitHotSaleType("gift9");
  rt::LogCapture log;
  EXPECT_EQ(HotSaleHelper::GetTimeLimitSaleData().type, "gift2");
  EXPECT_TRUE(log.Contains("gift9", rt::LogLevel::Error));
}

TEST_F(HotSaleHelperTest, ABoughtPackageIsNeverOfferedByItselfAgain) {
  // With no coins and a draw below 0.1, both pages would open if gift2 had not been bought, since
  // gift2 is the package for a player who spent nothing.
  store().SetInt("/COINS/", 0);
  InitScript::SetNewcomerPackageBuyed("gift2", true);
  for (int day = 0; day < 3; ++day) {
    EXPECT_FALSE(AskWithDraw(HotSalePopupType::ON_ENTER_LEVEL_PAGE, 0.0f, 0.1f));
    EXPECT_FALSE(AskWithDraw(HotSalePopupType::ON_ENTER_STORE, 0.0f, 0.1f));
    clock().Advance(kDay);
  }
  // Unlike a refusal by the draw, this one comes before the budget is charged, so the count stays
  // at 0 after six questions.
  EXPECT_EQ(Shows(HotSaleShowTimeType::ON_ENTER_PAGE), 0);
  // Once the player has spent more, another package is the one offered.
  InitScript::AddExtenditure(10.0f);
  EXPECT_TRUE(AskWithDraw(HotSalePopupType::ON_ENTER_STORE, 0.0f, 0.1f));
}

}  // namespace
}  // namespace Tessera::testing
