/*
 * Runs coroutines as routines of scene components and checks when they resume and what ends them.
 * StartRoutine runs a routine at once up to its first wait; after that, App steps resume it when
 * the wait is over, be it a frame, a time span, a condition or another routine. The routines
 * report through references to counters, vectors and a Journal owned by the test, so these must
 * stay alive while a routine can still resume. The handle tells whether it is still running.
 */
#include "runtime/time/routine.h"

#include "runtime/core/app.h"
#include "runtime/core/game_object.h"
#include "runtime/log/debug.h"
#include "runtime/time/time.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace rt {
namespace {

struct Host : ComponentOf<Host> {};

// Stamps each entry with the current frame number, so one comparison checks both order and timing.
struct Journal {
  std::vector<std::string> lines;
  void Note(const std::string& what) { lines.push_back(what + "@" + std::to_string(Time::frameCount())); }
};

Routine WaitGame(Journal& journal, float seconds) {
  journal.Note("child-start");
  co_await Seconds{seconds};
  journal.Note("child-end");
}

Routine Nested(Journal& journal) {
  journal.Note("start");
  // The child starts in the same frame, without waiting for the next one, and the parent goes on
  // in the frame in which the child ends.
  co_await WaitGame(journal, 0.5f);
  journal.Note("after-child");
  co_await RealSeconds{0.25f};
  journal.Note("end");
}

TEST(Routine, RunsAtOnceThenNestsGameAndRealTimeWaits) {
  Journal journal;
  App app;
  Host& host = app.scene().CreateObject("host").AddComponent<Host>();
  Time::SetTimeScale(0.5f);  // game time runs at half speed, real time does not
  RoutineHandle handle = host.StartRoutine(Nested(journal));
  EXPECT_EQ(journal.lines, (std::vector<std::string>{"start@0", "child-start@0"}));
  EXPECT_TRUE(handle.IsRunning());

  app.StepFrames(60);  // 1 s real = 0.5 s game: the child finishes on the 60th frame
  EXPECT_EQ(journal.lines.back(), "after-child@60");
  // 15 frames of 1/60 s are 0.25 s, so the end falls in frame 60 + 15 = 75. Counted in the halved
  // game time, the wait would last 30 frames and end in frame 90.
  app.StepFrames(15);  // 0.25 s of real time
  EXPECT_EQ(journal.lines.back(), "end@75");
  EXPECT_FALSE(handle.IsRunning());
}

Routine Forever(int& ticks) {
  for (;;) {
    ++ticks;
    co_await NextFrame{};
  }
}

TEST(Routine, StopsWhenTheOwnerIsDeactivatedOrDestroyed) {
  App app;
  int ticks = 0;
  GameObject& object = app.scene().CreateObject("host");
  Host& host = object.AddComponent<Host>();
  RoutineHandle handle = host.StartRoutine(Forever(ticks));
  app.StepFrames(3);
  // One tick inside StartRoutine and one for each frame: 1 + 3 = 4.
  EXPECT_EQ(ticks, 4);
  object.SetActive(false);
  EXPECT_FALSE(handle.IsRunning());
  object.SetActive(true);
  app.StepFrames(3);
  EXPECT_EQ(ticks, 4) << "reactivation does not revive a stopped routine";

  host.StartRoutine(Forever(ticks));
  // Destroy takes effect during the next frame, after the routine has had its turn: 4 ticks so
  // far, 1 at the start and 1 in that frame make 6.
  Destroy(&object);
  app.StepFrames(3);
  EXPECT_EQ(ticks, 6) << "one step at start, one in the frame of the destroy, none after";
  EXPECT_EQ(app.Get<Routines>().RunningCount(), 0u);
}

TEST(Routine, CannotStartOnAnInactiveObject) {
  App app;
  LogCapture log;
  int ticks = 0;
  GameObject& object = app.scene().CreateObject("hidden");
  Host& host = object.AddComponent<Host>();
  object.SetActive(false);
  // Calling Forever only creates the coroutine. Its body runs once StartRoutine accepts it, which
  // is why ticks stays at 0 here.
  EXPECT_FALSE(host.StartRoutine(Forever(ticks)).IsRunning());
  EXPECT_EQ(ticks, 0);
  EXPECT_TRUE(log.Contains("inactive object \"hidden\"", LogLevel::Warning));
}

Routine Phases(std::vector<std::string>& order, bool& flag) {
  order.push_back("start");
  co_await EndOfFrame{};
  order.push_back("end-of-frame");
  // The flag is captured by reference, so the condition sees the value that the test sets later.
  co_await Until{[&flag] { return flag; }};
  order.push_back("until");
}

struct LateWriter : ComponentOf<LateWriter> {
  std::vector<std::string>* order = nullptr;
  void LateUpdate() override { order->push_back("late-update"); }
};

TEST(Routine, EndOfFrameResumesAfterLateUpdateAndUntilPolls) {
  App app;
  std::vector<std::string> order;
  bool flag = false;
  GameObject& object = app.scene().CreateObject("host");
  Host& host = object.AddComponent<Host>();
  host.StartRoutine(Phases(order, flag));
  // LateUpdate uses this pointer unchecked, so it has to be set before the first frame.
  object.AddComponent<LateWriter>().order = &order;
  app.StepFrames(1);
  EXPECT_EQ(order, (std::vector<std::string>{"start", "late-update", "end-of-frame"}));
  // While the flag is false the routine adds nothing, so these five frames bring only late
  // updates.
  app.StepFrames(5);
  EXPECT_EQ(order.back(), "late-update");
  flag = true;
  app.StepFrames(1);
  const std::vector<std::string> lastFrame(order.end() - 2, order.end());
  EXPECT_EQ(lastFrame, (std::vector<std::string>{"until", "late-update"})) << "Until resumes before LateUpdate";
}

Routine StopsItself(Host& host, RoutineHandle& self, int& steps) {
  ++steps;
  // The first part runs inside StartRoutine, before the test has assigned the returned handle.
  // Only after this wait does self refer to the running routine, so the stop has to come later
  // than this.
  co_await NextFrame{};
  ++steps;
  host.StopRoutine(self);
  co_await NextFrame{};
  ++steps;  // never reached
}

TEST(Routine, StopByHandleEvenFromInsideItself) {
  App app;
  int steps = 0;
  Host& host = app.scene().CreateObject("host").AddComponent<Host>();
  RoutineHandle handle;
  handle = host.StartRoutine(StopsItself(host, handle, steps));
  app.StepFrames(4);
  EXPECT_EQ(steps, 2);
  EXPECT_FALSE(handle.IsRunning());
}

Routine Throws() {
  co_await NextFrame{};
  throw std::runtime_error("bad data");
}

TEST(Routine, AnErrorEndsOnlyThatRoutine) {
  App app;
  LogCapture log;
  int ticks = 0;
  Host& host = app.scene().CreateObject("host").AddComponent<Host>();
  RoutineHandle failing = host.StartRoutine(Throws());
  host.StartRoutine(Forever(ticks));
  app.StepFrames(2);
  EXPECT_FALSE(failing.IsRunning());
  // Forever ticks once at the start and once in each of the two frames, 1 + 2 = 3, although the
  // other routine threw in the first of them.
  EXPECT_EQ(ticks, 3);
  EXPECT_TRUE(log.Contains("Routine: stopped by an error: bad data", LogLevel::Error));
}

}  // namespace
}  // namespace rt
