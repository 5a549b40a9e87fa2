/*
 * Feeds pointer and key events into the Input of an App, steps frames, and checks what a game
 * polling it would see. Fed events wait in a queue until a frame is stepped, so the tests feed,
 * step and then read. A press and its release can share a frame, but a new press after a release
 * waits for the next one, so that quick taps do not merge.
 */
#include "runtime/input/input.h"

#include "runtime/core/app.h"
#include "runtime/log/debug.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace rt {
namespace {

// What the game sees of the pointer in one frame, as a short string: D(own) H(eld) U(p), '-' for none.
std::string PointerState(const Input& input) {
  std::string state;
  state += input.GetMouseButtonDown() ? 'D' : '-';
  state += input.GetMouseButton() ? 'H' : '-';
  state += input.GetMouseButtonUp() ? 'U' : '-';
  return state;
}

struct QueueCase {
  const char* name;
  std::function<void(Input&)> feed;         // events queued before the first frame
  std::vector<std::string> framesExpected;  // pointer state in each following frame
};

TEST(Input, QueuedPointerEventsSpreadOverFrames) {
  const Vec2 p{10, 20};
  const std::vector<QueueCase> cases = {
      {"press alone holds until released", [&](Input& in) { in.FeedPointerDown(p); }, {"DH-", "-H-", "-H-"}},
      {"press and release in one frame",
       [&](Input& in) {
         // Held is reported for this frame although the pointer is already up at its end, hence
         // "DHU" and not "D-U".
         in.FeedPointerDown(p);
         in.FeedPointerUp(p);
       },
       {"DHU", "---"}},
      {"two taps queued together stay two taps",
       [&](Input& in) {
         // The second press ends the first frame's share of the queue: frame one takes the first
         // pair, frame two the second.
         in.FeedPointerDown(p);
         in.FeedPointerUp(p);
         in.FeedPointerDown(p);
         in.FeedPointerUp(p);
       },
       {"DHU", "DHU", "---"}},
      {"a release without a press is ignored", [&](Input& in) { in.FeedPointerUp(p); }, {"---"}},
      {"a second press while held is ignored",
       [&](Input& in) {
         in.FeedPointerDown(p);
         in.FeedPointerDown(p);
       },
       {"DH-", "-H-"}},
  };
  for (const QueueCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A new App for each case, as some cases end with the pointer still held and would spoil the
    // next one.
    App app;
    Input& input = app.Get<Input>();
    c.feed(input);
    for (const std::string& expected : c.framesExpected) {
      app.StepFrames(1);
      EXPECT_EQ(PointerState(input), expected);
    }
  }
}

TEST(Input, ReleaseThenNewPressOfAHeldPointerTakesTwoFrames) {
  App app;
  Input& input = app.Get<Input>();
  input.FeedPointerDown({1, 1});
  app.StepFrames(1);
  input.FeedPointerUp({2, 2});
  input.FeedPointerDown({3, 3});
  app.StepFrames(1);
  // The press began in an earlier frame, so here the release shows neither D nor H, unlike a tap
  // inside one frame.
  EXPECT_EQ(PointerState(input), "--U");
  EXPECT_EQ(input.mousePosition(), (Vec2{2, 2})) << "the waiting press has not moved the pointer yet";
  app.StepFrames(1);
  EXPECT_EQ(PointerState(input), "DH-");
  EXPECT_EQ(input.pressPosition(), (Vec2{3, 3}));
}

TEST(Input, PositionsFollowTheEventsOfTheFrame) {
  App app;
  Input& input = app.Get<Input>();
  input.FeedPointerMove({5, 5});
  app.StepFrames(1);
  EXPECT_EQ(input.mousePosition(), (Vec2{5, 5})) << "a mouse moves without a press";
  input.FeedPointerDown({10, 10});
  // The three events fit into one frame: the press position stays at (10, 10) while the mouse
  // position follows on to the last event.
  input.FeedPointerMove({20, 15});
  input.FeedPointerUp({30, 40});
  app.StepFrames(1);
  EXPECT_EQ(input.pressPosition(), (Vec2{10, 10}));
  EXPECT_EQ(input.mousePosition(), (Vec2{30, 40}));
}

TEST(Input, NonFinitePointsAreDropped) {
  App app;
  Input& input = app.Get<Input>();
  LogCapture log;
  input.FeedPointerDown({std::numeric_limits<float>::quiet_NaN(), 0});
  input.FeedPointerMove({0, std::numeric_limits<float>::infinity()});
  app.StepFrames(1);
  EXPECT_EQ(PointerState(input), "---");
  EXPECT_EQ(input.mousePosition(), (Vec2{0, 0}));
  // One warning for each dropped event. A single bad coordinate discards the whole event, so the
  // press does not register even at a corrected position.
  EXPECT_EQ(log.Count(LogLevel::Warning), 2u);
}

TEST(Input, BackKeyDownForOneFrameAndHeldUntilReleased) {
  App app;
  Input& input = app.Get<Input>();
  input.FeedKeyDown(KeyCode::Escape);
  app.StepFrames(1);
  EXPECT_TRUE(input.GetKeyDown(KeyCode::Escape));
  EXPECT_TRUE(input.GetKey(KeyCode::Escape));
  EXPECT_FALSE(input.GetKeyDown(KeyCode::D));
  input.FeedKeyDown(KeyCode::Escape);  // auto-repeat of a held key
  app.StepFrames(1);
  EXPECT_FALSE(input.GetKeyDown(KeyCode::Escape));
  EXPECT_TRUE(input.GetKey(KeyCode::Escape));
  input.FeedKeyUp(KeyCode::Escape);
  // As with the pointer, the new press waits: this frame shows the release with the key not held,
  // the next one the press.
  input.FeedKeyDown(KeyCode::Escape);
  app.StepFrames(1);
  EXPECT_TRUE(input.GetKeyUp(KeyCode::Escape));
  EXPECT_FALSE(input.GetKey(KeyCode::Escape));
  app.StepFrames(1);
  EXPECT_TRUE(input.GetKeyDown(KeyCode::Escape)) << "the second press comes a frame later";
}

TEST(Input, KeyTappedInsideOneFrameIsDownAndUp) {
  App app;
  Input& input = app.Get<Input>();
  input.FeedKeyDown(KeyCode::T);
  input.FeedKeyUp(KeyCode::T);
  app.StepFrames(1);
  EXPECT_TRUE(input.GetKeyDown(KeyCode::T));
  EXPECT_TRUE(input.GetKeyUp(KeyCode::T));
  app.StepFrames(1);
  EXPECT_FALSE(input.GetKeyDown(KeyCode::T));
  EXPECT_FALSE(input.GetKey(KeyCode::T));
}

TEST(Input, ScreenSizeDefaultsToReferenceAndRefusesEmptySizes) {
  App app;
  Input& input = app.Get<Input>();
  EXPECT_EQ(input.screenSize(), (Vec2{480, 800}));
  input.SetScreenSize(1080, 1920);
  EXPECT_EQ(input.screenSize(), (Vec2{1080, 1920}));
  LogCapture log;
  // One size fails on its width and the other on its height; each is refused with a warning and
  // the last good size stays.
  input.SetScreenSize(0, 100);
  input.SetScreenSize(100, -5);
  EXPECT_EQ(input.screenSize(), (Vec2{1080, 1920}));
  EXPECT_EQ(log.Count(LogLevel::Warning), 2u);
}

}  // namespace
}  // namespace rt
