// The one-off analytics milestones: each reported once, in ascending order, with its flag kept.
#include "progress/init_script.h"
#include "progress/milestones.h"
#include "progress_fixture.h"

namespace Tessera::testing {
namespace {

using Lines = std::vector<std::string>;

class MilestonesTest : public ProgressTest {};

// TakeSent also empties the list, so each expectation sees only the lines sent since the previous
// one.
TEST_F(MilestonesTest, SpendingReportsEachMilestoneOnce) {
  InitScript::AddTotalCoinUse(120);
  EXPECT_EQ(TakeSent(), (Lines{"CoinConsume 120", "CoinUseMilestone 100"}));
  InitScript::AddTotalCoinUse(250);  // total 370
  EXPECT_EQ(TakeSent(), (Lines{"CoinConsume 250", "CoinUseMilestone 300"}));
  // 370 + 2130 = 2500 passes 500, 1000 and 2000 in one step. Each is reported, smallest first,
  // after the single line for the amount.
  InitScript::AddTotalCoinUse(2130);  // total 2500
  EXPECT_EQ(TakeSent(),
            (Lines{"CoinConsume 2130", "CoinUseMilestone 500", "CoinUseMilestone 1000", "CoinUseMilestone 2000"}));
  InitScript::AddTotalCoinUse(90);
  EXPECT_EQ(TakeSent(), (Lines{"CoinConsume 90"}));
  EXPECT_EQ(InitScript::GetTotalCoinUse(), 2590);
  for (const int32_t milestone : kCoinUseMilestones) EXPECT_TRUE(InitScript::GetTotalCoinUseXXX(milestone));

  // A negative amount is dropped entirely: nothing is sent and the total stays at 2590.
  InitScript::AddTotalCoinUse(-40);
  EXPECT_TRUE(TakeSent().empty());
  EXPECT_EQ(InitScript::GetTotalCoinUse(), 2590);
}

TEST_F(MilestonesTest, SpendingBelowTheFirstMilestoneReportsOnlyTheAmount) {
  InitScript::AddTotalCoinUse(90);
  EXPECT_EQ(TakeSent(), (Lines{"CoinConsume 90"}));
  // 90 + 10 = 100 reaches the milestone exactly, and that is enough to report it.
  InitScript::AddTotalCoinUse(10);
  EXPECT_EQ(TakeSent(), (Lines{"CoinConsume 10", "CoinUseMilestone 100"}));
}

TEST_F(MilestonesTest, PurchasesReportTheirCountMilestones) {
  InitScript::AddTotalPayTimes(1);
  EXPECT_EQ(TakeSent(), (Lines{"PayTimes", "PayTimesMilestone 1"}));
  InitScript::AddTotalPayTimes(1);
  InitScript::AddTotalPayTimes(1);
  EXPECT_EQ(TakeSent(), (Lines{"PayTimes", "PayTimesMilestone 2", "PayTimes", "PayTimesMilestone 3"}));
  // One call sends one PayTimes line whatever its amount, but a milestone line for each count
  // passed: 4, 5 and 6.
  InitScript::AddTotalPayTimes(3);  // the sixth purchase, counted at once
  EXPECT_EQ(TakeSent(), (Lines{"PayTimes", "PayTimesMilestone 4", "PayTimesMilestone 5", "PayTimesMilestone 6"}));
  EXPECT_TRUE(InitScript::GetTotalPayTimesXXX(6));
  InitScript::AddTotalPayTimes(1);
  EXPECT_EQ(TakeSent(), (Lines{"PayTimes", "PayTimesMilestone 7"}));
  // 7 + 5 = 12 passes 8, the only milestone still reported here; counts 9 to 12 have none.
  InitScript::AddTotalPayTimes(5);
  EXPECT_EQ(TakeSent(), (Lines{"PayTimes", "PayTimesMilestone 8"}));
  EXPECT_EQ(InitScript::GetTotalPayTimes(), 12);
}

TEST_F(MilestonesTest, AFlagAlreadySetIsNotReportedAgain) {
  // A store from an earlier version that reported the third purchase but not the first two.
  InitScript::SetTotalPayTimesXXX(3, true);
  // The total of 3 reaches three milestones. Each flag is checked by itself, so the one set for 3
  // does not hide the missing 1 and 2.
  InitScript::AddTotalPayTimes(3);
  EXPECT_EQ(TakeSent(), (Lines{"PayTimes", "PayTimesMilestone 1", "PayTimesMilestone 2"}));
  // A flag holding anything but 1 does not count as reported.
  store().SetInt("/TOTAL_PAY_TIMES/4", 2);
  InitScript::AddTotalPayTimes(1);
  EXPECT_EQ(TakeSent(), (Lines{"PayTimes", "PayTimesMilestone 4"}));
}

TEST_F(MilestonesTest, ZeroPurchasesReportThePurchaseButNoMilestone) {
  // Zero is accepted as an amount and still sends the purchase line, while the total of 0 reaches
  // no milestone. A negative amount sends nothing at all.
  InitScript::AddTotalPayTimes(0);
  EXPECT_EQ(TakeSent(), (Lines{"PayTimes"}));
  InitScript::AddTotalPayTimes(-1);
  EXPECT_TRUE(TakeSent().empty());
}

TEST_F(MilestonesTest, ConsecutiveDaysReportTwoToFifteen) {
  InitScript::ResetContinuousLogin();
  // The reset starts the streak at 1, so adding 1 gives 2, the first day count that is reported.
  InitScript::AddContinuousLogin(1);
  EXPECT_EQ(TakeSent(), (Lines{"ContinuousLoginMilestone 2"}));
  InitScript::AddContinuousLogin(20);
  const Lines sent = TakeSent();
  // The streak is now 2 + 20 = 22, and the days from 3 to 15 make 13 lines; later days have no
  // milestone.
  ASSERT_EQ(sent.size(), 13u);
  EXPECT_EQ(sent.front(), "ContinuousLoginMilestone 3");
  EXPECT_EQ(sent.back(), "ContinuousLoginMilestone 15");
  // The reset touches the streak only. The flags for the reported days stay in the store.
  InitScript::ResetContinuousLogin();
  InitScript::AddContinuousLogin(1);
  EXPECT_TRUE(TakeSent().empty());  // a new streak does not report again
}

TEST_F(MilestonesTest, LevelStartsReportTheMilestonesNotAboveTheLevel) {
  ReportStartLevelMilestones(19);
  EXPECT_TRUE(TakeSent().empty());
  // Level 75 lies above 20, 50 and 70 but below 90. Reporting also sets the flags, so the same
  // call made again sends nothing.
  ReportStartLevelMilestones(75);
  EXPECT_EQ(TakeSent(), (Lines{"StartLevelMilestone 20", "StartLevelMilestone 50", "StartLevelMilestone 70"}));
  ReportStartLevelMilestones(75);
  EXPECT_TRUE(TakeSent().empty());
  EXPECT_TRUE(InitScript::GetStarLevelXXX(70));
  EXPECT_FALSE(InitScript::GetStarLevelXXX(90));
}

}  // namespace
}  // namespace Tessera::testing
