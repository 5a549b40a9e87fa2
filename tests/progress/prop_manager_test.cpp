/*
 * Exercises buying, pricing, spending and selecting boosters against an in-memory store. Each
 * purchase test writes coins and counts straight into the preferences, calls the static functions
 * of PropManager, then reads the result back through PropManager and InitScript. TakeSent empties
 * the recorded list, so a check sees just what was sent since the previous one. The selection
 * tests use the component itself, with a tagged camera whose depth shows the state, and a
 * MessageRecorder that must be registered before the action it listens for.
 */
#include "progress/prop_manager.h"

#include <limits>

#include "app/noti_const.h"
#include "progress/consume_data.h"
#include "progress/init_script.h"
#include "progress/pref_keys.h"
#include "progress_fixture.h"
#include "runtime/core/game_object.h"
#include "runtime/core/scene.h"
#include "runtime/render/camera.h"
#include "support/failing_writes.h"

namespace Tessera::testing {
namespace {

using Lines = std::vector<std::string>;

class PropManagerTest : public ProgressTest {
 protected:
  // The tagged camera is put in the scene before the manager component, so it is already there
  // when the manager is created.
  PropManagerTest() {
    rt::GameObject& cameraObject = app.scene().CreateObject("Main Camera");
    cameraObject.tag = "MainCamera";
    camera = &cameraObject.AddComponent<rt::Camera>();
    props = &app.scene().CreateObject("GamePlay").AddComponent<PropManager>();
  }

  // Writes the preferences directly, without a purchase, so the total of coins spent stays as it
  // was and no event is sent.
  void SetStock(int32_t coins, PropType type, int32_t count) {
    store().SetInt("/COINS/", coins);
    store().SetInt(PrefKeys::PropCount(type), count);
  }

  // Both point at components owned by the scene of `app`. A test that destroys their objects must
  // not use the pointer afterwards.
  rt::Camera* camera = nullptr;
  PropManager* props = nullptr;
};

// One hammer costs 60, so a pack costs 180. With 179 coins nothing changes, not even the spent
// total; with exactly 180 the purchase goes through, leaving 0 coins and 2 + 3 = 5 hammers.
TEST_F(PropManagerTest, APackNeedsThreeTimesThePrice) {
  SetStock(179, PropType::HAMMER, 2);
  EXPECT_EQ(PropManager::BuyThreeProp(PropType::HAMMER), PropManager::BUY_NOT_ENOUGH_COINS);
  EXPECT_EQ(InitScript::GetCoinsCount(), 179);
  EXPECT_EQ(PropManager::GetPropCount(PropType::HAMMER), 2);
  EXPECT_EQ(InitScript::GetTotalCoinUse(), 0);
  EXPECT_TRUE(TakeSent().empty());

  store().SetInt("/COINS/", 180);
  EXPECT_EQ(PropManager::BuyThreeProp(PropType::HAMMER), PropManager::BUY_DONE);
  EXPECT_EQ(InitScript::GetCoinsCount(), 0);
  EXPECT_EQ(PropManager::GetPropCount(PropType::HAMMER), 5);
  EXPECT_EQ(InitScript::GetTotalCoinUse(), 180);
  // The spent total goes from 0 to 180 and so passes 100, which adds the milestone line. The price
  // in BuyProp is that of the whole pack, not of one booster.
  EXPECT_EQ(TakeSent(), (Lines{"CoinConsume 180", "CoinUseMilestone 100",
                               R"(BuyProp {"ID":"HAMMER","price":180.0,"number":3})"}));
}

// The coins-spent counter is the last write of a purchase: when it fails, the boosters and coins
// written before it are rolled back.
TEST_F(PropManagerTest, APurchaseIsStoredWholeOrNotAtAll) {
  const rt::testing::TempDir dir;
  // The write failure is set up on a database file, so this test swaps the fixture's in-memory
  // store for a file-backed one while `scope` lives.
  rt::PlayerPrefs file = rt::PlayerPrefs::Open(dir / "prefs.db");
  const rt::ScopedPrefs scope(file);
  file.SetInt("/COINS/", 500);
  const rt::testing::FailingWrites full(dir / "prefs.db", "/TOTAL_COINUSE/");
  const rt::LogCapture quiet;
  EXPECT_EQ(PropManager::BuyThreeProp(PropType::HAMMER), PropManager::BUY_REFUSED);
  EXPECT_EQ(InitScript::GetCoinsCount(), 500);
  EXPECT_EQ(PropManager::GetPropCount(PropType::HAMMER), 0);
  EXPECT_EQ(InitScript::GetTotalCoinUse(), 0);
}

// 97 + 3 would give 100, so the pack is refused although the coins suffice; 96 + 3 gives exactly
// 99 and is allowed. A pack of CROSS costs 3 × 100, which leaves 700 of the 1000 coins.
TEST_F(PropManagerTest, NoPurchaseTakesACountPast99) {
  SetStock(1000, PropType::CROSS, 97);
  EXPECT_EQ(PropManager::BuyThreeProp(PropType::CROSS), PropManager::BUY_REFUSED);
  EXPECT_EQ(InitScript::GetCoinsCount(), 1000);
  EXPECT_EQ(PropManager::GetPropCount(PropType::CROSS), 97);
  EXPECT_TRUE(TakeSent().empty());

  store().SetInt("CROSScount", 96);
  EXPECT_EQ(PropManager::BuyThreeProp(PropType::CROSS), PropManager::BUY_DONE);
  EXPECT_EQ(PropManager::GetPropCount(PropType::CROSS), 99);
  EXPECT_EQ(InitScript::GetCoinsCount(), 700);

  // A damaged count near the largest int is refused, not wrapped.
  store().SetInt("CROSScount", std::numeric_limits<int32_t>::max());
  EXPECT_EQ(PropManager::BuyThreeProp(PropType::CROSS), PropManager::BUY_REFUSED);
}

TEST_F(PropManagerTest, PricesOfOneBooster) {
  EXPECT_EQ(PropManager::GetPrice(PropType::NONE), 0);
  EXPECT_EQ(PropManager::GetPrice(PropType::HAMMER), 60);
  EXPECT_EQ(PropManager::GetPrice(PropType::CROSS), 100);
  EXPECT_EQ(PropManager::GetPrice(PropType::COLORFUL), 120);
  // A number without a price of its own costs 0, just as NONE does.
  EXPECT_EQ(PropManager::GetPrice(static_cast<PropType>(4)), 0);

  SetStock(5000, PropType::COLORFUL, 0);
  rt::LogCapture log;
  // 5000 coins are plenty, so the refusal comes from the type, and it is logged as one error. The
  // COLORFUL pack afterwards costs 3 × 120 = 360.
  EXPECT_EQ(PropManager::BuyThreeProp(PropType::NONE), PropManager::BUY_REFUSED);
  EXPECT_EQ(log.Count(rt::LogLevel::Error), 1u);
  EXPECT_EQ(PropManager::BuyThreeProp(PropType::COLORFUL), PropManager::BUY_DONE);
  EXPECT_EQ(InitScript::GetCoinsCount(), 5000 - 360);
}

TEST_F(PropManagerTest, SpendingABoosterTellsTheHudAndTheNativeLayer) {
  MessageRecorder hub({NotiConst::PROP_COUNT_CHANGE});
  SetStock(0, PropType::COLORFUL, 0);
  // With a count of 0 the call fails and stays silent: no hub message and no native event.
  EXPECT_FALSE(PropManager::SpendProp(PropType::COLORFUL));
  EXPECT_TRUE(hub.received.empty());
  EXPECT_TRUE(TakeSent().empty());

  store().SetInt("COLORFULcount", 2);
  EXPECT_TRUE(PropManager::SpendProp(PropType::COLORFUL));
  EXPECT_EQ(PropManager::GetPropCount(PropType::COLORFUL), 1);
  ASSERT_EQ(hub.received.size(), 1u);
  // The message has no body, so a listener has to read the new count itself.
  EXPECT_FALSE(hub.received[0].body.has_value());
  // Here the price is that of a single booster, 120, with number 1, unlike the pack total in
  // BuyProp.
  EXPECT_EQ(TakeSent(), (Lines{R"(UseProp {"ID":"COLORFUL","price":120.0,"number":1})"}));
  EXPECT_FALSE(PropManager::SpendProp(PropType::NONE));
}

// Any selected booster is expected to raise the camera depth to 100, and NONE to bring it back to
// -1. Both changes are announced, with the new type as the message body.
TEST_F(PropManagerTest, SelectingABoosterLiftsTheBoardCamera) {
  MessageRecorder hub({NotiConst::PROP_USING_STATE_CHANGE});
  EXPECT_EQ(props->Type(), PropType::NONE);
  EXPECT_EQ(props->mainCamera(), camera);

  props->SetUsingProp(PropType::CROSS);
  EXPECT_EQ(camera->depth, 100);
  EXPECT_EQ(props->Type(), PropType::CROSS);
  props->SetUsingProp(PropType::NONE);
  EXPECT_EQ(camera->depth, -1);
  EXPECT_EQ(props->Type(), PropType::NONE);

  ASSERT_EQ(hub.received.size(), 2u);
  // The pointer form of any_cast gives null for a body of another type. Asserting on it first ends
  // the test with a clear failure, where the value form below would throw.
  ASSERT_NE(std::any_cast<PropType>(&hub.received[0].body), nullptr);
  EXPECT_EQ(std::any_cast<PropType>(hub.received[0].body), PropType::CROSS);
  EXPECT_EQ(std::any_cast<PropType>(hub.received[1].body), PropType::NONE);
}

TEST_F(PropManagerTest, TheFirstInstanceIsTheOneUntilDestroyed) {
  EXPECT_EQ(PropManager::Instance(), props);
  PropManager& second = app.scene().CreateObject("Other").AddComponent<PropManager>();
  EXPECT_EQ(PropManager::Instance(), props);
  // The role does not pass to `second`, which already exists: Instance() stays null until another
  // manager is created.
  rt::DestroyImmediate(&props->gameObject());
  EXPECT_EQ(PropManager::Instance(), nullptr);
  second.SetUsingProp(PropType::HAMMER);  // still works without being the instance
  EXPECT_EQ(camera->depth, 100);

  // Without a camera, selecting only changes the selection.
  rt::DestroyImmediate(&camera->gameObject());
  second.SetUsingProp(PropType::NONE);
  EXPECT_EQ(second.Type(), PropType::NONE);

  // This manager is created after the camera was destroyed, so it takes the free instance role but
  // has no camera.
  PropManager& third = app.scene().CreateObject("Next game").AddComponent<PropManager>();
  EXPECT_EQ(PropManager::Instance(), &third);
  EXPECT_EQ(third.mainCamera(), nullptr);
}

// The whole text is compared, so the order of the fields and the form of the numbers matter as
// well as the values.
TEST(ConsumeDataTest, SerialisesExactlyItsThreeFields) {
  const ConsumeData data("WATCH_VIDEO_RESURGENCE", 0.5, 1);
  EXPECT_EQ(data.ToJson().dump(), R"({"ID":"WATCH_VIDEO_RESURGENCE","price":0.5,"number":1})");
}

}  // namespace
}  // namespace Tessera::testing
