// Rewards, availability, gift interstitials and revenue reports, as the native layer sends them.
#include <gtest/gtest.h>

#include <string>

#include "platform_fixture.h"
#include "progress/ad_state.h"
#include "progress/init_script.h"
#include "runtime/log/debug.h"

namespace platform_test {
namespace {

using Tessera::InitScript;
using Names = std::vector<std::string>;

using CallbackTest = PlatformTest;

// Follows one reward through coins, the day's video count, the messages and the native request.
// The received-items screen must open before the messages go out, and the journal's order checks
// this.
TEST_F(CallbackTest, CoinVideoRewardCreditsCoinsAndCountsTodaysVideo) {
  Deliver(R"({"ID":20,"intValue":50,"stringValue":"video","stringValue2":"main"})");

  EXPECT_EQ(InitScript::GetCoinsCount(), 50);
  EXPECT_EQ(InitScript::GetTaskVideoWatchTimes(kToday), 1);
  EXPECT_EQ(journal.names,
            (Names{"[received items]", "ON_TASK_REWARD", "COINS_CHANGE", "TASK_CALLBACK_REFRESH"}));
  ASSERT_TRUE(journal.lastData.has_value());
  EXPECT_EQ(journal.lastData->intValue, 50);
  const auto used = bridge.RequestsWithId(SDKID::useProp);
  // The useProp request is the only one sent, so a watched video produces no analytics event. Its
  // price of 100.0 is independent of the 50 coins credited.
  ASSERT_EQ(bridge.requests().size(), 1u);
  ASSERT_EQ(used.size(), 1u);
  EXPECT_EQ(*used[0].json, R"({"ID":"WATCH_VIDEO_FREE_COINS","price":100.0,"number":1})");

  // Video counts are kept per date. A day later the coins add up to 100, but the new day starts at
  // 1 and the count for kToday stays 1.
  rt::Clock::Get().Advance(24 * 3600);
  Deliver(R"({"ID":20,"intValue":50,"stringValue":"video","stringValue2":"main"})");
  EXPECT_EQ(InitScript::GetCoinsCount(), 100);
  EXPECT_EQ(InitScript::GetTaskVideoWatchTimes(kToday), 1);
  EXPECT_EQ(InitScript::GetTaskVideoWatchTimes(rt::Clock::Get().Now()), 1);
}

// The page in stringValue2 decides what a video reward does. For "failed" the intValue of 50 is
// ignored and VIDEO_RESP is the only message.
TEST_F(CallbackTest, ContinueVideoResumesTheGameAndGrantsNothing) {
  Deliver(R"({"ID":20,"intValue":50,"stringValue":"video","stringValue2":"failed"})");
  EXPECT_EQ(InitScript::GetCoinsCount(), 0);
  EXPECT_EQ(journal.names, (Names{"VIDEO_RESP"}));
  EXPECT_TRUE(bridge.requests().empty());
  EXPECT_EQ(InitScript::GetTaskVideoWatchTimes(kToday), 0);
}

// The page is spliced in as raw JSON so that null can go in unquoted; the last callback leaves the
// key out altogether. None of the four may credit coins, send a message or make a request.
TEST_F(CallbackTest, VideoOfAnyOtherPageDoesNothing) {
  for (const char* page : {R"("gift")", R"("")", "null"}) {
    Deliver(std::string(R"({"ID":20,"intValue":50,"stringValue":"video","stringValue2":)") + page + "}");
  }
  Deliver(R"({"ID":20,"intValue":50,"stringValue":"video"})");
  EXPECT_EQ(InitScript::GetCoinsCount(), 0);
  EXPECT_TRUE(journal.names.empty());
  EXPECT_TRUE(bridge.requests().empty());
}

TEST_F(CallbackTest, OfferWallTaskCreditsCoinsWithoutCountingAVideo) {
  Deliver(R"({"ID":20,"intValue":30,"stringValue":"offer"})");
  // A reward without stringValue takes the same path as an offer, so the balance is 30 + 20 = 50.
  // Neither callback sends TASK_CALLBACK_REFRESH, which the coin video does.
  Deliver(R"({"ID":20,"intValue":20})");
  EXPECT_EQ(InitScript::GetCoinsCount(), 50);
  EXPECT_EQ(InitScript::GetTaskVideoWatchTimes(kToday), 0);
  EXPECT_EQ(journal.names, (Names{"[received items]", "ON_TASK_REWARD", "COINS_CHANGE", "[received items]",
                                  "ON_TASK_REWARD", "COINS_CHANGE"}));
  EXPECT_TRUE(bridge.requests().empty());
}

// No reward takes coins away or pays more than many of the largest pack at once.
TEST_F(CallbackTest, NegativeOrHugeRewardsAreRefused) {
  // A balance above zero lets a wrongly applied negative reward show. AddCoinsCount itself sends
  // none of the messages the journal listens to, so the journal can still be expected empty at the
  // end.
  InitScript::AddCoinsCount(300);
  // 100001 is one more than the amount the saturation test below has accepted, and 2147483648 is
  // one more than an int32_t can hold.
  for (const char* text : {R"({"ID":20,"intValue":-500,"stringValue":"video","stringValue2":"main"})",
                           R"({"ID":20,"intValue":-1})", R"({"ID":20,"intValue":100001})",
                           R"({"ID":20,"intValue":2000000000,"stringValue":"video","stringValue2":"main"})",
                           R"({"ID":20,"intValue":2147483648,"stringValue":"video","stringValue2":"main"})"}) {
    // A new capture for each callback means that each must log exactly one error, not just five
    // between them.
    rt::LogCapture log;
    Deliver(text);
    EXPECT_EQ(log.Count(rt::LogLevel::Error), 1u) << text;
  }
  EXPECT_EQ(InitScript::GetCoinsCount(), 300);
  EXPECT_EQ(InitScript::GetTaskVideoWatchTimes(kToday), 0);
  EXPECT_TRUE(journal.names.empty());
  EXPECT_TRUE(bridge.requests().empty());
}

TEST_F(CallbackTest, LargeRewardsSaturateTheBalance) {
  // 2147400000 + 100000 would be 2147500000, which is 16353 past the int32_t maximum, so the
  // balance must stop at 2147483647 instead of wrapping.
  InitScript::AddCoinsCount(2'147'400'000);
  Deliver(R"({"ID":20,"intValue":100000})");
  EXPECT_EQ(InitScript::GetCoinsCount(), 2147483647);
}

TEST_F(CallbackTest, AvailabilityCallbacksSetTheirFlagOnlyForZeroOrOne) {
  struct Row {
    int32_t id;
    // A pointer to member lets one loop check every flag, with each row tying a callback ID to its
    // field.
    bool Tessera::AvailabilityCache::*flag;
  };
  const Row rows[] = {{24, &Tessera::AvailabilityCache::hasNative},
                      {25, &Tessera::AvailabilityCache::hasBanner},
                      {26, &Tessera::AvailabilityCache::hasVideo},
                      {27, &Tessera::AvailabilityCache::hasInterstitialGift},
                      {31, &Tessera::AvailabilityCache::hasMore},
                      {32, &Tessera::AvailabilityCache::hasOffer},
                      {200, &Tessera::AvailabilityCache::hasAllOffer}};
  // Held by reference, so the checks see what each later callback changes.
  const auto& cache = Tessera::ADState::Availability();
  for (const Row& row : rows) {
    const std::string id = std::to_string(row.id);
    SCOPED_TRACE(id);
    Deliver(R"({"ID":)" + id + R"(,"intValue":1})");
    EXPECT_TRUE(cache.*row.flag);
    // The 2 arrives while the flag is true and the -1 while it is false. Reading any non-zero
    // value as true would fail on -1, and reading anything but 1 as false would fail on 2.
    Deliver(R"({"ID":)" + id + R"(,"intValue":2})");
    EXPECT_TRUE(cache.*row.flag);
    Deliver(R"({"ID":)" + id + R"(,"intValue":0})");
    EXPECT_FALSE(cache.*row.flag);
    Deliver(R"({"ID":)" + id + R"(,"intValue":-1})");
    EXPECT_FALSE(cache.*row.flag);
  }
  // One callback sets only its own flag.
  Deliver(R"({"ID":26,"intValue":1})");
  // The loop left each flag false, so any other flag that is true here was set by this callback.
  EXPECT_TRUE(cache.hasVideo);
  EXPECT_FALSE(cache.hasNative || cache.hasBanner || cache.hasInterstitialGift || cache.hasMore ||
               cache.hasOffer || cache.hasAllOffer);
}

TEST_F(CallbackTest, GiftInterstitialAnswerIsPassedOnWithItsRecord) {
  Deliver(R"({"ID":21,"intValue":1,"stringValue":"gift"})");
  EXPECT_EQ(journal.names, (Names{"InterstitialGiftResp"}));
  // The message body is the callback's own record, so listeners can read its ID and strings.
  ASSERT_TRUE(journal.lastData.has_value());
  EXPECT_EQ(journal.lastData->ID, 21);
  EXPECT_EQ(journal.lastData->stringValue, "gift");
}

// One report with Resp 1 becomes two events, mpay00 for the payment and pkgf03 for the gift3
// product. Both carry the callback's ID, Resp, amount and stringValue2.
TEST_F(CallbackTest, RevenueReportGoesToAnalyticsAsPaymentAndProduct) {
  Deliver(R"({"ID":101,"Resp":1,"doubleValue":9.99,"stringValue":"com.wobblehive.pipspopper.gift3",)"
          R"("stringValue2":"GPA.1"})");
  const auto sent = bridge.RequestsWithId(SDKID::adjustZaruda);
  ASSERT_EQ(sent.size(), 2u);
  for (size_t i = 0; i < sent.size(); ++i) {
    const nlohmann::json event = sent[i].Payload();
    EXPECT_EQ(event["ID"], 101);
    EXPECT_EQ(event["Resp"], 1);
    EXPECT_EQ(event["stringValue2"], "GPA.1");
    EXPECT_EQ(event["doubleValue"], 9.99);
  }
  EXPECT_EQ(Tokens(), (Names{"mpay00", "pkgf03"}));

  bridge.ClearRequests();
  // No token belongs to gift9, so the payment event goes out alone.
  Deliver(R"({"ID":101,"Resp":1,"doubleValue":1,"stringValue":"com.wobblehive.pipspopper.gift9"})");
  EXPECT_EQ(Tokens(), (Names{"mpay00"}));

  bridge.ClearRequests();
  // A Resp of 2 or a missing Resp sends nothing. The empty store also shows that the accepted
  // reports above saved nothing, unlike purchase callbacks, which keep counts and flags.
  Deliver(R"({"ID":101,"Resp":2,"doubleValue":1,"stringValue":"coin100"})");
  Deliver(R"({"ID":101,"doubleValue":1,"stringValue":"coin100"})");
  EXPECT_TRUE(bridge.requests().empty());
  EXPECT_TRUE(store().Keys().empty());
}

}  // namespace
}  // namespace platform_test
