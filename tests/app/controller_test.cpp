// Dispatch of the hub: who hears a message, in which order, and when.
#include "app/controller.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "app/app_facade.h"
#include "app/command.h"
#include "app/noti_const.h"
#include "app/view.h"
#include "hub_fixture.h"
#include "runtime/core/game_object.h"
#include "runtime/core/scene.h"
#include "runtime/log/debug.h"

namespace app_test {
namespace {

// The shared record of deliveries, in order; tests compare it whole, so a missing, extra or
// misplaced delivery fails them.
Journal g_journal;

// Counts its instances and its runs per instance: a reused instance would show a second run.
class RecordingCommand : public ControllerCommand {
 public:
  RecordingCommand() { ++made; }
  void Execute(const IMessage& message) override {
    ++runs;
    // Null when the message carries no int32_t. A body of 7 gives "command StartGame 7 run 1";
    // without a body the number is left out.
    const int32_t* level = message.BodyAs<int32_t>();
    g_journal.push_back("command " + message.Name() + (level ? " " + std::to_string(*level) : "") + " run " +
                        std::to_string(runs));
  }
  static inline int made = 0;

 private:
  int runs = 0;
};

class ControllerTest : public HubTest {
 protected:
  // Both the journal and the instance count outlive a single test, so they are reset before each
  // one.
  ControllerTest() {
    g_journal.clear();
    RecordingCommand::made = 0;
  }
  // The name is captured by value, so the handler stays valid after this function returns.
  static ListeningView::Handler Note(std::string who) {
    return [who](const IMessage& message) { g_journal.push_back(who + " " + message.Name()); };
  }
  Controller& controller = Controller::Instance();
  AppFacade& facade = AppFacade::Instance();
};

// The view called second registers first, so the expected order follows registration and not the
// order in which the views were built. A name without listeners is dropped without a log line.
TEST_F(ControllerTest, ViewsHearTheirNamesInRegistrationOrderAndUnknownNamesAreDropped) {
  ListeningView first(Note("first"));
  ListeningView second(Note("second"));
  controller.RegisterViewCommand(second, {NotiConst::COINS_CHANGE});
  controller.RegisterViewCommand(first, {NotiConst::COINS_CHANGE, NotiConst::ON_BACK_PRESS});
  const rt::LogCapture log;

  facade.SendMessageCommand(NotiConst::COINS_CHANGE);
  facade.SendMessageCommand(NotiConst::ON_BACK_PRESS);
  facade.SendMessageCommand("NobodyListens");

  EXPECT_EQ(g_journal, (Journal{"second COINS_CHANGE", "first COINS_CHANGE", "first ON_BACK_PRESS"}));
  EXPECT_TRUE(log.Lines().empty());
}

// While a command holds the name the view hears nothing. Its registration survives underneath, so
// removing the command is enough for the view to hear the second send.
TEST_F(ControllerTest, ARegisteredCommandHidesTheNameFromViews) {
  ListeningView view(Note("view"));
  controller.RegisterViewCommand(view, {NotiConst::REMOVE_ADS});
  facade.RegisterCommand<RecordingCommand>(NotiConst::REMOVE_ADS);

  facade.SendMessageCommand(NotiConst::REMOVE_ADS);
  facade.RemoveCommand(NotiConst::REMOVE_ADS);
  facade.SendMessageCommand(NotiConst::REMOVE_ADS);

  EXPECT_EQ(g_journal, (Journal{"command REMOVE_ADS run 1", "view REMOVE_ADS"}));
  EXPECT_FALSE(facade.HasCommand(NotiConst::REMOVE_ADS));
}

// The name is given three times, twice in one list and once in a later call. That must count as
// one registration: one delivery, and a single removal ends it.
TEST_F(ControllerTest, ANameRegisteredTwiceIsDeliveredOnceAndRemovalSilencesIt) {
  ListeningView view(Note("view"));
  controller.RegisterViewCommand(view, {NotiConst::COINS_CHANGE, NotiConst::COINS_CHANGE});
  controller.RegisterViewCommand(view, std::vector<std::string>{std::string(NotiConst::COINS_CHANGE)});

  facade.SendMessageCommand(NotiConst::COINS_CHANGE);
  controller.RemoveViewCommand(view, {NotiConst::COINS_CHANGE});
  facade.SendMessageCommand(NotiConst::COINS_CHANGE);

  EXPECT_EQ(g_journal, (Journal{"view COINS_CHANGE"}));
}

// The second view is known to the controller before the first, though for another name. Once it
// adds COINS_CHANGE it is heard ahead of the first, so order follows a view's earliest
// registration and not the moment it took up this name. The three sends reach first; then second,
// first, third; then second, third.
TEST_F(ControllerTest, ListenersThatComeAndGoBetweenTwoMessagesAreHeardFromTheNextOne) {
  auto first = std::make_unique<ListeningView>(Note("first"));
  ListeningView second(Note("second"));
  ListeningView third(Note("third"));
  controller.RegisterViewCommand(second, {NotiConst::ON_BACK_PRESS});
  controller.RegisterViewCommand(*first, {NotiConst::COINS_CHANGE});
  facade.SendMessageCommand(NotiConst::COINS_CHANGE);

  controller.RegisterViewCommand(second, {NotiConst::COINS_CHANGE});  // keeps its place before first
  controller.RegisterViewCommand(third, {NotiConst::COINS_CHANGE});
  facade.SendMessageCommand(NotiConst::COINS_CHANGE);
  // Destroying the view must be enough to end its registration; the test makes no removal call.
  first.reset();
  facade.SendMessageCommand(NotiConst::COINS_CHANGE);

  EXPECT_EQ(g_journal, (Journal{"first COINS_CHANGE", "second COINS_CHANGE", "first COINS_CHANGE",
                                "third COINS_CHANGE", "second COINS_CHANGE", "third COINS_CHANGE"}));
}

TEST_F(ControllerTest, EveryMessageRunsAFreshCommandWithItsBody) {
  facade.RegisterMultiCommand<RecordingCommand>({NotiConst::START_GAME, NotiConst::DISPATCH_MESSAGE});

  // The explicit type matters because a body is found only under the exact type it was sent with.
  facade.SendMessageCommand(NotiConst::START_GAME, int32_t{7});
  facade.SendMessageCommand(NotiConst::START_GAME, int32_t{8});
  facade.SendMessageCommand(NotiConst::DISPATCH_MESSAGE);
  facade.RemoveMultiCommand({NotiConst::START_GAME, NotiConst::DISPATCH_MESSAGE});

  EXPECT_EQ(g_journal, (Journal{"command StartGame 7 run 1", "command StartGame 8 run 1",
                                "command DispatchMessage run 1"}));
  // Three sends make exactly three instances, so neither registering nor removing a command may
  // construct one.
  EXPECT_EQ(RecordingCommand::made, 3);
  EXPECT_FALSE(facade.HasCommand(NotiConst::START_GAME));
  EXPECT_FALSE(facade.HasCommand(NotiConst::DISPATCH_MESSAGE));
}

// Asking for another type gives null instead of a conversion, even from an integer to a float, and
// so does a message without a body. Handlers can therefore test the pointer before using it.
TEST_F(ControllerTest, BodiesKeepTheirExactType) {
  const Message message(std::string(NotiConst::START_GAME), int32_t{12});
  ASSERT_NE(message.BodyAs<int32_t>(), nullptr);
  EXPECT_EQ(*message.BodyAs<int32_t>(), 12);
  EXPECT_EQ(message.BodyAs<float>(), nullptr);
  EXPECT_EQ(Message("x").BodyAs<int32_t>(), nullptr);
}

// Delivery is synchronous and depth first: the nested message reaches all its receivers between
// the two entries of the outer handler, and the outer message goes on to its next view only
// afterwards.
TEST_F(ControllerTest, ANestedSendIsFullyDeliveredBeforeTheOuterHandlerGoesOn) {
  ListeningView late(Note("late"));
  ListeningView outer([&](const IMessage& message) {
    g_journal.push_back("outer begins " + message.Name());
    // Registering from a handler must not wait on the controller's lock.
    controller.RegisterViewCommand(late, {NotiConst::PRELOAD_COMPLETE});
    // The receivers of this message are gathered when it is sent, so the view registered one line
    // earlier is already included, behind inner, which registered before it.
    facade.SendMessageCommand(NotiConst::PRELOAD_COMPLETE);
    g_journal.push_back("outer ends");
  });
  ListeningView inner(Note("inner"));
  ListeningView after(Note("after"));
  controller.RegisterViewCommand(outer, {NotiConst::PRELOAD_PROGRESS});
  controller.RegisterViewCommand(inner, {NotiConst::PRELOAD_COMPLETE});
  controller.RegisterViewCommand(after, {NotiConst::PRELOAD_PROGRESS});

  facade.SendMessageCommand(NotiConst::PRELOAD_PROGRESS, 0.5f);

  EXPECT_EQ(g_journal, (Journal{"outer begins PreloadProgress", "inner PreloadComplete", "late PreloadComplete",
                                "outer ends", "after PreloadProgress"}));
}

// A hub listener that lives on a scene object, as the camera shake does.
class ShakeView : public rt::ComponentOf<ShakeView, View> {
 public:
  // Registration belongs to the instance's own Awake, so a clone gets its own without anything
  // being copied from the original.
  void Awake() override { Controller::Instance().RegisterViewCommand(*this, {NotiConst::CAMERA_SHAKE}); }
  void OnMessage(const IMessage& message) override {
    // Written before the callback runs, so the destroyer's entry comes ahead of whatever its
    // callback does.
    g_journal.push_back(gameObject().name() + " " + message.Name());
    if (onMessage) onMessage();
  }
  std::function<void()> onMessage;
};

// Covers three ways for a view to go: a scene object destroyed before the send, a plain view freed
// before it, and a scene object destroyed in the middle of the delivery. The survivor registered
// after the victim, so its entry proves that delivery goes on past the gap.
TEST_F(ControllerTest, ADestroyedViewIsNeverCalled) {
  rt::Scene& scene = app.scene();
  ShakeView& destroyedEarlier = scene.CreateObject("destroyedEarlier").AddComponent<ShakeView>();
  ShakeView& destroyer = scene.CreateObject("destroyer").AddComponent<ShakeView>();
  ShakeView& victim = scene.CreateObject("victim").AddComponent<ShakeView>();
  scene.CreateObject("survivor").AddComponent<ShakeView>();
  auto plain = std::make_unique<ListeningView>(Note("plain"));
  controller.RegisterViewCommand(*plain, {NotiConst::CAMERA_SHAKE});

  rt::Destroy(&destroyedEarlier.gameObject());
  // A frame is run so that the requested destruction has been carried out before the message is
  // sent.
  app.StepFrames(1);
  plain.reset();
  // The dispatch has collected the victim already when the destroyer removes it.
  destroyer.onMessage = [&] { rt::DestroyImmediate(&victim.gameObject()); };
  facade.SendMessageCommand(NotiConst::CAMERA_SHAKE);

  EXPECT_EQ(g_journal, (Journal{"destroyer CAMERA_SHAKE", "survivor CAMERA_SHAKE"}));
}

// With the original gone, the single journal entry can come only from the clone's own
// registration. The name is read at delivery, so the rename after cloning shows up as "copy".
TEST_F(ControllerTest, AClonedViewListensOnlyOnceItRegistersItself) {
  rt::GameObject& original = app.scene().CreateObject("original");
  original.AddComponent<ShakeView>();
  rt::GameObject& copy = rt::Instantiate(original);
  copy.SetName("copy");
  rt::DestroyImmediate(&original);

  facade.SendMessageCommand(NotiConst::CAMERA_SHAKE);

  EXPECT_EQ(g_journal, (Journal{"copy CAMERA_SHAKE"}));
}

}  // namespace
}  // namespace app_test

namespace app_test {
namespace {

// The observer is told of a message even when nobody listens for it. A nested message is seen when
// it is sent, after the outer view's entry and before its own receivers.
TEST_F(ControllerTest, TheObserverSeesEveryMessageBeforeItsReceiversNestedOnesInOrder) {
  ListeningView view([](const IMessage& message) {
    g_journal.push_back("view " + message.Name());
    // Limited to COINS_CHANGE because the view also hears VIDEO_RESP; sending on every message
    // would recurse without end.
    if (message.Name() == NotiConst::COINS_CHANGE) AppFacade::Instance().SendMessageCommand(NotiConst::VIDEO_RESP);
  });
  controller.RegisterViewCommand(view, {NotiConst::COINS_CHANGE, NotiConst::VIDEO_RESP});
  controller.SetObserver([](const IMessage& message) { g_journal.push_back("seen " + message.Name()); });

  facade.SendMessageCommand(NotiConst::COINS_CHANGE);
  facade.SendMessageCommand("NobodyListens");
  // An empty function takes the observer away, so the last send leaves a view entry with no "seen"
  // before it.
  controller.SetObserver({});
  facade.SendMessageCommand(NotiConst::VIDEO_RESP);

  EXPECT_EQ(g_journal, (Journal{"seen COINS_CHANGE", "view COINS_CHANGE", "seen VIDEO_RESP", "view VIDEO_RESP",
                                "seen NobodyListens", "view VIDEO_RESP"}));
}

}  // namespace
}  // namespace app_test
