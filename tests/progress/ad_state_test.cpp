/*
 * Checks how questions about ads are answered, using a scripted platform that records each query
 * and answers those it was given an answer for. Editor mode and removed ads can settle a question
 * before the platform is asked. Other questions are passed on, and a failed query counts as false.
 * The task statistics and the daily limit on coin videos are tested with the same platform and
 * clock.
 */
#include "progress/ad_state.h"

#include "progress/init_script.h"
#include "progress/task_agent.h"
#include "progress_fixture.h"

namespace Tessera::testing {
namespace {

using Lines = std::vector<std::string>;

class ADStateTest : public ProgressTest {
 protected:
  // Every query, with the native layer answering true to all of them.
  Lines AskAll() {
    // An answer is looked up by the query name and its arguments as one text, so these keys must
    // equal the recorded lines exactly.
    for (const char* query : {"HasNative success", "HasVideo failed", "HasInterstitialGift gift", "HasBanner main",
                              "HasMore", "HasOffer 0 true"}) {
      platform.answers[query] = true;
    }
    // A braced list is evaluated from left to right, so the recorded queries follow the same order
    // as the answers.
    answers = {ADState::hasNative("success"), ADState::hasVideo("failed"), ADState::hasInterstitialGift("gift"),
               ADState::hasBanner("main"), ADState::hasMore(), ADState::hasOffer(0, true)};
    Lines asked;
    // The swap hands over the recorded queries and leaves the platform with an empty list for the
    // next round.
    asked.swap(platform.queries);
    return asked;
  }

  std::vector<bool> answers;
};

TEST_F(ADStateTest, TheNativeLayerAnswersWhenAdsAreOn) {
  EXPECT_EQ(AskAll(), (Lines{"HasNative success", "HasVideo failed", "HasInterstitialGift gift", "HasBanner main",
                             "HasMore", "HasOffer 0 true"}));
  EXPECT_EQ(answers, std::vector<bool>(6, true));
}

TEST_F(ADStateTest, RemovedAdsAnswerFalseWithoutAsking) {
  InitScript::SetRemoveAds(true);
  // Removing ads cuts off the native, interstitial and banner questions. Video, more and offer are
  // still asked and return the true of the platform.
  EXPECT_EQ(AskAll(), (Lines{"HasVideo failed", "HasMore", "HasOffer 0 true"}));
  EXPECT_EQ(answers, (std::vector<bool>{false, true, false, false, true, true}));
}

TEST_F(ADStateTest, TheEditorAlwaysHasAVideo) {
  ADState::SetEditor(true);
  // HasVideo is missing here because the editor answers it without a query; the other five still
  // go to the platform.
  EXPECT_EQ(AskAll(), (Lines{"HasNative success", "HasInterstitialGift gift", "HasBanner main", "HasMore",
                             "HasOffer 0 true"}));
  EXPECT_EQ(answers, std::vector<bool>(6, true));
}

TEST_F(ADStateTest, FailedQueriesAnswerFalse) {
  ProgressPlatform::Install(nullptr);  // no native layer at all
  EXPECT_FALSE(ADState::hasNative("pause"));
  EXPECT_FALSE(ADState::hasVideo("main"));
  EXPECT_FALSE(ADState::hasMore());
  EXPECT_FALSE(ADState::hasOffer(0, true));
  ADState::SetEditor(true);
  // The video answer of the editor needs no platform, while the interstitial question still does
  // and fails.
  EXPECT_TRUE(ADState::hasVideo("main"));
  EXPECT_FALSE(ADState::hasInterstitialGift("gift"));

  // Editor mode has to be off again, or its own true would hide the false that the platform is
  // about to give.
  ADState::SetEditor(false);
  ProgressPlatform::Install(&platform);
  platform.answers["HasVideo main"] = false;
  EXPECT_FALSE(ADState::hasVideo("main"));
  EXPECT_FALSE(ADState::hasBanner("main"));  // no answer given: the query failed
}

TEST_F(ADStateTest, StatisticsFailuresAreLoggedAndIgnored) {
  rt::LogCapture log;
  TaskAgent::statisticalWindowEvent(TaskAgent::TaskWindowEventType::PRE_SHOW_WINDOW);
  // The first event succeeds and must log no error, so the line found later belongs to the second
  // one.
  EXPECT_EQ(log.Count(rt::LogLevel::Error), 0u);
  platform.statisticsFailure = "no such method";
  TaskAgent::statisticalWindowEvent(TaskAgent::TaskWindowEventType::PRE_CLICK_CLOSE);
  EXPECT_TRUE(log.Contains("statisticalWindowEvent error with param Pre_ClickClose and message no such method.",
                           rt::LogLevel::Error));
  EXPECT_EQ(TakeSent(), (Lines{"StatisticalWindowEvent Pre_ShowWindow", "StatisticalWindowEvent Pre_ClickClose"}));
}

TEST_F(ADStateTest, ThreeCoinVideosADay) {
  // The question is asked before each video is counted: it allows 0, 1 and 2 watched videos and
  // refuses at 3.
  for (int watched = 0; watched < 3; ++watched) {
    EXPECT_TRUE(TaskAgent::CanWatchCoinVideoToday()) << watched;
    InitScript::AddTaskVideoWatchTimes(clock().Now(), 1);
  }
  EXPECT_FALSE(TaskAgent::CanWatchCoinVideoToday());
  // 14 hours are less than a day but cross midnight on this clock, so the limit follows the
  // calendar date and not the last 24 hours.
  clock().Advance(14 * 3600);  // past midnight
  EXPECT_TRUE(TaskAgent::CanWatchCoinVideoToday());
}

}  // namespace
}  // namespace Tessera::testing
