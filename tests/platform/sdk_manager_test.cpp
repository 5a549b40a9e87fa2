/*
 * Drives the native bridge in both directions. Requests go out through SDKManager::CallSDK and are
 * read back from the fixture's recording bridge, while callbacks come in as JSON text and are
 * judged by the coins, hub messages and log lines they cause. An incoming callback is queued first
 * and handled when a frame steps or the queue is pumped, so a test has to do one of these, or use
 * Deliver, before it checks results. The failing paths matter as much as the working ones: no
 * native layer, text that cannot be written or parsed, unknown ids and a receiver that throws.
 */
#include "platform/sdk_manager.h"

#include <gtest/gtest.h>

#include <thread>

#include "platform/native_callbacks.h"
#include "platform/platform_settings.h"
#include "platform/sdk_names.h"
#include "platform_fixture.h"
#include "progress/init_script.h"
#include "runtime/log/debug.h"

namespace platform_test {
namespace {

using Tessera::MsgInfo;
using Tessera::SDKData;

using SDKManagerTest = PlatformTest;

TEST_F(SDKManagerTest, SendsRequestsWithAndWithoutPayload) {
  SDKManager::CallSDK(SDKID::showBanner);
  SDKManager::CallSDK(MsgInfo(SDKID::setLevel, SDKData::ForInt(SDKID::setLevel, 12)));
  SDKManager::CallSDK(MsgInfo(SDKID::useProp, Tessera::ConsumeData("HAMMER", 60, 1)));

  // Stops the test on a wrong count, because the checks below index the list by position.
  ASSERT_EQ(bridge.requests().size(), 3u);
  EXPECT_EQ(bridge.requests()[0].id, 6);
  EXPECT_FALSE(bridge.requests()[0].json.has_value());
  EXPECT_EQ(bridge.requests()[1].id, 23);
  // The payload is compared as exact text, so field order, the 0.0 form and the explicit nulls for
  // unset strings are all part of what is checked.
  EXPECT_EQ(bridge.requests()[1].json,
            R"({"ID":23,"Resp":0,"intValue":12,"doubleValue":0.0,"stringValue":null,"stringValue2":null})");
  EXPECT_EQ(bridge.requests()[2].id, 34);
  // A prop payload has another shape: its "ID" holds the prop's name, and the request id 34
  // travels beside the JSON instead of in it.
  EXPECT_EQ(bridge.requests()[2].json, R"({"ID":"HAMMER","price":60.0,"number":1})");
}

TEST_F(SDKManagerTest, WithoutANativeLayerRequestsAreDroppedAndQueriesFail) {
  Tessera::NoneNativeBridge none;
  // Declared after the bridge it installs, so it is destroyed before that bridge is.
  Tessera::ScopedNativeBridge installed(none);
  rt::LogCapture log;
  SDKManager::CallSDK(SDKID::showBanner);
  SDKManager::CallSDK(MsgInfo(SDKID::showVideo, SDKData::ForText(SDKID::showVideo, "main")));
  EXPECT_TRUE(bridge.requests().empty());
  // An empty optional means that nobody answered, which is different from an answer of false.
  EXPECT_FALSE(Tessera::INativeBridge::Get().HasVideo("main").has_value());
  EXPECT_FALSE(Tessera::INativeBridge::Get().HasOffer(0, true).has_value());
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(SDKManagerTest, APayloadThatCannotBeWrittenIsNotSent) {
  rt::LogCapture log;
  // These two bytes are not valid UTF-8, so the text cannot be written as JSON. The request is
  // dropped whole, with a warning that names its id, 3.
  SDKManager::CallSDK(MsgInfo(SDKID::showVideo, SDKData::ForText(SDKID::showVideo, "\xff\xfe")));
  EXPECT_TRUE(bridge.requests().empty());
  EXPECT_TRUE(log.Contains("request 3 not sent", rt::LogLevel::Warning));
}

TEST_F(SDKManagerTest, PurchaseRequestCarriesTheProductIdOfTheApplication) {
  Tessera::PlatformSettings packaged;
  packaged.applicationIdentifier = "com.example.tessera";
  Tessera::ScopedPlatformSettings settings(packaged);
  SDKManager::RequestPurchase(Tessera::SKUID::coin525);
  const auto sent = bridge.RequestsWithId(SDKID::buyCoinsRequest);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].Payload()["ID"], 39);
  // The last segment of the application identifier gives way to the product name:
  // com.example.tessera becomes com.example.coin525.
  EXPECT_EQ(sent[0].Payload()["stringValue"], "com.example.coin525");
}

TEST_F(SDKManagerTest, CallbacksArriveInTheNextFrameInTheOrderPosted) {
  RecordingNativeBridge::InjectCallback(R"({"ID":21,"intValue":1})");
  RecordingNativeBridge::InjectCallback(R"({"ID":21,"intValue":2})");
  // Injecting only queues the text; no receiver has run yet.
  EXPECT_TRUE(journal.names.empty());

  app.StepFrames(1);
  EXPECT_EQ(journal.names, (std::vector<std::string>{"InterstitialGiftResp", "InterstitialGiftResp"}));
  ASSERT_TRUE(journal.lastData.has_value());
  // Both messages have the same name, so the order shows in the data: the last one handled must be
  // the second one posted.
  EXPECT_EQ(journal.lastData->intValue, 2);
}

TEST_F(SDKManagerTest, CallbacksPostedFromAnotherThreadAreDeliveredOnTheMainThread) {
  Tessera::NativeCallbacks& callbacks = Tessera::NativeCallbacks::Get();
  std::thread native([&callbacks] {
    for (int i = 0; i < 50; ++i) callbacks.Post(R"({"ID":20,"intValue":1})");
  });
  // Joining first makes the count below exact, since no post can still be under way.
  native.join();
  EXPECT_EQ(callbacks.Pending(), 50u);
  // Runs the queue on the test's own thread: 50 callbacks of 1 coin make 50 coins.
  callbacks.Pump();
  EXPECT_EQ(callbacks.Pending(), 0u);
  EXPECT_EQ(Tessera::InitScript::GetCoinsCount(), 50);
}

TEST_F(SDKManagerTest, CallbacksWithoutABridgeManagerAreLoggedAndDropped) {
  AppFacade::Instance().RemoveManager(ManagerName::SDKManager);
  rt::LogCapture log;
  Deliver(R"({"ID":20,"intValue":50})");
  EXPECT_EQ(Tessera::InitScript::GetCoinsCount(), 0);
  EXPECT_TRUE(log.Contains("no bridge manager", rt::LogLevel::Warning));
}

TEST_F(SDKManagerTest, EveryCallbackIsLoggedAndUnknownIdsChangeNothing) {
  rt::LogCapture log;
  // An id of 0 and a missing id are treated like any other unknown id: a warning, not an error.
  for (const char* text : {R"({"ID":22})", R"({"ID":0})", R"({"ID":999,"intValue":5})", R"({})"}) {
    Deliver(text);
    EXPECT_TRUE(log.Contains(std::string("jsonString:") + text, rt::LogLevel::Info)) << text;
  }
  EXPECT_EQ(log.Count(rt::LogLevel::Error), 0u);
  EXPECT_EQ(log.Count(rt::LogLevel::Warning), 4u) << "each unknown id says it was ignored";
  EXPECT_TRUE(journal.names.empty());
  EXPECT_TRUE(bridge.requests().empty());
  EXPECT_TRUE(store().Keys().empty());
}

TEST_F(SDKManagerTest, MalformedCallbacksAreLoggedAsErrorsAndChangeNothing) {
  // The third number is 2^32 + 50. Cut down to 32 bits it would read as 50 coins, so it has to be
  // refused rather than narrowed.
  for (const char* text : {"not json", R"({"ID":20,"intValue":"50","stringValue":"video"})",
                           R"({"ID":20,"intValue":4294967346})", R"({"ID":40,"stringValue":["coin525"]})",
                           R"(["ID",20])"}) {
    // A new capture for each text, so one error is counted per callback and not over the whole
    // loop.
    rt::LogCapture log;
    Deliver(text);
    EXPECT_EQ(log.Count(rt::LogLevel::Error), 1u) << text;
  }
  EXPECT_TRUE(journal.names.empty());
  EXPECT_TRUE(bridge.requests().empty());
  EXPECT_TRUE(store().Keys().empty());
}

TEST_F(SDKManagerTest, AFailingReceiverIsLoggedAndTheNextCallbackStillRuns) {
  struct Throwing final : IView {
    void OnMessage(const IMessage&) override { throw std::runtime_error("screen broke"); }
  } throwing;
  Controller::Instance().RegisterViewCommand(throwing, {"InterstitialGiftResp"});
  rt::LogCapture log;
  RecordingNativeBridge::InjectCallback(R"({"ID":21})");
  RecordingNativeBridge::InjectCallback(R"({"ID":20,"intValue":5})");
  // Both callbacks run in this one frame. The exception is caught around the single callback, so
  // the 5 coins of the second still arrive.
  app.StepFrames(1);
  EXPECT_TRUE(log.Contains("callback 21 failed: screen broke", rt::LogLevel::Error));
  EXPECT_EQ(Tessera::InitScript::GetCoinsCount(), 5);
}

}  // namespace
}  // namespace platform_test
