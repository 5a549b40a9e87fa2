// The desktop stand-in of the native layer: its sheets, the callbacks they answer with, and its
// availability settings.
#include <gtest/gtest.h>

#include <string>

#include "platform/sim_native_bridge.h"
#include "platform_fixture.h"
#include "progress/init_script.h"

namespace platform_test {
namespace {

using Tessera::InitScript;
using Tessera::SDKData;
using Tessera::SimNativeBridge;
using Tessera::SimNativeSettings;
using Tessera::SimSheet;

// Reads settings that are expected to be valid. If parsing fails, the check reports the reason and
// the default settings are returned, so the test goes on without touching an empty optional.
SimNativeSettings SettingsOf(std::string_view json) {
  std::string error;
  std::optional<SimNativeSettings> settings = SimNativeSettings::Parse(json, error);
  EXPECT_TRUE(settings) << error;
  return settings.value_or(SimNativeSettings{});
}

// Puts the simulated bridge in place of the fixture's recording one, but keeps that one as its
// recorder, so requests can still be read back from `bridge`. Unless a derived fixture says
// otherwise, the settings are the defaults and purchase sheets wait for Buy or Cancel.
class SimNativeTest : public PlatformTest {
 protected:
  explicit SimNativeTest(SimNativeSettings settings = {}, bool answersByItself = false)
      : sim(std::move(settings), answersByItself) {
    sim.SetRecorder(&bridge);
  }

  // Sends a request whose text names the product, or the page that asks for a video.
  void Request(SDKID id, std::string_view text) {
    SDKManager::CallSDK(Tessera::MsgInfo(id, SDKData::ForText(id, text)));
  }
  // Runs the sheets' clock for `seconds` in frames of 1/60 s; callbacks arrive in the next frame.
  void Run(float seconds) {
    // Adding 0.5 rounds to the nearest frame, so a product that lands just under a whole number
    // does not lose one: 2 seconds give 120 frames.
    for (int frame = 0; frame < static_cast<int>(seconds * 60 + 0.5f); ++frame) {
      // The sheets move before the frame steps, so a callback posted by a closing sheet is already
      // queued when the frame runs.
      sim.Update(1.0f / 60);
      app.StepFrames(1);
    }
    // One more frame, so that callbacks posted during the last one have a frame to arrive in.
    app.StepFrames(1);
  }

  SimNativeBridge sim;

 private:
  // Declared after `sim`, so it is constructed when the bridge exists and destroyed before the
  // bridge goes away.
  Tessera::ScopedNativeBridge scopedSim_{sim};
};

TEST_F(SimNativeTest, APurchaseAsksFirstAndCreditsOnlyWhenBought) {
  Request(SDKID::buyCoinsRequest, "com.wobblehive.pipspopper.coin525");
  ASSERT_NE(sim.front(), nullptr);
  EXPECT_EQ(sim.front()->kind, SimSheet::Kind::Purchase);
  // The sheet shows the product without its prefix, whatever that prefix is.
  EXPECT_EQ(sim.front()->text, "Test purchase: coin525, $4.99");

  Run(10);
  EXPECT_NE(sim.front(), nullptr) << "in a window the sheet waits for the player";
  EXPECT_EQ(InitScript::GetCoinsCount(), 0);

  // Buying closes the sheet and posts the purchase result; the coins are credited when the next
  // frame delivers it.
  sim.Buy();
  app.StepFrames(1);
  EXPECT_EQ(sim.front(), nullptr);
  EXPECT_EQ(InitScript::GetCoinsCount(), 525);
  EXPECT_FLOAT_EQ(InitScript::GetTotalExtenditure(), 4.99f);
  // The revenue report follows the purchase, with its order id and price.
  const std::vector<std::string> tokens = Tokens();
  EXPECT_NE(std::find(tokens.begin(), tokens.end(), "mpay00"), tokens.end());
  EXPECT_NE(std::find(tokens.begin(), tokens.end(), "pk0525"), tokens.end());
  const nlohmann::json revenue = bridge.RequestsWithId(SDKID::adjustZaruda).back().Payload();
  EXPECT_EQ(revenue["stringValue2"], "sim-order-1");
  // The tolerance leaves room for a price that has been held as a float, which is off from 4.99 by
  // less than 1e-6.
  EXPECT_NEAR(revenue["doubleValue"].get<double>(), 4.99, 1e-5);

  Request(SDKID::buyCoinsRequest, "com.example.removeads");
  EXPECT_EQ(sim.front()->text, "Test purchase: removeads, $1.99");
  sim.Cancel();
  app.StepFrames(2);
  EXPECT_EQ(sim.front(), nullptr);
  // The total is still the 4.99 of the first purchase; the 1.99 was not added.
  EXPECT_FLOAT_EQ(InitScript::GetTotalExtenditure(), 4.99f) << "a cancelled purchase takes nothing";
}

TEST_F(SimNativeTest, AnOfferPackageShowsItsDiscountedPriceAndAnUnknownProductSellsNothing) {
  Request(SDKID::buyCoinsRequest, "gift4");
  EXPECT_EQ(sim.front()->text, "Test purchase: gift4, $29.99");
  // Closes this sheet so that the next request's sheet comes to the front.
  sim.Cancel();
  Request(SDKID::buyCoinsRequest, "com.example.coin7");
  ASSERT_NE(sim.front(), nullptr);
  EXPECT_EQ(sim.front()->kind, SimSheet::Kind::Placeholder);
  sim.Buy();  // a placeholder cannot be bought
  // A placeholder closes when its time is up even in this mode, where a purchase sheet goes on
  // waiting.
  Run(SimNativeBridge::PLACEHOLDER_SECONDS);
  EXPECT_EQ(sim.front(), nullptr);
  // A processed purchase sends statistics, so their absence shows that nothing was sold.
  EXPECT_TRUE(bridge.RequestsWithId(SDKID::buyCoinsStatistics).empty());
}

TEST_F(SimNativeTest, AStoreVideoCountsTwoSecondsDownThenPaysAndCounts) {
  Request(SDKID::showVideo, "main");
  ASSERT_NE(sim.front(), nullptr);
  // The sheet runs for two seconds: 2 at the start, 1 after sixty frames, closed after sixty more.
  // The coins come at the end, not when the video starts.
  EXPECT_EQ(sim.front()->SecondsLeft(), 2);
  Run(1);
  EXPECT_EQ(sim.front()->SecondsLeft(), 1);
  EXPECT_EQ(InitScript::GetCoinsCount(), 0);
  Run(1);
  EXPECT_EQ(sim.front(), nullptr);
  EXPECT_EQ(InitScript::GetCoinsCount(), 50);
  EXPECT_EQ(InitScript::GetTaskVideoWatchTimes(kToday), 1);
  EXPECT_NE(std::find(journal.names.begin(), journal.names.end(), "TASK_CALLBACK_REFRESH"), journal.names.end());
}

TEST_F(SimNativeTest, AContinueVideoResumesTheGameWithoutCoins) {
  // The page sent with the request decides the result: "main" pays coins, whereas "failed" leads
  // to VIDEO_RESP alone.
  Request(SDKID::showVideo, "failed");
  Run(SimNativeBridge::VIDEO_SECONDS);
  EXPECT_EQ(journal.names, (std::vector<std::string>{"VIDEO_RESP"}));
  EXPECT_EQ(InitScript::GetCoinsCount(), 0);
}

TEST_F(SimNativeTest, PlaceholdersQueueCloseByThemselvesAndNativePanelsCloseWhenHidden) {
  SDKManager::CallSDK(SDKID::showInterstitialGift);
  SDKManager::CallSDK(SDKID::showWinNative);
  SDKManager::CallSDK(SDKID::showBanner);
  // The gift ad and the native ad wait in the queue. The banner is no sheet and has its own flag.
  EXPECT_EQ(sim.waiting(), 2u);
  EXPECT_TRUE(sim.bannerShown());
  EXPECT_EQ(sim.front()->text, "Test interstitial ad (gift)");

  // The time of one placeholder closes the gift ad at the front and sends its answer; the native
  // ad then moves up.
  Run(SimNativeBridge::PLACEHOLDER_SECONDS);
  EXPECT_EQ(journal.names, (std::vector<std::string>{"InterstitialGiftResp"}));
  ASSERT_NE(sim.front(), nullptr);
  EXPECT_EQ(sim.front()->text, "Test native ad (win)");
  SDKManager::CallSDK(SDKID::hideNative);
  SDKManager::CallSDK(SDKID::hideBanner);
  // No frame has run since the two hide requests, so both take effect at once.
  EXPECT_EQ(sim.front(), nullptr);
  EXPECT_FALSE(sim.bannerShown());
}

TEST_F(SimNativeTest, TheOfferWallsTestTaskPaysItsCoins) {
  SDKManager::CallSDK(Tessera::MsgInfo(SDKID::showAllOffer, SDKData::ForText(SDKID::showAllOffer, "shop")));
  EXPECT_EQ(sim.front()->text, "Test offer wall");
  Run(SimNativeBridge::PLACEHOLDER_SECONDS);
  // The 30 coins come with the default settings and need no input from the player.
  EXPECT_EQ(InitScript::GetCoinsCount(), 30);
}

class SimNativeHeadlessTest : public SimNativeTest {
 protected:
  // No video for the page "main", purchases answered with a cancel, and `true` to let purchase
  // sheets answer without a player.
  SimNativeHeadlessTest() : SimNativeTest(SettingsOf(R"({"video": {"main": false}, "purchaseAnswer": "cancel"})"), true) {}
};

TEST_F(SimNativeHeadlessTest, SheetsAnswerByThemselvesAsTheSettingsSay) {
  Request(SDKID::buyCoinsRequest, "coin100");
  Run(SimNativeBridge::PURCHASE_SECONDS);
  EXPECT_EQ(sim.front(), nullptr) << "headless, the sheet answers after its time";
  EXPECT_EQ(InitScript::GetCoinsCount(), 0) << "with \"cancel\"";

  // Comparing the optional with false also requires an answer, since an empty optional is not
  // equal to false. Pages left out of the settings stay available, as the next check shows.
  EXPECT_EQ(sim.HasVideo("main"), false);
  EXPECT_EQ(sim.HasVideo("failed"), true);
  Request(SDKID::showVideo, "main");
  EXPECT_EQ(sim.front()->kind, SimSheet::Kind::Placeholder) << "no video is ready for the store today";
  // Long enough for a real video to finish and pay, so the zero below means that the placeholder
  // gave no reward.
  Run(SimNativeBridge::VIDEO_SECONDS);
  EXPECT_EQ(InitScript::GetCoinsCount(), 0);
}

TEST(SimNativeSettingsTest, EverythingIsAvailableByDefault) {
  const SimNativeSettings settings = SettingsOf("{}");
  EXPECT_TRUE(settings.video.For("main"));
  EXPECT_TRUE(settings.interstitialGift.For("gift"));
  EXPECT_TRUE(settings.more && settings.offer && settings.purchaseBuys);
  std::string error;
  // A missing file is no error: loading it gives the default settings.
  const auto missing = SimNativeSettings::Load("/nonexistent/native-sim.json", error);
  ASSERT_TRUE(missing);
  EXPECT_TRUE(missing->native.For("success"));
}

TEST(SimNativeSettingsTest, PagesAnswerOnTheirOwnAndBadFilesSayWhy) {
  // A page setting takes either a single boolean for all pages or an object with a value per page.
  const SimNativeSettings settings = SettingsOf(R"({"native": false, "video": {"failed": true}, "videoCoins": 7})");
  EXPECT_FALSE(settings.native.For("pause"));
  EXPECT_TRUE(settings.video.For("failed"));
  EXPECT_EQ(settings.videoCoins, 7);

  struct Case {
    const char* json;
    const char* error;
  };
  // Each message starts with the path of the offending setting, such as video.main for a nested
  // one. An unknown name is refused too, so a misspelt setting is reported instead of being
  // silently ignored.
  for (const Case& c : {Case{"[1]", "expected a JSON object"}, Case{"{\"vidoe\": true}", "vidoe: not a setting"},
                        Case{"{\"video\": 1}", "video: expected"}, Case{"{\"video\": {\"main\": 1}}", "video.main:"},
                        Case{"{\"videoCoins\": -5}", "videoCoins:"}, Case{"{\"more\": \"yes\"}", "more:"},
                        Case{"{\"purchaseAnswer\": \"maybe\"}", "purchaseAnswer:"}}) {
    std::string error;
    EXPECT_FALSE(SimNativeSettings::Parse(c.json, error)) << c.json;
    // Looks for part of the message, so the wording after the setting's name may change.
    EXPECT_NE(error.find(c.error), std::string::npos) << c.json << " said: " << error;
  }
}

}  // namespace
}  // namespace platform_test
