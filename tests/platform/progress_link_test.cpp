// Player progress as the native layer sees it while the bridge manager exists: counters report
// their analytics events, boosters report their spending, ad questions reach the native layer.
#include "platform/progress_link.h"

#include <gtest/gtest.h>

#include <string>

#include "platform_fixture.h"
#include "progress/ad_state.h"
#include "progress/init_script.h"
#include "progress/milestones.h"
#include "progress/prop_manager.h"
#include "progress/task_agent.h"
#include "runtime/log/debug.h"

namespace platform_test {
namespace {

using Tessera::InitScript;
using Names = std::vector<std::string>;
using Query = RecordingNativeBridge::Query;

using ProgressLinkTest = PlatformTest;

// Resp of every analytics request sent so far, in order.
std::vector<int32_t> Resps(const RecordingNativeBridge& bridge) {
  // Entry i belongs to the same request as entry i of Tokens(), since both walk the adjustZaruda
  // requests in order. Clearing the bridge's requests therefore restarts both lists.
  std::vector<int32_t> resps;
  for (const auto& request : bridge.RequestsWithId(SDKID::adjustZaruda)) resps.push_back(request.Payload()["Resp"]);
  return resps;
}

// Checks the link by address: ProgressPlatform::Get() must be the ProgressLink() object while the
// manager is registered and some other object after removal. One frame is stepped before the
// second check, and a counter changed after that must leave the bridge without requests.
TEST_F(ProgressLinkTest, TheBridgeManagerConnectsProgressWhileItExists) {
  EXPECT_EQ(&Tessera::ProgressPlatform::Get(), &Tessera::ProgressLink());
  AppFacade::Instance().RemoveManager(ManagerName::SDKManager);
  app.StepFrames(1);
  EXPECT_NE(&Tessera::ProgressPlatform::Get(), &Tessera::ProgressLink());
  InitScript::AddLaunchTime(1);
  EXPECT_TRUE(bridge.requests().empty());
}

// Each spend sends cuse00 first, with Resp 2, then one token with Resp 0 for each threshold newly
// reached. The running total goes 120, 370, 2500, 2510, and requests are cleared between steps so
// that each list shows one spend only.
TEST_F(ProgressLinkTest, SpendingMilestonesAreReportedOnceEachInOrder) {
  InitScript::AddTotalCoinUse(120);
  EXPECT_EQ(Tokens(), (Names{"cuse00", "cu0100"}));
  EXPECT_EQ(Resps(bridge), (std::vector<int32_t>{2, 0}));
  EXPECT_EQ(bridge.RequestsWithId(SDKID::adjustZaruda)[0].Payload()["intValue"], 120);

  bridge.ClearRequests();
  InitScript::AddTotalCoinUse(250);  // 370
  EXPECT_EQ(Tokens(), (Names{"cuse00", "cu0300"}));

  bridge.ClearRequests();
  // The total jumps from 370 to 2500 and passes 500, 1000 and 2000 in one call. All three are
  // reported, lowest first, rather than just the highest.
  InitScript::AddTotalCoinUse(2130);  // 2500
  EXPECT_EQ(Tokens(), (Names{"cuse00", "cu0500", "cu1000", "cu2000"}));
  EXPECT_EQ(Resps(bridge), (std::vector<int32_t>{2, 0, 0, 0}));

  bridge.ClearRequests();
  // At 2510 no further threshold is reached, and those already reported are not sent again.
  InitScript::AddTotalCoinUse(10);
  EXPECT_EQ(Tokens(), (Names{"cuse00"}));
}

TEST_F(ProgressLinkTest, ContinueForCoinsReportsNoMilestoneBelow100) {
  InitScript::AddTotalCoinUse(90);
  EXPECT_EQ(Tokens(), (Names{"cuse00"}));
  EXPECT_EQ(bridge.RequestsWithId(SDKID::adjustZaruda)[0].Payload()["intValue"], 90);
}

// Which milestones go out depends on a flag stored per count, not on the count alone, so a count
// that was skipped is caught up by a later purchase.
TEST_F(ProgressLinkTest, PurchaseCountMilestonesFollowTheStoredFlags) {
  // Purchases through the store, as the native layer reports them.
  auto buy = [this] {
    // Clearing first makes the returned tokens those of this one purchase.
    bridge.ClearRequests();
    Deliver(R"({"ID":40,"stringValue":"coin100"})");
    return Tokens();
  };
  EXPECT_EQ(buy(), (Names{"mptime", "mpay01"}));
  EXPECT_EQ(buy(), (Names{"mptime", "mpay02"}));
  EXPECT_EQ(buy(), (Names{"mptime", "mpay03"}));
  // Two purchases the store knows of, with only the flag of 5 set: the sixth also reports 4.
  store().SetInt("/TOTAL_PAY_TIMES/", 5);
  // Flags 1 to 3 are set by the purchases above and 5 is set here, which leaves 4 as the only gap.
  // The next purchase makes the count 6 and reports 4 and 6, but not 5.
  store().SetInt("/TOTAL_PAY_TIMES/5", 1);
  EXPECT_EQ(buy(), (Names{"mptime", "mpay04", "mpay06"}));
  EXPECT_EQ(buy(), (Names{"mptime", "mpay07"}));
  // Covers the last purchase only, because buy() cleared the earlier requests: one Resp each for
  // mptime and mpay07.
  EXPECT_EQ(Resps(bridge), (std::vector<int32_t>{0, 0}));
}

TEST_F(ProgressLinkTest, LaunchStreakAndLevelStartEventsReachTheBridge) {
  InitScript::AddLaunchTime(1);
  InitScript::ResetContinuousLogin();
  InitScript::AddContinuousLogin(2);  // 3 days
  Tessera::ReportStartLevelMilestones(55);
  // The repeated call adds no token: level 55 already reported lv0020 and lv0050 the first time.
  Tessera::ReportStartLevelMilestones(55);
  EXPECT_EQ(Tokens(), (Names{"lnch00", "lnch02", "lnch03", "lv0020", "lv0050"}));
}

// Buying costs 300 of the 500 coins, and reaching a threshold exactly counts, so cu0300 is sent as
// well as cu0100. Using a booster sends its own request but no analytics event. The JSON is
// compared as text, so key order and the form 300.0 matter.
TEST_F(ProgressLinkTest, BoosterSpendingAndBuyingAreRequests) {
  InitScript::AddCoinsCount(500);
  ASSERT_EQ(Tessera::PropManager::BuyThreeProp(Tessera::PropType::CROSS), Tessera::PropManager::BUY_DONE);
  ASSERT_TRUE(Tessera::PropManager::SpendProp(Tessera::PropType::CROSS));
  const auto bought = bridge.RequestsWithId(SDKID::buyProp);
  const auto used = bridge.RequestsWithId(SDKID::useProp);
  ASSERT_EQ(bought.size(), 1u);
  ASSERT_EQ(used.size(), 1u);
  EXPECT_EQ(*bought[0].json, R"({"ID":"CROSS","price":300.0,"number":3})");
  EXPECT_EQ(*used[0].json, R"({"ID":"CROSS","price":100.0,"number":1})");
  EXPECT_EQ(Tokens(), (Names{"cuse00", "cu0100", "cu0300"}));
}

TEST_F(ProgressLinkTest, AdQuestionsAskTheNativeLayerUnlessAdsAreRemoved) {
  bridge.Answer(Query::HasNative, true);
  bridge.Answer(Query::HasVideo, true);
  bridge.Answer(Query::HasOffer, true);
  EXPECT_TRUE(Tessera::ADState::hasNative("pause"));
  EXPECT_TRUE(Tessera::ADState::hasOffer(0, true));
  // A query without an answer still gets recorded, which is why three queries are expected below.
  EXPECT_FALSE(Tessera::ADState::hasMore());  // not told: the query fails
  ASSERT_EQ(bridge.queries().size(), 3u);
  EXPECT_EQ(bridge.queries()[0].argument, "pause");
  EXPECT_EQ(bridge.queries()[1].query, Query::HasOffer);
  EXPECT_TRUE(bridge.queries()[1].listMode);

  bridge.ClearQueries();
  // With ads removed, hasNative is false without asking, although the bridge would still answer
  // true. Video questions go on reaching the native layer, so one query is recorded.
  InitScript::SetRemoveAds(true);
  EXPECT_FALSE(Tessera::ADState::hasNative("pause"));
  EXPECT_TRUE(Tessera::ADState::hasVideo("main"));
  ASSERT_EQ(bridge.queries().size(), 1u);
  EXPECT_EQ(bridge.queries()[0].query, Query::HasVideo);
  EXPECT_EQ(bridge.queries()[0].argument, "main");
}

TEST_F(ProgressLinkTest, AnAnswerForOnePageWinsOverTheAnswerForEveryPage) {
  bridge.Answer(Query::HasVideo, true);
  bridge.Answer(Query::HasVideo, "gift", false);
  EXPECT_TRUE(Tessera::ADState::hasVideo("main"));
  EXPECT_FALSE(Tessera::ADState::hasVideo("gift"));
  // An empty optional withdraws the general answer, so "main" falls back to the result of a failed
  // query, false.
  bridge.Answer(Query::HasVideo, std::nullopt);
  EXPECT_FALSE(Tessera::ADState::hasVideo("main"));
  bridge.Answer(Query::HasVideo, "gift", true);
  EXPECT_TRUE(Tessera::ADState::hasVideo("gift"));
}

TEST_F(ProgressLinkTest, TaskStatisticsFailuresAreLogged) {
  Tessera::TaskAgent::statisticalWindowEvent("Pre_ShowWindow");
  bridge.FailStatistics("no window");
  // The capture starts after the first, successful call, so the error it finds comes from the
  // second. A failing call is still recorded as a query.
  rt::LogCapture log;
  Tessera::TaskAgent::statisticalWindowEvent("Pre_ClickClose");
  ASSERT_EQ(bridge.queries().size(), 2u);
  EXPECT_EQ(bridge.queries()[1].argument, "Pre_ClickClose");
  EXPECT_TRUE(log.Contains("statisticalWindowEvent error with param Pre_ClickClose and message no window.",
                           rt::LogLevel::Error));
}

}  // namespace
}  // namespace platform_test
