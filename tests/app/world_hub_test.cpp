// Each world has a hub and managers of its own: nested worlds never share them, and a view or a
// manager of one world leaves only its own world when it goes.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "app/app_facade.h"
#include "app/controller.h"
#include "app/noti_const.h"
#include "app/world_instance.h"
#include "hub_fixture.h"
#include "runtime/core/component.h"
#include "runtime/core/game_object.h"
#include "runtime/core/scene.h"
#include "runtime/log/debug.h"

namespace app_test {
namespace {

// A manager as start-up makes them: it installs itself when it wakes and leaves when it goes.
class Keeper : public rt::ComponentOf<Keeper> {
 public:
  static Keeper& Instance() { return WorldInstance<Keeper>::Get("Keeper"); }

 protected:
  void Awake() override { WorldInstance<Keeper>::Install(*this); }
  void OnDestroy() override { WorldInstance<Keeper>::Uninstall(*this); }
};

using WorldHub = HubTest;

TEST_F(WorldHub, ANestedWorldHasItsOwnHubAndManagersAndTheOuterOnesComeBack) {
  AppFacade& outer = AppFacade::Instance();
  Keeper& outerKeeper = app.scene().CreateObject("Keeper").AddComponent<Keeper>();
  app.scene().CreateObject("Second").AddComponent<Keeper>();
  EXPECT_EQ(&Keeper::Instance(), &outerKeeper) << "the first to wake is the instance";
  {
    tessera::test::FreshWorld inner;
    EXPECT_NE(&AppFacade::Instance(), &outer);
    const rt::LogCapture log;
    EXPECT_THROW(Keeper::Instance(), std::logic_error) << "the outer world's manager is not this world's";
    EXPECT_TRUE(log.Contains("Keeper::Instance: there is none in this world", rt::LogLevel::Error));
    Keeper& innerKeeper = inner.scene().CreateObject("Keeper").AddComponent<Keeper>();
    EXPECT_EQ(&Keeper::Instance(), &innerKeeper);
  }
  EXPECT_EQ(&AppFacade::Instance(), &outer);
  EXPECT_EQ(&Keeper::Instance(), &outerKeeper);
  rt::DestroyImmediate(&outerKeeper.gameObject());
  EXPECT_THROW(Keeper::Instance(), std::logic_error) << "a later one is not promoted on first use";
}

TEST_F(WorldHub, AViewLeavesTheHubItRegisteredWithWhicheverWorldIsCurrent) {
  int outerHeard = 0;
  auto outerView = std::make_unique<ListeningView>([&](const IMessage&) { ++outerHeard; });
  Controller::Instance().RegisterViewCommand(*outerView, {NotiConst::COINS_CHANGE});
  {
    tessera::test::FreshWorld inner;
    int innerHeard = 0;
    ListeningView innerView([&](const IMessage&) { ++innerHeard; });
    Controller::Instance().RegisterViewCommand(innerView, {NotiConst::COINS_CHANGE});
    outerView.reset();  // while the inner world is current
    AppFacade::Instance().SendMessageCommand(NotiConst::COINS_CHANGE);
    EXPECT_EQ(innerHeard, 1);
    outerView = std::make_unique<ListeningView>([&](const IMessage&) { ++outerHeard; });
    Controller::Instance().RegisterViewCommand(*outerView, {NotiConst::COINS_CHANGE});
  }
  AppFacade::Instance().SendMessageCommand(NotiConst::COINS_CHANGE);
  EXPECT_EQ(outerHeard, 0) << "the outer hub forgot its view, and never had the inner world's";
  outerView.reset();  // its world has ended: nothing is left to leave
}

}  // namespace
}  // namespace app_test
