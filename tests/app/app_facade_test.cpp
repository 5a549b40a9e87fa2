// Start-up through the facade, and the fresh hub a world installs.
#include "app/app_facade.h"

#include <gtest/gtest.h>

#include <memory>

#include "app/command.h"
#include "app/controller.h"
#include "app/noti_const.h"
#include "hub_fixture.h"
#include "runtime/log/debug.h"

namespace app_test {
namespace {

// Counts runs across all command instances, since the hub creates the command itself and the test
// has no object to ask.
int g_startUps = 0;

// Registers a command of its own, as the real start-up command does.
class CountingStartUp : public ControllerCommand {
 public:
  void Execute(const IMessage&) override {
    ++g_startUps;
    // Registering from inside Execute also checks that the command table may change while the
    // start-up command is running.
    AppFacade::Instance().RegisterCommand<ControllerCommand>(NotiConst::START_GAME);
  }
};

class StartUpTest : public HubTest {
 protected:
  // The counter is a global and would otherwise carry over from the test before.
  StartUpTest() { g_startUps = 0; }
};

TEST_F(StartUpTest, StartUpRunsItsCommandOnceAndThenRemovesIt) {
  AppFacade::SetStartUpCommand<CountingStartUp>();
  AppFacade& facade = AppFacade::Instance();
  ASSERT_TRUE(facade.HasCommand(NotiConst::START_UP));

  facade.StartUp();
  // The second call finds the command already removed, so the count stays at 1 instead of reaching
  // 2.
  facade.StartUp();

  EXPECT_EQ(g_startUps, 1);
  EXPECT_FALSE(facade.HasCommand(NotiConst::START_UP));
  EXPECT_TRUE(facade.HasCommand(NotiConst::START_GAME));
}

// Here the facade is created before the command is named, the reverse of the test above; the
// command must be picked up all the same.
TEST_F(StartUpTest, TheStartUpCommandMayBeNamedAfterTheFacadeExists) {
  AppFacade& facade = AppFacade::Instance();
  EXPECT_FALSE(facade.HasCommand(NotiConst::START_UP));
  AppFacade::SetStartUpCommand<CountingStartUp>();
  facade.StartUp();
  EXPECT_EQ(g_startUps, 1);
}

TEST_F(StartUpTest, StartUpWithoutACommandSaysSoAndDoesNothing) {
  // Captures the log from before the call, so the expected error is recorded.
  const rt::LogCapture log;
  AppFacade::Instance().StartUp();
  EXPECT_TRUE(log.Contains("no start-up command", rt::LogLevel::Error));
  EXPECT_EQ(g_startUps, 0);
}

// Installs a new hub while a view of the old one is still alive. The old registrations must not
// reach the new hub, and destroying the view afterwards must do no harm.
TEST_F(StartUpTest, AFreshHubForgetsCommandsViewsAndStartUpButLeavesViewsSafe) {
  AppFacade::SetStartUpCommand<CountingStartUp>();
  AppFacade::Instance().StartUp();
  int heard = 0;
  auto view = std::make_unique<ListeningView>([&](const IMessage&) { ++heard; });
  Controller::Instance().RegisterViewCommand(*view, {NotiConst::COINS_CHANGE});

  AppFacade::Install();
  AppFacade& fresh = AppFacade::Instance();
  EXPECT_FALSE(fresh.HasCommand(NotiConst::START_GAME));
  EXPECT_FALSE(fresh.HasCommand(NotiConst::START_UP));
  // The view registered for this name with the earlier hub, so a delivery here would raise heard
  // to 1.
  fresh.SendMessageCommand(NotiConst::COINS_CHANGE);
  view.reset();  // a view of the earlier hub leaves nothing behind

  // The command has to be named again because the new hub starts without one. One run on each hub
  // makes the final count 2.
  AppFacade::SetStartUpCommand<CountingStartUp>();
  fresh.StartUp();
  EXPECT_EQ(heard, 0);
  EXPECT_EQ(g_startUps, 2);
}

// The handler tries to replace the hub that is calling it. The refusal must come out of the send
// as a logic_error, so the dispatcher may not swallow what a handler throws.
TEST_F(StartUpTest, AFreshHubIsRefusedWhileAMessageIsBeingDelivered) {
  ListeningView resetter([](const IMessage&) { AppFacade::Install(); });
  Controller::Instance().RegisterViewCommand(resetter, {NotiConst::COINS_CHANGE});
  EXPECT_THROW(AppFacade::Instance().SendMessageCommand(NotiConst::COINS_CHANGE), std::logic_error);
}

}  // namespace
}  // namespace app_test
