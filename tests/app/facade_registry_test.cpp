// The manager registry: managers are components of "GameManager", found by registry name.
#include "app/facade.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "app/app_facade.h"
#include "app/coroutine_manager.h"
#include "app/manager.h"
#include "app/manager_name.h"
#include "hub_fixture.h"
#include "runtime/core/game_object.h"
#include "runtime/core/scene.h"
#include "runtime/log/debug.h"
#include "runtime/time/routine.h"

namespace app_test {
namespace {

// Looks up the managers registered before it while it is being created, as "GameManager" does.
class BridgeManager : public rt::ComponentOf<BridgeManager, Manager> {
 public:
  // Awake runs inside the AddManager call that creates the component, so both flags are settled by
  // the time the test reads them, with no frame stepped in between.
  void Awake() override {
    sawRoutineRunner = facade().GetManager<CoroutineManager>(ManagerName::CoroutineManager) != nullptr;
    // Comparing with this, not just with null, shows that the name already leads to the very
    // object being created. AddManager therefore has to enter the manager in the registry before
    // its Awake runs.
    sawItself = facade().GetManager<BridgeManager>(ManagerName::SDKManager) == this;
  }
  bool sawRoutineRunner = false;
  bool sawItself = false;
};

// An empty manager of a second type, so that a name can be asked for with the wrong class.
class SoundService : public rt::ComponentOf<SoundService, Manager> {};

using RegistryTest = HubTest;

// The return value is what the name held before the call: null on the first add, the existing
// manager on a repeat.
TEST_F(RegistryTest, AddManagerAttachesToGameManagerAndReturnsNoneUntilItIsRegistered) {
  AppFacade& facade = AppFacade::Instance();
  // The world starts without a host object, so the one found below must come from AddManager.
  ASSERT_EQ(app.scene().Find("GameManager"), nullptr);

  EXPECT_EQ(facade.AddManager<CoroutineManager>(ManagerName::CoroutineManager), nullptr);
  // The order matters: BridgeManager looks for the coroutine manager while waking, and
  // sawRoutineRunner would stay false if it were added first.
  EXPECT_EQ(facade.AddManager<BridgeManager>(ManagerName::SDKManager), nullptr);

  rt::GameObject* host = app.scene().Find("GameManager");
  ASSERT_NE(host, nullptr);
  auto* bridge = facade.GetManager<BridgeManager>(ManagerName::SDKManager);
  ASSERT_NE(bridge, nullptr);
  EXPECT_EQ(&bridge->gameObject(), host);
  EXPECT_TRUE(bridge->sawRoutineRunner);
  EXPECT_TRUE(bridge->sawItself);
  EXPECT_EQ(facade.AddManager<BridgeManager>(ManagerName::SDKManager), bridge);
  // The repeated add above handed back the old manager and attached no second component.
  EXPECT_EQ(host->GetComponents<BridgeManager>().size(), 1u);
  EXPECT_EQ(app.scene().roots().size(), 1u);
}

TEST_F(RegistryTest, GetManagerOfAnUnknownNameOrAnotherTypeIsNone) {
  AppFacade& facade = AppFacade::Instance();
  facade.AddManager<SoundService>(ManagerName::SoundManager);

  EXPECT_EQ(facade.GetManager<SoundService>(ManagerName::ObjectPoolManager), nullptr);
  // The name is taken here but by another class; the typed lookup gives null instead of a wrongly
  // cast pointer.
  EXPECT_EQ(facade.GetManager<BridgeManager>(ManagerName::SoundManager), nullptr);
  // Null is ambiguous as a result: it follows a fresh add and also a name held by another type.
  // The next check shows that the first holder keeps its place.
  EXPECT_EQ(facade.AddManager<BridgeManager>(ManagerName::SoundManager), nullptr);
  EXPECT_NE(facade.GetManager<SoundService>(ManagerName::SoundManager), nullptr);
}

TEST_F(RegistryTest, ManagersJoinAnExistingGameManagerObject) {
  // Created before the add, so that AddManager finds a host by name; a root count of 1 below rules
  // out a second object.
  rt::GameObject& existing = app.scene().CreateObject("GameManager");
  AppFacade::Instance().AddManager<SoundService>(ManagerName::SoundManager);
  EXPECT_NE(existing.GetComponent<SoundService>(), nullptr);
  EXPECT_EQ(app.scene().roots().size(), 1u);
}

TEST_F(RegistryTest, RemoveManagerUnregistersAtOnceAndDestroysAtTheEndOfTheFrame) {
  AppFacade& facade = AppFacade::Instance();
  facade.AddManager<SoundService>(ManagerName::SoundManager);
  // A Ref can still be asked whether its object lives after the destruction, which a raw pointer
  // could not answer.
  rt::Ref<SoundService> sound = facade.GetManager<SoundService>(ManagerName::SoundManager);

  facade.RemoveManager(ManagerName::SoundManager);
  // Removing a name that is no longer registered does nothing, so callers need not check first.
  facade.RemoveManager(ManagerName::SoundManager);
  EXPECT_EQ(facade.GetManager<SoundService>(ManagerName::SoundManager), nullptr);
  EXPECT_TRUE(sound.IsValid());
  app.StepFrames(1);
  EXPECT_FALSE(sound.IsValid());
}

TEST_F(RegistryTest, ManagersEndWithTheirSceneAndTheNextAppGetsNewOnes) {
  AppFacade& facade = AppFacade::Instance();
  {
    rt::App first;
    // The hub belongs to the fixture's world and was fetched before the nested app existed, yet
    // the manager goes into the nested app's scene and ends with it.
    facade.AddManager<SoundService>(ManagerName::SoundManager);
    ASSERT_NE(facade.GetManager<SoundService>(ManagerName::SoundManager), nullptr);
  }
  EXPECT_EQ(facade.GetManager<SoundService>(ManagerName::SoundManager), nullptr);
  // A destroyed manager does not count as registered: the add returns null and makes a new one in
  // the fixture's scene.
  EXPECT_EQ(facade.AddManager<SoundService>(ManagerName::SoundManager), nullptr);
  EXPECT_NE(facade.GetManager<SoundService>(ManagerName::SoundManager), nullptr);
}

// Uses TEST, not TEST_F, because the fixture would bring a running world with it.
TEST(RegistryWithoutApp, TheHubWithoutARunningWorldIsACheckedErrorNotACrash) {
  // The capture must exist before the throwing call, or the error line would be missed.
  const rt::LogCapture log;
  EXPECT_THROW(AppFacade::Instance().AddManager<SoundService>(ManagerName::SoundManager), std::logic_error);
  EXPECT_TRUE(log.Contains("AppFacade::Instance: there is none", rt::LogLevel::Error));
  // Find reports the missing hub with null where Instance throws.
  EXPECT_EQ(AppFacade::Find(), nullptr);
}

// A screen component using the shortcuts of Base.
class ScreenUsingManagers : public rt::ComponentOf<ScreenUsingManagers, Manager> {
 public:
  SoundService* Sound() { return SoundManager<SoundService>(); }
};

TEST_F(RegistryTest, BaseRemembersAManagerUntilItIsDestroyed) {
  AppFacade& facade = AppFacade::Instance();
  auto& screen = app.scene().CreateObject("screen").AddComponent<ScreenUsingManagers>();
  // A failed lookup is not remembered: the same call finds the manager once it has been added.
  EXPECT_EQ(screen.Sound(), nullptr);

  facade.AddManager<SoundService>(ManagerName::SoundManager);
  SoundService* first = screen.Sound();
  ASSERT_NE(first, nullptr);
  facade.RemoveManager(ManagerName::SoundManager);
  // The removed service still lives until the frame ends, so two services exist here: the old one
  // remembered by the screen and the new one in the registry.
  facade.AddManager<SoundService>(ManagerName::SoundManager);
  EXPECT_EQ(screen.Sound(), first);  // remembered while it lives

  // Ending the frame destroys the first service; the remembered one is then gone and the next call
  // asks the registry again.
  app.StepFrames(1);
  SoundService* second = screen.Sound();
  EXPECT_NE(second, nullptr);
  EXPECT_EQ(second, facade.GetManager<SoundService>(ManagerName::SoundManager));
}

// Both routines below add to this one counter, so a test has to set it to 0 before starting them.
int g_ticks = 0;

// The count goes up before the wait, so the first step happens within the starting call.
// Countdown(5) counts once at the start and once in each of the next four frames, then ends on the
// resume after that.
rt::Routine Countdown(int steps) {
  for (int i = 0; i < steps; ++i) {
    ++g_ticks;
    co_await rt::NextFrame{};
  }
}

TEST_F(RegistryTest, TheRoutineRunnerKeepsARoutineGoingWhileItsScreenIsHidden) {
  AppFacade& facade = AppFacade::Instance();
  facade.AddManager<CoroutineManager>(ManagerName::CoroutineManager);
  rt::GameObject& screen = app.scene().CreateObject("LevelMap");
  auto& ownRoutines = screen.AddComponent<ScreenUsingManagers>();

  g_ticks = 0;
  const rt::RoutineHandle onScreen = ownRoutines.StartRoutine(Countdown(100));
  const rt::RoutineHandle onRunner =
      facade.GetManager<CoroutineManager>(ManagerName::CoroutineManager)->StartCoroutine(Countdown(5));
  // One step from each routine, both taken at the start without a frame passing.
  EXPECT_EQ(g_ticks, 2);
  // Hiding the object stops the routine its own component started, long before its 100 steps are
  // done; the runner sits on another object and is unaffected.
  screen.SetActive(false);
  // Ten frames are more than the runner needs for its four remaining steps and its end.
  app.StepFrames(10);

  EXPECT_FALSE(onScreen.IsRunning());
  EXPECT_FALSE(onRunner.IsRunning());
  EXPECT_EQ(g_ticks, 6);  // the screen's one step, the runner's five
}

}  // namespace
}  // namespace app_test
