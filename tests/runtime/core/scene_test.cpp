/*
 * Exercises how objects die in a scene: Destroy only queues an object, the object and its subtree
 * stay usable until the end of the frame, and then components are torn down and handles turn null.
 * Two small components start further destruction from inside callbacks, while a LifecycleRecorder
 * writes each callback into a Journal for comparison as an ordered list. The tests read the
 * outcome through Ref handles, since plain references to dead objects may no longer be used.
 */
#include "runtime/core/scene.h"

#include "runtime/core/app.h"
#include "runtime/core/game_object.h"
#include "runtime/core/lifecycle_recorder.h"
#include "runtime/log/debug.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace rt {
namespace {

using testing::Journal;
using testing::LifecycleRecorder;

// Destroys its own object in its first Update.
struct SelfDestroyer : ComponentOf<SelfDestroyer> {
  void Update() override { Destroy(&gameObject()); }
};

// On its destruction, destroys another object, or makes `chain` more links that each do the same.
struct DestroyOnDestroy : ComponentOf<DestroyOnDestroy> {
  // Held as a Ref because the target may already be gone when OnDestroy runs; Get() then gives
  // null and nothing is destroyed.
  Ref<GameObject> next;
  int chain = 0;
  void OnDestroy() override {
    // A positive chain wins over `next`. With chain = 2, this object makes a link with chain 1,
    // which makes one with chain 0, and that last one, having no `next`, ends the chain.
    if (chain > 0) {
      GameObject& more = App::Current().scene().CreateObject("link");
      more.AddComponent<DestroyOnDestroy>().chain = chain - 1;
      Destroy(&more);
    } else if (GameObject* target = next.Get()) {
      Destroy(target);
    }
  }
};

TEST(Scene, AnObjectDestroyedInItsOwnUpdateLivesToTheEndOfTheFrame) {
  Journal journal;  // outlives the App, whose tear-down still writes into it
  App app;
  GameObject& doomed = app.scene().CreateObject("doomed");
  doomed.AddComponent<SelfDestroyer>();
  doomed.AddComponent<LifecycleRecorder>(&journal, "d");
  const Ref<GameObject> handle = &doomed;
  // Drops whatever was written while the components were added, so the expected list begins with
  // Start.
  journal.clear();
  app.StepFrames(1);
  // Its later component still updates in that frame, then goes with it.
  EXPECT_EQ(journal, (Journal{"d.Start", "d.Update", "d.LateUpdate", "d.OnDisable", "d.OnDestroy"}));
  EXPECT_EQ(handle.Get(), nullptr);
  EXPECT_TRUE(app.scene().roots().empty());
}

TEST(Scene, DestroyingAParentTakesItsChildrenAndTheirComponents) {
  Journal journal;
  App app;
  GameObject& board = app.scene().CreateObject("board");
  GameObject& cell = board.AddChild("cell");
  GameObject& piece = cell.AddChild("piece");
  board.AddComponent<LifecycleRecorder>(&journal, "board");
  LifecycleRecorder& pieceRecorder = piece.AddComponent<LifecycleRecorder>(&journal, "piece");
  const Ref<GameObject> cellHandle = &cell;
  const Ref<Component> pieceComponent = &pieceRecorder;
  // A first frame gets Start out of the way, so the list below holds just the frame in which the
  // tree dies.
  app.StepFrames(1);
  journal.clear();

  Destroy(&board);
  EXPECT_NE(cellHandle.Get(), nullptr) << "a dying tree stays valid until the end of the frame";
  EXPECT_NE(app.scene().Find("board/cell/piece"), nullptr);
  app.StepFrames(1);
  // Each phase passes over the whole tree before the next begins; the tear-down then goes parent
  // first, with OnDisable and OnDestroy paired per component.
  EXPECT_EQ(journal, (Journal{"board.Update", "piece.Update", "board.LateUpdate", "piece.LateUpdate",
                              "board.OnDisable", "board.OnDestroy", "piece.OnDisable", "piece.OnDestroy"}));
  EXPECT_EQ(cellHandle.Get(), nullptr);
  EXPECT_EQ(pieceComponent.Get(), nullptr);
  EXPECT_EQ(app.scene().Find("board/cell/piece"), nullptr);
  EXPECT_EQ(app.scene().Find("piece"), nullptr);
}

TEST(Scene, ADestroyThatDestroysFinishesInTheSameFrame) {
  App app;
  GameObject& first = app.scene().CreateObject("first");
  GameObject& second = app.scene().CreateObject("second");
  GameObject& third = app.scene().CreateObject("third");
  // Only `first` is destroyed by hand. `second` and `third` are queued by OnDestroy calls during
  // the flush, so one pass over the queue would not reach them.
  first.AddComponent<DestroyOnDestroy>().next = &second;
  second.AddComponent<DestroyOnDestroy>().next = &third;
  const Ref<GameObject> last = &third;
  Destroy(&first);
  app.StepFrames(1);
  EXPECT_EQ(last.Get(), nullptr);
  EXPECT_TRUE(app.scene().roots().empty());
}

TEST(Scene, ADestroyChainPastTheBoundIsNamedAndCarriedToTheNextFrame) {
  LogCapture log;
  App app;
  GameObject& start = app.scene().CreateObject("link");
  // The start and its links come to kDestroyRounds + 2 objects, each created only when the one
  // before it dies, so they cannot be queued together and one flush runs out of rounds.
  start.AddComponent<DestroyOnDestroy>().chain = Scene::kDestroyRounds + 1;
  Destroy(&start);
  app.scene().FlushDestroys();

  EXPECT_EQ(app.scene().PendingDestroyCount(), 1u) << "what is left is kept, not dropped";
  EXPECT_TRUE(log.Contains("left for the next frame: link", LogLevel::Error));
  // The handle is taken before the second flush, because that flush frees the object.
  const Ref<GameObject> left = app.scene().roots().back().get();
  app.scene().FlushDestroys();
  EXPECT_EQ(left.Get(), nullptr) << "the next flush goes on with it";
  EXPECT_TRUE(app.scene().roots().empty());
}

TEST(Scene, ChildLookupsPastTheLastChildThrowNamingTheParent) {
  App app;
  GameObject& board = app.scene().CreateObject("board");
  GameObject& row = board.AddChild("row");
  row.AddChild("cell");
  EXPECT_EQ(row.GetChild(0).name(), "cell");
  // Caught by hand rather than with EXPECT_THROW because the message matters too: it must hold the
  // full path of the parent, not just "row".
  try {
    (void)row.GetChild(1);
    FAIL() << "GetChild(1) of a single child returned";
  } catch (const std::out_of_range& error) {
    EXPECT_NE(std::string(error.what()).find("board/row"), std::string::npos) << error.what();
  }
}

}  // namespace
}  // namespace rt
