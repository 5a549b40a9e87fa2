/*
 * Runs the tween system inside a real App and checks values, callbacks, handles and pool use after
 * exact amounts of time. A test starts a tween through Tweens, configures it through the returned
 * handle, then moves time on with StepFrames or Advance. The frame counts rest on 60 frames a
 * second: 30 frames are 0.5 s. A handle stops being valid once its tween is killed, or finishes
 * with auto-kill on, and LiveCount tells whether the pool got everything back. Tweens belong to
 * the current App, so one must exist before any is made.
 */
#include "runtime/tween/tweens.h"

#include "allocation_counter.h"
#include "runtime/core/app.h"
#include "runtime/core/game_object.h"
#include "runtime/core/scene.h"
#include "runtime/log/debug.h"
#include "runtime/render/sprite_renderer.h"
#include "runtime/ui/canvas_group.h"
#include "runtime/ui/image.h"
#include "runtime/ui/rect_transform.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace rt {
namespace {

// Allows for float rounding. It is tight for the largest value tested: neighbouring floats near
// 720 lie about 0.00006 apart.
constexpr float kTolerance = 1e-4f;

// A piece on a board that sits off the origin, turned and scaled, so world and local values differ;
// a star pinned to the top-left corner of a UI frame, so anchored and local positions differ.
class TweensTest : public ::testing::Test {
 public:
  TweensTest() {
    board.transform().SetLocalPosition({10, 0, 0});
    board.transform().SetLocalRotation(30);
    board.transform().SetLocalScale({2, 2, 1});
    RectTransform::Require(frame).SetSizeDelta({200, 200});
    star.SetAnchors({0, 1}, {0, 1});
  }

  // Members are initialised in this order and each reference below is made from an earlier member,
  // so app must come first; it is also destroyed last.
  App app;
  GameObject& board = app.scene().CreateObject("board");
  GameObject& piece = board.AddChild("piece");
  Transform& transform = piece.transform();
  GameObject& frame = app.scene().CreateObject("frame");
  RectTransform& star = RectTransform::Require(frame.AddChild("star"));
  float value = 0;
};

// Every case runs 0.5 s with linear easing, so frame 15 must show the midpoint and frame 30 the
// end. World cases start from the board's pose: x goes from 10 to 14 through 12, and rotation from
// 30 to 90 through 60.
TEST_F(TweensTest, EachVerbReachesItsEndAtItsDuration) {
  struct Case {
    const char* name;
    std::function<Tween(TweensTest&)> start;
    std::function<float(TweensTest&)> read;
    float atStart, halfway, atEnd;
  };
  auto& renderer = piece.AddComponent<SpriteRenderer>();
  auto& image = star.gameObject().AddComponent<Image>();
  auto& group = frame.AddComponent<CanvasGroup>();
  const Case cases[] = {
      {"world move", [](TweensTest& f) { return Tweens::Move(f.transform, {14, 0, 0}, 0.5f); },
       [](TweensTest& f) { return f.transform.position().x; }, 10, 12, 14},
      {"local move", [](TweensTest& f) { return Tweens::LocalMove(f.transform, {1, 0, 0}, 0.5f); },
       [](TweensTest& f) { return f.transform.localPosition().x; }, 0, 0.5f, 1},
      {"scale", [](TweensTest& f) { return Tweens::Scale(f.transform, Vec3{3, 3, 1}, 0.5f); },
       [](TweensTest& f) { return f.transform.localScale().x; }, 1, 2, 3},
      {"uniform scale sets z too", [](TweensTest& f) { return Tweens::Scale(f.transform, 0, 0.5f); },
       [](TweensTest& f) { return f.transform.localScale().z; }, 1, 0.5f, 0},
      {"world rotation", [](TweensTest& f) { return Tweens::Rotate(f.transform, 90, 0.5f); },
       [](TweensTest& f) { return f.transform.rotation(); }, 30, 60, 90},
      {"local rotation turns the short way",
       [](TweensTest& f) {
         // Set inside start because the loop resets the rotation just before calling it. From 170
         // to -170 the short way is 20 degrees forward, so the angle passes 180 and ends at 190,
         // not wrapped back to -170.
         f.transform.SetLocalRotation(170);
         return Tweens::LocalRotate(f.transform, -170, 0.5f);
       },
       [](TweensTest& f) { return f.transform.localRotation(); }, 170, 180, 190},
      {"rotate by two full turns", [](TweensTest& f) { return Tweens::RotateBy(f.transform, 720, 0.5f); },
       [](TweensTest& f) { return f.transform.localRotation(); }, 0, 360, 720},
      {"relative move",
       [](TweensTest& f) { return Tweens::LocalMove(f.transform, {0, 2, 0}, 0.5f).SetRelative(); },
       [](TweensTest& f) { return f.transform.localPosition().y; }, 0, 1, 2},
      {"sprite fade", [&renderer](TweensTest&) { return Tweens::Fade(renderer, 0, 0.5f); },
       [&renderer](TweensTest&) { return renderer.color.a; }, 1, 0.5f, 0},
      {"anchored move", [](TweensTest& f) { return Tweens::AnchoredMove(f.star, {-150, 50}, 0.5f); },
       [](TweensTest& f) { return f.star.anchoredPosition().x; }, 0, -75, -150},
      {"image fade", [&image](TweensTest&) { return Tweens::Fade(image, 0, 0.5f); },
       [&image](TweensTest&) { return image.color.a; }, 1, 0.5f, 0},
      {"canvas group fade", [&group](TweensTest&) { return Tweens::Fade(group, 0.3f, 0.5f); },
       [&group](TweensTest&) { return group.alpha; }, 1, 0.65f, 0.3f},
      {"value from to",
       [](TweensTest& f) { return Tweens::Value(2, 4, 0.5f, [&f](float v) { f.value = v; }); },
       [](TweensTest& f) { return f.value; }, 0, 3, 4},
      {"getter and setter",
       [](TweensTest& f) {
         // The getter supplies the start value, so this must be set before the tween begins:
         // halfway from 1 to 5 is 3.
         f.value = 1;
         return Tweens::To([&f] { return f.value; }, [&f](float v) { f.value = v; }, 5, 0.5f);
       },
       [](TweensTest& f) { return f.value; }, 1, 3, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share their targets, and each start value is read from the target, so whatever the
    // previous case left behind is reset first.
    transform.SetLocalPosition({});
    transform.SetLocalRotation(0);
    transform.SetLocalScale({1, 1, 1});
    renderer.color = Color::White();
    star.SetAnchoredPosition({});
    image.color = Color::White();
    group.alpha = 1;
    value = 0;
    int completions = 0;
    Tween tween = c.start(*this).SetEase(Ease::Linear).OnComplete([&] { ++completions; });
    // Creating a tween writes nothing yet: "value from to" still reads 0 here, although it will
    // run from 2 to 4.
    EXPECT_NEAR(c.read(*this), c.atStart, kTolerance);
    app.StepFrames(15);
    EXPECT_NEAR(c.read(*this), c.halfway, kTolerance);
    // Frame 29 of 30: completion must not come a frame early.
    app.StepFrames(14);
    EXPECT_EQ(completions, 0);
    app.StepFrames(1);
    EXPECT_NEAR(c.read(*this), c.atEnd, kTolerance);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tween.IsValid());
  }
  EXPECT_EQ(Tweens::LiveCount(), 0);
}

TEST_F(TweensTest, EasesOutByDefault) {
  Tweens::LocalMove(transform, {1, 0, 0}, 0.5f);
  app.StepFrames(15);
  // Halfway through, OutQuad is already at 1 - 0.5 * 0.5 = 0.75, which a linear tween would miss
  // clearly.
  EXPECT_NEAR(transform.localPosition().x, EvaluateEase(Ease::OutQuad, 0.5f), kTolerance);
}

TEST_F(TweensTest, StartValueIsReadWhenTheDelayEnds) {
  Tweens::LocalMove(transform, {1, 0, 0}, 0.5f).SetDelay(0.5f).SetEase(Ease::Linear);
  // 15 frames are 0.25 s, half of the delay, so the object has not moved and can still be placed
  // elsewhere.
  app.StepFrames(15);
  EXPECT_EQ(transform.localPosition().x, 0);
  transform.SetLocalPosition({-1, 0, 0});
  // The first 15 frames finish the delay and the next 15 run half the move. From -1 to 1 that
  // gives 0; a start value read at creation would have given 0.5.
  app.StepFrames(15 + 15);
  EXPECT_NEAR(transform.localPosition().x, 0, kTolerance);
}

// Deferred (end of frame) and immediate destruction, of transforms, renderers and linked objects,
// alone and inside a sequence.
TEST(TweenTargets, TweenOfADestroyedObjectDiesQuietly) {
  for (const bool deferred : {true, false}) {
    SCOPED_TRACE(deferred ? "deferred" : "immediate");
    App app;
    GameObject& mover = app.scene().CreateObject("mover");
    GameObject& faded = app.scene().CreateObject("faded");
    GameObject& scaled = app.scene().CreateObject("scaled");
    GameObject& owner = app.scene().CreateObject("owner");
    GameObject& waiter = app.scene().CreateObject("waiter");  // a paused tween
    GameObject& keeper = app.scene().CreateObject("keeper");  // a finished tween kept for a restart
    auto& renderer = faded.AddComponent<SpriteRenderer>();
    bool gone = false;
    int lateCalls = 0;
    // Counts only calls made after the objects are gone; callbacks during the half second before,
    // or during destruction itself, are allowed.
    auto note = [&] { lateCalls += gone ? 1 : 0; };

    Tween move =
        Tweens::LocalMove(mover.transform(), {1, 0, 0}, 1).OnUpdate(note).OnComplete(note).OnKill(note);
    Tween fade = Tweens::Fade(renderer, 0, 1).OnUpdate(note).OnComplete(note).OnKill(note);
    // A Value tween has no target object of its own, so SetLink is what ties its life to owner.
    Tween linked = Tweens::Value(0, 1, 1, [&](float) { note(); }).SetLink(owner).OnKill(note);
    Sequence sequence = Tweens::NewSequence();
    // The scale tween belongs to the sequence from here on. Losing its target must end the whole
    // sequence, including the callback queued after it.
    sequence.Append(Tweens::Scale(scaled.transform(), 2, 1).OnUpdate(note)).AppendCallback(note);
    sequence.OnUpdate(note).OnComplete(note).OnKill(note);
    Tween paused = Tweens::LocalMove(waiter.transform(), {1, 0, 0}, 1).OnKill(note);
    paused.Pause();
    Tween kept = Tweens::LocalMove(keeper.transform(), {1, 0, 0}, 0.25f).SetAutoKill(false).OnKill(note);
    // Leaves the one-second tweens half done, while the 0.25 s tween has finished and is held only
    // because auto-kill is off.
    app.Advance(0.5f);

    if (deferred) {
      Destroy(&mover);
      Destroy(&faded);
      Destroy(&scaled);
      Destroy(&owner);
      Destroy(&waiter);
      Destroy(&keeper);
      app.StepFrames(1);  // they are still there during this frame
    } else {
      DestroyImmediate(&mover);
      // Only the component is destroyed here, not its object, so a tween must also notice the loss
      // of the renderer alone.
      DestroyImmediate(&renderer);
      DestroyImmediate(&scaled);
      DestroyImmediate(&owner);
      DestroyImmediate(&waiter);
      DestroyImmediate(&keeper);
    }
    gone = true;
    // Long enough for the one-second tweens to have finished had they survived, so a leftover
    // callback would show up in lateCalls.
    app.Advance(1);

    EXPECT_EQ(lateCalls, 0);
    EXPECT_FALSE(move.IsValid());
    EXPECT_FALSE(fade.IsValid());
    EXPECT_FALSE(linked.IsValid());
    EXPECT_FALSE(sequence.IsValid());
    EXPECT_FALSE(paused.IsValid()) << "a tween that waits still goes with its object";
    EXPECT_FALSE(kept.IsValid());
    EXPECT_EQ(Tweens::LiveCount(), 0);
  }
}

// The tween service is kept at hand between lookups; a handle from an App that has gone must still
// control nothing in the App after it, even one made where the last one was.
TEST(TweenTargets, HandleOfAnEndedAppControlsNothingInTheNext) {
  Tween old;
  {
    App first;
    old = Tweens::LocalMove(first.scene().CreateObject("mover").transform(), {1, 0, 0}, 1);
    ASSERT_TRUE(old.IsValid());
  }
  App second;
  GameObject& mover = second.scene().CreateObject("mover");
  // Like the old tween, this is the first one made in its App, so a handle that compared nothing
  // but its place in the pool would mistake one for the other.
  Tween fresh = Tweens::LocalMove(mover.transform(), {1, 0, 0}, 1);
  EXPECT_FALSE(old.IsValid());
  old.Pause();
  second.StepFrames(30);
  EXPECT_TRUE(fresh.IsPlaying());
  EXPECT_GT(mover.transform().localPosition().x, 0.1f);
}

TEST_F(TweensTest, LoopsRestartOrPlayBackwards) {
  struct Case {
    LoopType type;
    int loops;
    float after06, after10;
    bool completes;
  };
  const Case cases[] = {
      {LoopType::Restart, 2, 0.2f, 1, true},
      {LoopType::Yoyo, 2, 0.8f, 0, true},
      {LoopType::Restart, -1, 0.2f, 0, false},
      {LoopType::Yoyo, -1, 0.8f, 0, false},
  };
  // 36 frames are 0.6 s, which is 0.1 s into the second loop of 0.5 s: Restart reads 0.2 and Yoyo,
  // on its way back, 0.8. At 1.0 s two finite loops end at 1 or 0, while an endless Restart has
  // wrapped to 0.
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "loops " << c.loops << " yoyo " << (c.type == LoopType::Yoyo));
    int completions = 0;
    Tween tween = Tweens::Value(0, 1, 0.5f, [this](float v) { value = v; })
                      .SetEase(Ease::Linear)
                      .SetLoops(c.loops, c.type)
                      .OnComplete([&] { ++completions; });
    app.StepFrames(36);
    EXPECT_NEAR(value, c.after06, kTolerance);
    app.StepFrames(24);
    EXPECT_NEAR(value, c.after10, kTolerance);
    app.Advance(10);
    EXPECT_EQ(completions, c.completes ? 1 : 0);
    EXPECT_EQ(tween.IsValid(), !c.completes);
    // The endless loops are still running, and their callback refers to this iteration's
    // completions, so they must end before it goes out of scope. For a finished tween the call
    // does nothing.
    tween.Kill();
  }
}

TEST_F(TweensTest, FinishedTweenWithoutAutoKillStaysAndRestarts) {
  // The continue screen's timer: a bar filling in 10 s, restarted every time the screen shows.
  int completions = 0;
  Tween timer = Tweens::To([this] { return value; }, [this](float v) { value = v; }, 1, 10)
                    .SetEase(Ease::Linear)
                    .SetAutoKill(false)
                    .OnComplete([&] { ++completions; });
  app.Advance(10);
  EXPECT_NEAR(value, 1, kTolerance);
  EXPECT_TRUE(timer.IsValid());
  EXPECT_TRUE(timer.IsComplete());
  EXPECT_FALSE(timer.IsPlaying());
  app.Advance(1);
  EXPECT_EQ(completions, 1);

  // Moves the value away from both ends, so that reading 0 after Restart proves the start value
  // was written at once, before any frame ran.
  value = 0.7f;
  timer.Restart();
  EXPECT_EQ(value, 0);  // back to the start value it read the first time
  app.Advance(5);
  EXPECT_NEAR(value, 0.5f, kTolerance);
  timer.Pause();
  // Five seconds pass while paused and must not count: after Play the remaining five still bring
  // the bar to 1.
  app.Advance(5);
  EXPECT_NEAR(value, 0.5f, kTolerance);
  timer.Play();
  app.Advance(5);
  EXPECT_NEAR(value, 1, kTolerance);
  EXPECT_EQ(completions, 2);
  EXPECT_TRUE(timer.IsValid());
}

TEST_F(TweensTest, DelayIsWaitedAgainOnEveryRestart) {
  // The hint pulse: made paused, looping forever after a 2 s delay, restarted when a hint shows.
  const PunchDef pulse{.punch = {0.08f, 0.08f, 0.08f}, .duration = 4, .vibrato = 2, .elasticity = 0.01f};
  Tween hint = Tweens::PunchScale(transform, pulse).SetAutoKill(false).SetLoops(-1).SetDelay(2);
  hint.SetEase(Ease::Linear);
  hint.Pause();
  // Longer than the two-second delay, so the unchanged scale shows that pausing stops the delay as
  // well as the motion.
  app.Advance(3);
  EXPECT_EQ(transform.localScale().x, 1);

  // The second round starts from a tween that has already been through its delay. 1.9 s after
  // Restart nothing may move, and at 2.1 s the pulse is 0.1 s in.
  for (int show = 0; show < 2; ++show) {
    hint.Restart();
    app.Advance(1.9f);
    EXPECT_EQ(transform.localScale().x, 1);
    app.Advance(0.2f);
    EXPECT_GT(transform.localScale().x, 1);
    // Stopping the hint: back to the resting scale, paused.
    transform.SetLocalScale({1, 1, 1});
    hint.Pause();
    app.Advance(1);
    EXPECT_EQ(transform.localScale().x, 1);
  }
}

TEST_F(TweensTest, RealTimeTweensRunWhileTimeStandsStill) {
  GameObject& other = app.scene().CreateObject("other");
  // With the time scale at 0, frames still advance but scaled time does not; only the tween with
  // SetUpdate(true) follows real time.
  Time::SetTimeScale(0);
  Tweens::LocalMove(transform, {1, 0, 0}, 1).SetEase(Ease::Linear);
  Tween real = Tweens::LocalMove(other.transform(), {1, 0, 0}, 1).SetEase(Ease::Linear).SetUpdate(true);
  app.Advance(0.5f);
  EXPECT_EQ(transform.localPosition().x, 0);
  EXPECT_NEAR(other.transform().localPosition().x, 0.5f, kTolerance);

  real.Pause();
  EXPECT_FALSE(real.IsPlaying());
  app.Advance(0.25f);
  EXPECT_NEAR(other.transform().localPosition().x, 0.5f, kTolerance);
  real.Play();
  app.Advance(0.5f);
  EXPECT_NEAR(other.transform().localPosition().x, 1, kTolerance);

  Time::SetTimeScale(1);
  // Half of the one-second move, although 1.25 s of real time passed before: the frozen time was
  // not saved up for later.
  app.Advance(0.5f);
  EXPECT_NEAR(transform.localPosition().x, 0.5f, kTolerance);
}

TEST_F(TweensTest, KillMayCompleteFirst) {
  for (const bool complete : {true, false}) {
    transform.SetLocalPosition({});
    std::vector<std::string> events;
    Tween tween = Tweens::LocalMove(transform, {1, 0, 0}, 1)
                      .SetEase(Ease::Linear)
                      .OnComplete([&] { events.push_back("complete"); })
                      .OnKill([&] { events.push_back("kill"); });
    app.Advance(0.5f);
    // Killing with completion jumps to the end value and calls OnComplete before OnKill. Without
    // it the object stays halfway and only OnKill is called.
    tween.Kill(complete);
    EXPECT_FALSE(tween.IsValid());
    EXPECT_NEAR(transform.localPosition().x, complete ? 1 : 0.5f, kTolerance);
    const std::vector<std::string> expected =
        complete ? std::vector<std::string>{"complete", "kill"} : std::vector<std::string>{"kill"};
    EXPECT_EQ(events, expected);
  }
}

TEST_F(TweensTest, CompletingAForeverLoopEndsItsCurrentLoop) {
  int completions = 0;
  Tween tween = Tweens::Value(0, 1, 0.5f, [this](float v) { value = v; })
                    .SetEase(Ease::Linear)
                    .SetLoops(-1, LoopType::Yoyo)
                    .OnComplete([&] { ++completions; });
  app.StepFrames(36);  // 0.6 s: on the way back
  // The loop under way plays backwards, from 1 to 0, so completing it lands on 0. A Yoyo loop
  // going forward would end at 1.
  tween.Complete();
  EXPECT_NEAR(value, 0, kTolerance);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(tween.IsValid());
}

TEST_F(TweensTest, KillOfAnObjectEndsItsTweensOnly) {
  GameObject& other = app.scene().CreateObject("other");
  Tweens::LocalMove(transform, {1, 0, 0}, 1);
  Tweens::Scale(transform, 2, 1);
  Tweens::Value(0, 1, 1, [](float) {}).SetLink(piece);
  Tween untouched = Tweens::LocalMove(other.transform(), {1, 0, 0}, 1);
  // The count of three includes the Value tween linked to the game object, not just the two aimed
  // at its transform, so killing by piece afterwards finds nothing.
  EXPECT_EQ(Tweens::Kill(transform), 3);
  EXPECT_EQ(Tweens::Kill(piece), 0);
  EXPECT_TRUE(untouched.IsValid());
  app.Advance(1);
  EXPECT_EQ(transform.localPosition().x, 0);
  EXPECT_NEAR(other.transform().localPosition().x, 1, kTolerance);
}

TEST_F(TweensTest, StaleHandleDoesNotTouchTheTweenThatReusedItsSlot) {
  Tween first = Tweens::LocalMove(transform, {5, 0, 0}, 1);
  first.Kill();
  // The pool hands the freed slot out first.
  Tween second = Tweens::LocalMove(transform, {1, 0, 0}, 0.5f).SetEase(Ease::Linear);
  EXPECT_FALSE(first.IsValid());
  // Setters on a stale handle can still be chained but have no effect. The 0.5 read below depends
  // on second keeping its linear ease and single loop.
  first.SetEase(Ease::OutBack).SetLoops(3).OnComplete([] { FAIL() << "stale handle reached a tween"; });
  first.Pause();
  first.Complete();
  first.Kill();
  app.StepFrames(15);
  EXPECT_NEAR(transform.localPosition().x, 0.5f, kTolerance);
  EXPECT_TRUE(second.IsValid());

  Tween fromAnotherApp;
  {
    // A second App alive beside the fixture's. Once it ends, its handle must be invalid and must
    // not reach second, which lives in the other App.
    App other;
    GameObject& thing = other.scene().CreateObject("thing");
    fromAnotherApp = Tweens::LocalMove(thing.transform(), {1, 0, 0}, 1);
    EXPECT_TRUE(fromAnotherApp.IsValid());
  }
  EXPECT_FALSE(fromAnotherApp.IsValid());
  fromAnotherApp.Kill();
  EXPECT_TRUE(second.IsValid());
}

TEST_F(TweensTest, CallbacksMayKillRestartReplaceAndCreateTweens) {
  Tween made;
  Tween selfKilling;
  // The handle is declared first and captured by reference, so the callback sees the assigned
  // tween when a later frame calls it. It then kills the very tween being stepped and adds a new
  // one during the same pass.
  selfKilling = Tweens::LocalMove(transform, {1, 0, 0}, 1).OnUpdate([&] {
    selfKilling.Kill();
    made = Tweens::Scale(transform, 2, 0.1f);
  });
  int loops = 0;
  Tween looper;
  looper = Tweens::Value(0, 1, 0.1f, [](float) {}).OnComplete([&] {
    // Restarting from OnComplete keeps the tween from being removed. The first two completions
    // restart it and the third lets auto-kill take it, 0.3 s in all.
    if (++loops < 3) looper.Restart();
  });
  int first = 0;
  int second = 0;
  Tween replacing;
  replacing = Tweens::Value(0, 1, 1, [](float) {}).OnUpdate([&] {
    ++first;
    // Replaces the callback while it is running. From then on only the new one is called, so first
    // stays at 1.
    replacing.OnUpdate([&] { ++second; });
  });
  app.Advance(1);
  EXPECT_FALSE(selfKilling.IsValid());
  EXPECT_NEAR(transform.localScale().x, 2, kTolerance);
  EXPECT_FALSE(made.IsValid());
  EXPECT_EQ(loops, 3);
  EXPECT_FALSE(looper.IsValid());
  EXPECT_EQ(first, 1);
  EXPECT_GT(second, 0);

  Tween survivor = Tweens::Value(0, 1, 1, [](float) {});
  // Kills everything in the middle of a step, including the tween whose callback is running and
  // one made before it.
  Tweens::Value(0, 1, 1, [](float) {}).OnUpdate([] { Tweens::KillAll(); });
  app.StepFrames(1);
  EXPECT_FALSE(survivor.IsValid());
  EXPECT_EQ(Tweens::LiveCount(), 0);
}

TEST_F(TweensTest, FullPoolStepsWithoutAllocating) {
  LogCapture log;
  std::vector<GameObject*> objects;
  for (int i = 0; i < 10; ++i) objects.push_back(&app.scene().CreateObject("object"));
  for (int i = 0; i < 800; ++i) Tweens::LocalMove(objects[i % 10]->transform(), {1, 0, 0}, 1);
  for (int i = 0; i < 200; ++i) {
    Sequence sequence = Tweens::NewSequence();
    sequence.Append(Tweens::Scale(objects[i % 10]->transform(), 2, 0.5f)).AppendInterval(0.5f);
  }
  // 800 moves, 200 sequences and the 200 scale tweens inside them; an interval does not count as a
  // tween.
  EXPECT_EQ(Tweens::LiveCount(), 1200);
  // Lets each tween do its first-step work before counting, so that the measurement covers steady
  // running only.
  app.StepFrames(1);

  const long before = test::AllocationCount();
  // With the frame above this passes 0.5 s, so the sequences go from their scale to their interval
  // within the measured frames, and that must not allocate either.
  app.StepFrames(30);
  EXPECT_EQ(test::AllocationCount() - before, 0);
  EXPECT_EQ(log.Count(LogLevel::Warning), 0u);  // the pool did not have to grow
  app.Advance(1);
  EXPECT_EQ(Tweens::LiveCount(), 0);
}

TEST(TweenPool, FullPoolGrowsWithAWarningUnlessGivenRoom) {
  for (const bool roomMade : {false, true}) {
    App app;
    Transform& transform = app.scene().CreateObject("piece").transform();
    LogCapture log;
    // Room must be made before the tweens are. 1400 covers the 1300 below, which exceed the
    // default and otherwise cause one warning in total, not one per extra tween.
    if (roomMade) Tweens::SetCapacity(1400, 200);
    for (int i = 0; i < 1300; ++i) Tweens::LocalMove(transform, {1, 0, 0}, 0.1f);
    EXPECT_EQ(Tweens::LiveCount(), 1300);
    EXPECT_EQ(log.Count(LogLevel::Warning), roomMade ? 0u : 1u);
    app.Advance(0.2f);
    EXPECT_EQ(Tweens::LiveCount(), 0);
  }
}

}  // namespace
}  // namespace rt
