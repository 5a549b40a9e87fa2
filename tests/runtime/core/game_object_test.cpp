/*
 * Pins down the order in which game objects and their components come to life, run and go away.
 * Most tests attach a LifecycleRecorder that appends "label.Callback" to a Journal, step the App
 * frame by frame and compare the whole journal, so a missing, extra or misplaced callback fails.
 * The other tests cover lookup by name, handles, copying, transforms and parenting. The journal is
 * cleared between stages so that each comparison covers a single change.
 */
#include "runtime/core/app.h"
#include "runtime/core/game_object.h"
#include "runtime/core/scene.h"
#include "runtime/core/lifecycle_recorder.h"

#include <gtest/gtest.h>

namespace rt {
namespace {

using testing::Journal;
using testing::LifecycleRecorder;

TEST(GameObject, FindWalksNamedChildrenIncludingInactive) {
  App app;
  GameObject& root = app.scene().CreateObject("Level");
  GameObject& board = root.AddChild("board");
  GameObject& cell = board.AddChild("cell");
  board.SetActive(false);

  // A path follows named children whether or not they are active, both from an object and from the
  // scene; only the scene's search for a plain name depends on activity.
  EXPECT_EQ(root.Find("board/cell"), &cell);
  EXPECT_EQ(root.Find("board/missing"), nullptr);
  EXPECT_EQ(app.scene().Find("Level/board/cell"), &cell);
  EXPECT_EQ(app.scene().Find("Level"), &root);
  EXPECT_EQ(app.scene().Find("cell"), nullptr) << "a plain name search skips inactive objects";
  board.SetActive(true);
  EXPECT_EQ(app.scene().Find("cell"), &cell);
}

TEST(GameObject, LifecycleOrderAcrossFrames) {
  Journal journal;  // outlives the App, whose tear-down still writes into it
  App app;
  GameObject& object = app.scene().CreateObject("object");
  object.AddComponent<LifecycleRecorder>(&journal, "a");
  EXPECT_EQ(journal, (Journal{"a.Awake", "a.OnEnable"})) << "Awake and OnEnable run inside AddComponent";

  // Start waits for the first frame and runs once, just before the first Update; the second frame
  // has only Update and LateUpdate.
  app.StepFrames(2);
  EXPECT_EQ(journal, (Journal{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate", "a.Update",
                              "a.LateUpdate"}));

  journal.clear();
  object.SetActive(false);
  app.StepFrames(1);
  object.SetActive(true);
  EXPECT_EQ(journal, (Journal{"a.OnDisable", "a.OnEnable"})) << "no Update while inactive";

  journal.clear();
  Destroy(&object);
  EXPECT_TRUE(journal.empty()) << "destruction waits for the end of the frame";
  EXPECT_NE(app.scene().Find("object"), nullptr);
  app.StepFrames(1);
  // The object still plays the whole frame after Destroy and is torn down at its end. Start does
  // not appear again, although the object was disabled and enabled in between.
  EXPECT_EQ(journal, (Journal{"a.Update", "a.LateUpdate", "a.OnDisable", "a.OnDestroy"}));
  EXPECT_EQ(app.scene().Find("object"), nullptr);
}

TEST(GameObject, ParentDeactivationDisablesDescendantsOnce) {
  Journal journal;  // outlives the App, whose tear-down still writes into it
  App app;
  GameObject& root = app.scene().CreateObject("root");
  GameObject& child = root.AddChild("child");
  GameObject& grandChild = child.AddChild("grandChild");
  grandChild.AddComponent<LifecycleRecorder>(&journal, "g");
  // From here on the child's own flag is off, so grandChild is inactive whatever happens to the
  // root.
  child.SetActive(false);
  journal.clear();

  root.SetActive(false);
  root.SetActive(true);
  EXPECT_TRUE(journal.empty()) << "the child was inactive itself the whole time";
  EXPECT_FALSE(grandChild.activeInHierarchy());
  child.SetActive(true);
  // OnEnable follows the effective state in the hierarchy: it comes once, when the last inactive
  // ancestor is switched on.
  EXPECT_EQ(journal, (Journal{"g.OnEnable"}));
}

TEST(GameObject, ComponentsAddedDuringUpdateStartNextFrame) {
  struct Spawner : ComponentOf<Spawner> {
    Journal* journal = nullptr;
    bool spawned = false;
    void Update() override {
      // Without the flag every frame would add another recorder.
      if (!spawned) {
        spawned = true;
        gameObject().AddComponent<LifecycleRecorder>(journal, "late");
      }
    }
  };
  Journal journal;  // outlives the App, whose tear-down still writes into it
  App app;
  GameObject& object = app.scene().CreateObject("object");
  object.AddComponent<Spawner>().journal = &journal;
  app.StepFrames(1);
  // Awake and OnEnable run at once inside AddComponent, but the newcomer gets no other callback in
  // this frame, not even LateUpdate. Start and the first Update follow in the next one.
  EXPECT_EQ(journal, (Journal{"late.Awake", "late.OnEnable"}));
  app.StepFrames(1);
  EXPECT_EQ(journal, (Journal{"late.Awake", "late.OnEnable", "late.Start", "late.Update", "late.LateUpdate"}));
}

TEST(GameObject, RefIsNullOnceTheObjectIsGoneAndSurvivesSlotReuse) {
  App app;
  GameObject& first = app.scene().CreateObject("first");
  Ref<GameObject> handle = &first;
  DestroyImmediate(&first);
  EXPECT_FALSE(handle.IsValid());
  GameObject& second = app.scene().CreateObject("second");  // likely reuses the freed slot
  // Even if the second object occupies the memory of the first, the old handle must not resolve to
  // it. A raw pointer could not tell the two apart.
  EXPECT_EQ(handle.Get(), nullptr);
  EXPECT_TRUE(Ref<GameObject>(&second).IsValid());
}

TEST(GameObject, InstantiateCopiesTheTreeAndRunsLifecycleOnTheCopyOnly) {
  struct Tint : ComponentOf<Tint> {
    int value = 0;
  };
  Journal journal;  // outlives the App, whose tear-down still writes into it
  App app;
  // The template is owned by the test and never joins the scene, so it stays silent and can serve
  // as the source of the copy.
  auto templateRoot = std::make_unique<GameObject>("Item");
  templateRoot->AddComponent<LifecycleRecorder>(&journal, "template");
  templateRoot->AddComponent<Tint>().value = 7;
  GameObject& pivot = templateRoot->AddChild("pivot");
  pivot.AddChild("item").transform().SetLocalPosition({0.5f, 0.25f});
  pivot.SetActive(false);
  EXPECT_TRUE(journal.empty()) << "templates outside the scene run no lifecycle";

  GameObject& copy = Instantiate(*templateRoot);
  // The copy's recorder takes over the label and the journal, so its entries read "template". A
  // single pair of entries shows that only the copy was woken.
  EXPECT_EQ(journal, (Journal{"template.Awake", "template.OnEnable"}));
  EXPECT_EQ(copy.name(), "Item");
  ASSERT_NE(copy.GetComponent<Tint>(), nullptr);
  EXPECT_EQ(copy.GetComponent<Tint>()->value, 7);
  // The copy has a component of its own, so later changes to it leave the template alone.
  EXPECT_NE(copy.GetComponent<Tint>(), templateRoot->GetComponent<Tint>());
  GameObject* item = copy.Find("pivot/item");
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->transform().localPosition(), (Vec3{0.5f, 0.25f}));
  EXPECT_FALSE(copy.Find("pivot")->activeSelf());
  EXPECT_FALSE(item->activeInHierarchy()) << "under the inactive pivot of the copy";

  GameObject& elsewhere = app.scene().CreateObject("elsewhere");
  item->SetParent(&elsewhere);
  // The item's own flag was never switched off; it was inactive only because of the pivot, so
  // moving it under an active parent activates it.
  EXPECT_TRUE(item->activeInHierarchy());
  elsewhere.SetActive(false);
  EXPECT_FALSE(item->activeInHierarchy());
}

// The frame loop stops visiting components without Update and LateUpdate; one that has only one of
// them keeps getting it, and so does a component enabled again later.
TEST(GameObject, ComponentsWithOnlyOneFrameCallbackKeepGettingIt) {
  struct OnlyUpdate : ComponentOf<OnlyUpdate> {
    int calls = 0;
    void Update() override { ++calls; }
  };
  struct OnlyLate : ComponentOf<OnlyLate> {
    int calls = 0;
    void LateUpdate() override { ++calls; }
  };
  // Has neither callback, so the loop can drop it while its two neighbours on the same object must
  // stay.
  struct Idle : ComponentOf<Idle> {};
  App app;
  GameObject& object = app.scene().CreateObject("object");
  object.AddComponent<Idle>();
  auto& update = object.AddComponent<OnlyUpdate>();
  auto& late = object.AddComponent<OnlyLate>();
  app.StepFrames(3);
  object.SetActive(false);
  app.StepFrames(2);
  object.SetActive(true);
  app.StepFrames(2);
  // Three frames before hiding and two after showing again make 5; the two hidden frames add
  // nothing.
  EXPECT_EQ(update.calls, 5);
  EXPECT_EQ(late.calls, 5);
}

// Only live components are visited each frame, so a component shown again must find its creation
// place: a later one shown during an earlier one's Update is called in that frame, an earlier one in
// the next.
TEST(GameObject, AComponentShownAgainKeepsItsPlaceInTheFrame) {
  struct Shower : ComponentOf<Shower> {
    Journal* journal = nullptr;
    GameObject* target = nullptr;
    void Update() override {
      journal->push_back("show");
      if (target != nullptr) target->SetActive(true);
      // The target is shown only once, while "show" is written in every frame and marks this
      // component's place in the order.
      target = nullptr;
    }
  };
  struct Case {
    const char* order;
    bool showerFirst;
    Journal expected;  // the frame of the showing and the next
  };
  // In the first case b comes after the shower, so its Update still runs in the same frame. In the
  // second its place has already passed, so it misses that Update but gets LateUpdate, which is a
  // separate pass after all the updates.
  const Case cases[] = {
      {"shown by an earlier component", true,
       {"show", "b.OnEnable", "a.Update", "b.Update", "c.Update", "a.LateUpdate", "b.LateUpdate", "c.LateUpdate",
        "show", "a.Update", "b.Update", "c.Update", "a.LateUpdate", "b.LateUpdate", "c.LateUpdate"}},
      {"shown by a later component", false,
       {"a.Update", "c.Update", "show", "b.OnEnable", "a.LateUpdate", "b.LateUpdate", "c.LateUpdate",
        "a.Update", "b.Update", "c.Update", "show", "a.LateUpdate", "b.LateUpdate", "c.LateUpdate"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.order);
    Journal journal;  // outlives the App, whose tear-down still writes into it
    App app;
    Shower* showing = nullptr;
    const auto addShower = [&] {
      showing = &app.scene().CreateObject("shower").AddComponent<Shower>();
      showing->journal = &journal;
    };
    // Creation order sets the order in the frame, so creating the shower before or after the
    // others is what tells the two cases apart.
    if (c.showerFirst) addShower();
    app.scene().CreateObject("first").AddComponent<LifecycleRecorder>(&journal, "a");
    GameObject& hidden = app.scene().CreateObject("hidden");
    hidden.AddComponent<LifecycleRecorder>(&journal, "b");
    app.scene().CreateObject("last").AddComponent<LifecycleRecorder>(&journal, "c");
    if (!c.showerFirst) addShower();
    // This frame uses up the Start calls, so they do not appear in the expected journals. The next
    // one runs with b hidden, so the loop has to bring it back in when it is shown.
    app.StepFrames(1);
    hidden.SetActive(false);
    app.StepFrames(1);
    journal.clear();

    showing->target = &hidden;
    app.StepFrames(2);
    EXPECT_EQ(journal, c.expected);
  }
}

// A component that hides its object as soon as it is enabled: the components after it, and the
// children, are not enabled on the object that is inactive again.
TEST(GameObject, AnOnEnableThatDeactivatesItsObjectStopsTheRestBeingEnabled) {
  struct HideAtOnce : ComponentOf<HideAtOnce> {
    void OnEnable() override { gameObject().SetActive(false); }
  };
  Journal journal;  // outlives the App, whose tear-down still writes into it
  App app;
  // The tree is built outside the scene so that nothing wakes until AdoptRoot takes it in whole.
  // On a live object HideAtOnce would already have run before the other components were added.
  auto tree = std::make_unique<GameObject>("popup");
  tree->AddComponent<HideAtOnce>();
  tree->AddComponent<LifecycleRecorder>(&journal, "after");
  tree->AddChild("child").AddComponent<LifecycleRecorder>(&journal, "child");

  GameObject& popup = app.scene().AdoptRoot(std::move(tree));
  EXPECT_FALSE(popup.activeInHierarchy());
  // Awake still reaches the later component and the child; only OnEnable, and with it everything
  // that follows, is held back.
  EXPECT_EQ(journal, (Journal{"after.Awake", "child.Awake"}));
  app.Step(1.0f / 60);
  EXPECT_EQ(journal, (Journal{"after.Awake", "child.Awake"})) << "nothing runs on the hidden popup";
}

TEST(GameObject, WorldTransformFollowsParentAndKeepsWorldPositionOnReparent) {
  App app;
  GameObject& board = app.scene().CreateObject("board");
  board.transform().SetLocalPosition({1, 2});
  board.transform().SetLocalScale({2, 2, 1});
  GameObject& piece = board.AddChild("piece");
  piece.transform().SetLocalPosition({0.5f, 0});
  // The board's scale doubles the local offset of 0.5 to 1, so x is 1 + 1 = 2 and y stays at the
  // board's 2.
  EXPECT_FLOAT_EQ(piece.transform().position().x, 2.0f);
  EXPECT_FLOAT_EQ(piece.transform().position().y, 2.0f);

  board.transform().SetLocalRotation(90);
  // Turning the board by 90 degrees swings the scaled offset from (1, 0) to (0, 1), which puts the
  // piece at (1, 3).
  EXPECT_NEAR(piece.transform().position().x, 1.0f, 1e-5);
  EXPECT_NEAR(piece.transform().position().y, 3.0f, 1e-5);

  GameObject& other = app.scene().CreateObject("other");
  // Reparenting keeps the world position of (1, 3), so the local position has to be worked out
  // anew for the new parent.
  piece.SetParent(&other);
  EXPECT_NEAR(piece.transform().position().x, 1.0f, 1e-5);
  EXPECT_NEAR(piece.transform().position().y, 3.0f, 1e-5);
  EXPECT_EQ(board.childCount(), 0u);
  EXPECT_EQ(piece.parent(), &other);
}

TEST(GameObject, DestroyInsideUpdateOfAnotherKeepsTheFrameSafe) {
  struct Destroyer : ComponentOf<Destroyer> {
    Ref<GameObject> victim;
    // Runs while the frame loop is still visiting components, so the victim may only be marked
    // here and removed later.
    void Update() override { Destroy(victim.Get()); }
  };
  Journal journal;  // outlives the App, whose tear-down still writes into it
  App app;
  GameObject& killer = app.scene().CreateObject("killer");
  GameObject& victim = app.scene().CreateObject("victim");
  victim.AddComponent<LifecycleRecorder>(&journal, "v");
  killer.AddComponent<Destroyer>().victim = &victim;
  journal.clear();
  app.StepFrames(1);
  // The victim comes after the killer and is already marked, yet it still gets its Start, Update
  // and LateUpdate before being torn down at the end of the same frame.
  EXPECT_EQ(journal, (Journal{"v.Start", "v.Update", "v.LateUpdate", "v.OnDisable", "v.OnDestroy"}));
  EXPECT_EQ(app.scene().roots().size(), 1u);
}

TEST(GameObject, SetParentRefusesCycles) {
  App app;
  GameObject& root = app.scene().CreateObject("root");
  GameObject& child = root.AddChild("child");
  // With the root under its own child, a walk up through the parents would never end, so the call
  // throws.
  EXPECT_THROW(root.SetParent(&child), std::logic_error);
}

}  // namespace
}  // namespace rt
