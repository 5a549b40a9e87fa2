/*
 * Plays sequences of tweens in frames of 0.1 s and checks the values they leave and the frames in
 * which callbacks run. Append adds at the end of the timeline, Join beside the last entry and
 * Insert at a given time; App steps then play the whole until it completes and, unless auto-kill
 * is off, it is released. A sequence has to be built before its first step and controls its
 * entries from then on. The tests act on the fixture's one transform and collect callback events
 * in its list.
 */
#include "runtime/core/app.h"
#include "runtime/core/game_object.h"
#include "runtime/log/debug.h"
#include "runtime/tween/tweens.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace rt {
namespace {

constexpr float kTolerance = 1e-4f;

// Frames of 0.1 s: three of them fall just short of 0.3 in floating point, which the timeline must
// still count as reaching 0.3.
class SequenceTest : public ::testing::Test {
 protected:
  // Members are initialized in the order of declaration, so app has to come before the object made
  // in its scene, and the object before its transform.
  App app{AppConfig{.fixedStep = 0.1f}};
  GameObject& word = app.scene().CreateObject("word");
  Transform& transform = word.transform();
  std::vector<std::string> events;

  // The label is captured by value because the callback runs long after this call has returned.
  auto Note(std::string what) {
    return [this, what] { events.push_back(what + "@" + std::to_string(Time::frameCount())); };
  }
};

TEST_F(SequenceTest, EntriesAndCallbacksHappenAtTheirTimes) {
  Sequence sequence = Tweens::NewSequence();
  // The move fills 0 to 0.3 s, "moved" follows at 0.3, and the interval puts "held" at 0.5. The
  // inserted scale runs from 0.1 to 0.3 s and lies within that span, so the sequence stays 0.5 s
  // long.
  sequence.Append(Tweens::LocalMove(transform, {3, 0, 0}, 0.3f).SetEase(Ease::Linear))
      .AppendCallback(Note("moved"))
      .AppendInterval(0.2f)
      .AppendCallback(Note("held"))
      .Insert(0.1f, Tweens::Scale(transform, 3, 0.2f).SetEase(Ease::Linear))
      .InsertCallback(0, Note("start"))
      .InsertCallback(0.2f, Note("middle"));
  sequence.OnComplete(Note("complete"));

  app.StepFrames(1);
  EXPECT_NEAR(transform.localPosition().x, 1, kTolerance);
  EXPECT_EQ(transform.localScale().x, 1);  // the scale starts at 0.1 s
  app.StepFrames(1);
  // At 0.2 s the scale is halfway through its 0.2 s: 1 + (3 - 1) * 0.5 = 2.
  EXPECT_NEAR(transform.localScale().x, 2, kTolerance);
  app.StepFrames(1);
  EXPECT_NEAR(transform.localPosition().x, 3, kTolerance);
  EXPECT_NEAR(transform.localScale().x, 3, kTolerance);
  app.StepFrames(3);
  // The callback at time 0 waits for the first step and so belongs to frame 1. In frame 5 the last
  // entry's callback runs before the completion, and the sixth frame adds nothing.
  const std::vector<std::string> expected = {"start@1", "middle@2", "moved@3", "held@5", "complete@5"};
  EXPECT_EQ(events, expected);
  EXPECT_FALSE(sequence.IsValid());
  EXPECT_EQ(Tweens::LiveCount(), 0);
}

TEST_F(SequenceTest, EachEntryStartsFromWhereTheOneBeforeLeftTheValue) {
  // A star flying in: grow to 0.9, then move home while shrinking to 0.4. The second scale reads 0.9
  // when it starts, however long the frames are.
  for (const int framesPerStep : {1, 20}) {
    SCOPED_TRACE(framesPerStep);
    transform.SetLocalPosition({-75, -300, 0});
    transform.SetLocalScale({0, 0, 0});
    events.clear();
    Sequence flight = Tweens::NewSequence();
    flight.Append(Tweens::Scale(transform, 0.9f, 0.6f).SetEase(Ease::Linear))
        .Append(Tweens::LocalMove(transform, {0, 0, 0}, 0.4f).SetEase(Ease::Linear))
        .Join(Tweens::Scale(transform, Vec3{0.4f, 0.4f, 0}, 0.4f).SetEase(Ease::Linear));
    flight.OnComplete(Note("landed"));
    if (framesPerStep == 1) {
      app.StepFrames(8);
      // At 0.8 s the second stage is half done: the scale is 0.9 + (0.4 - 0.9) * 0.5 = 0.65 and y
      // is -300 * 0.5 = -150.
      EXPECT_NEAR(transform.localScale().x, 0.65f, kTolerance);
      EXPECT_NEAR(transform.localPosition().y, -150, kTolerance);
      app.StepFrames(2);
    } else {
      // One step of 2 s jumps past the whole 1 s timeline. The entries must still end on their
      // targets and the completion must run once.
      app.Step(2.0f);
    }
    EXPECT_NEAR(transform.localScale().x, 0.4f, kTolerance);
    // The first scale raised z to 0.9 along with the other axes; the second has a target of its
    // own for z, which must be reached exactly.
    EXPECT_EQ(transform.localScale().z, 0);
    EXPECT_EQ(transform.localPosition(), Vec3{});
    EXPECT_EQ(events.size(), 1u);
  }
}

TEST_F(SequenceTest, LoopsRunCallbacksEveryLoopAndYoyoPlaysBack) {
  // One loop: 0.2 s still, 0.6 s moving from 0 to 1, a callback, 0.2 s still. A yoyo loop plays it
  // backwards, so its callback runs on the way forward only.
  struct Case {
    LoopType type;
    float at13, at20;
    int callbacks;
  };
  // Frame 13 is 0.3 s into the second loop. Restarted, the move has run 0.1 of its 0.6 s, so x is
  // 1/6. Played back, the timeline stands at 1.0 - 0.3 = 0.7 s, so x is (0.7 - 0.2) / 0.6 = 5/6.
  // At frame 20 the first ends at 1 and the second is back at 0.
  const Case cases[] = {
      {LoopType::Restart, 1.0f / 6, 1, 2},
      {LoopType::Yoyo, 5.0f / 6, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type == LoopType::Yoyo ? "yoyo" : "restart");
    transform.SetLocalPosition({});
    int callbacks = 0;
    Sequence sequence = Tweens::NewSequence();
    sequence.AppendInterval(0.2f)
        .Append(Tweens::LocalMove(transform, {1, 0, 0}, 0.6f).SetEase(Ease::Linear))
        .InsertCallback(0.8f, [&] { ++callbacks; })
        .AppendInterval(0.2f);
    sequence.SetLoops(2, c.type);
    app.StepFrames(5);
    // After 0.5 s the move has run for 0.3 of its 0.6 s.
    EXPECT_NEAR(transform.localPosition().x, 0.5f, kTolerance);
    app.StepFrames(8);  // 0.3 s into the second loop
    EXPECT_NEAR(transform.localPosition().x, c.at13, kTolerance);
    app.StepFrames(7);
    EXPECT_NEAR(transform.localPosition().x, c.at20, kTolerance);
    EXPECT_EQ(callbacks, c.callbacks);
    EXPECT_FALSE(sequence.IsValid());
  }
}

TEST_F(SequenceTest, SequencesNest) {
  Sequence inner = Tweens::NewSequence();
  inner.AppendInterval(0.2f).AppendCallback(Note("inner"));
  Sequence outer = Tweens::NewSequence();
  // The inner sequence fills 0.1 to 0.3 s, so its closing callback and the outer one fall in the
  // same frame, 3, and the inner runs first.
  outer.AppendInterval(0.1f).Append(inner).AppendCallback(Note("outer"));
  app.StepFrames(4);
  const std::vector<std::string> expected = {"inner@3", "outer@3"};
  EXPECT_EQ(events, expected);
  EXPECT_FALSE(inner.IsValid());
  EXPECT_EQ(Tweens::LiveCount(), 0);
}

TEST_F(SequenceTest, EntriesAreControlledThroughTheirSequence) {
  LogCapture log;
  Tween move = Tweens::LocalMove(transform, {1, 0, 0}, 0.4f).SetEase(Ease::Linear);
  Sequence sequence = Tweens::NewSequence();
  // From here on the sequence owns the timing of the tween. Pause and Kill on the tween are
  // refused with a warning, so it still reaches 0.5 below.
  sequence.Append(move);
  move.Pause();
  move.Kill();
  EXPECT_TRUE(move.IsValid());
  EXPECT_TRUE(log.Contains("inside a sequence", LogLevel::Warning));

  app.StepFrames(1);
  // Once it has started, a sequence takes nothing more; the tween runs on its own.
  Tween late = Tweens::Scale(transform, 2, 0.1f);
  sequence.Append(late);
  EXPECT_TRUE(log.Contains("cannot change once it has started", LogLevel::Warning));
  // The refused tween finishes its 0.1 s by itself in this frame, while the sequence is 0.2 s into
  // a move of 0.4 s.
  app.StepFrames(1);
  EXPECT_NEAR(transform.localScale().x, 2, kTolerance);
  EXPECT_NEAR(transform.localPosition().x, 0.5f, kTolerance);

  // Killing the sequence kills what is in it.
  sequence.Kill();
  EXPECT_FALSE(move.IsValid());
  EXPECT_EQ(Tweens::LiveCount(), 0);
}

TEST_F(SequenceTest, RestartRewindsEveryEntry) {
  Sequence sequence = Tweens::NewSequence();
  sequence.Append(Tweens::LocalMove(transform, {1, 0, 0}, 0.2f).SetEase(Ease::Linear))
      .Append(Tweens::Scale(transform, 2, 0.2f).SetEase(Ease::Linear))
      .AppendCallback(Note("done"));
  // A completed sequence would otherwise be released, and there would be nothing left to restart.
  sequence.SetAutoKill(false);
  app.StepFrames(4);
  EXPECT_TRUE(sequence.IsComplete());
  sequence.Restart();
  // Restart restores the starting values at once, without waiting for a step.
  EXPECT_EQ(transform.localPosition().x, 0);
  EXPECT_EQ(transform.localScale().x, 1);
  app.StepFrames(3);
  EXPECT_NEAR(transform.localPosition().x, 1, kTolerance);
  EXPECT_NEAR(transform.localScale().x, 1.5f, kTolerance);
  app.StepFrames(1);
  // Frame numbers run on across the restart: the second pass of four frames ends in 4 + 4 = 8.
  const std::vector<std::string> expected = {"done@4", "done@8"};
  EXPECT_EQ(events, expected);
}

}  // namespace
}  // namespace rt
