// Mouse, touch and keys as the game reads them, from SDL's events.
#include "runtime/backend/sdl/input_events.h"

#include "runtime/core/app.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace rt::sdl {
namespace {

// SDL_Event is a union, so the values go into the member that matches the type: motion events use
// event.motion, and all other types passed here are button events and use event.button. The
// default which of 0 stands for a real mouse; a test passes SDL_TOUCH_MOUSEID to imitate the mouse
// events SDL makes out of touches.
SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
  SDL_Event event{};
  event.type = type;
  if (type == SDL_MOUSEMOTION) {
    event.motion.which = which;
    event.motion.x = x;
    event.motion.y = y;
  } else {
    event.button.which = which;
    event.button.button = button;
    event.button.x = x;
    event.button.y = y;
  }
  return event;
}

// x and y are fractions of the window from 0 to 1 with y counting down, as SDL reports touches,
// not pixels as in Mouse.
SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
  SDL_Event event{};
  event.type = type;
  event.tfinger.fingerId = finger;
  event.tfinger.x = x;
  event.tfinger.y = y;
  return event;
}

SDL_Event Key(Uint32 type, SDL_Keycode key, Uint8 repeat = 0) {
  SDL_Event event{};
  event.type = type;
  event.key.keysym.sym = key;
  event.key.repeat = repeat;
  return event;
}

class InputEventsTest : public ::testing::Test {
 protected:
  // Drops the outcome that Handle returns; the test about the loop calls Handle itself because it
  // needs that value.
  void Feed(const SDL_Event& event) { events.Handle(event, input); }
  void Frame() { app.StepFrames(1); }

  App app;
  // Must stay below app: members are initialised in the order they are declared, and this
  // reference is taken from app.
  Input& input = app.Get<Input>();
  InputEvents events;
};

TEST_F(InputEventsTest, MouseIsThePointerWithScreenRowsCountingUp) {
  events.SetSizes({480, 800}, {480, 800});
  Feed(Mouse(SDL_MOUSEBUTTONDOWN, 100, 50));
  Frame();
  EXPECT_TRUE(input.GetMouseButtonDown());
  // Rows are flipped against the height of 800: 800 - 50 = 750.
  EXPECT_EQ(input.mousePosition(), (Vec2{100, 750}));
  Feed(Mouse(SDL_MOUSEMOTION, 120, 60));
  Feed(Mouse(SDL_MOUSEBUTTONUP, 120, 60));
  Frame();
  EXPECT_TRUE(input.GetMouseButtonUp());
  EXPECT_EQ(input.mousePosition(), (Vec2{120, 740}));

  Feed(Mouse(SDL_MOUSEBUTTONDOWN, 10, 10, 0, SDL_BUTTON_RIGHT));
  Frame();
  EXPECT_FALSE(input.GetMouseButton()) << "only the left button presses";
}

TEST_F(InputEventsTest, DenseScreensCountInDrawnPixels) {
  events.SetSizes({240, 400}, {480, 800});
  Feed(Mouse(SDL_MOUSEBUTTONDOWN, 60, 100));
  Frame();
  // The drawn size is twice the window size, so 60 becomes 120 and row 100 becomes 200 before the
  // flip: 800 - 200 = 600.
  EXPECT_EQ(input.mousePosition(), (Vec2{120, 600}));
}

TEST_F(InputEventsTest, TheFirstFingerIsThePointerAndTheMouseSdlMakesOfItIsIgnored) {
  events.SetSizes({480, 800}, {480, 800});
  // 0.5 of 480 is 240, and 0.25 of 800 is 200 from the top, so 600 from the bottom. Neither the
  // touch mouse at 0, 0 nor finger 8 may replace this position.
  Feed(Finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f));
  Feed(Mouse(SDL_MOUSEBUTTONDOWN, 0, 0, SDL_TOUCH_MOUSEID));
  Feed(Finger(SDL_FINGERDOWN, 8, 0.9f, 0.9f));  // a second finger
  Frame();
  EXPECT_TRUE(input.GetMouseButtonDown());
  EXPECT_EQ(input.mousePosition(), (Vec2{240, 600}));

  Feed(Finger(SDL_FINGERMOTION, 8, 0.1f, 0.1f));
  Feed(Finger(SDL_FINGERUP, 8, 0.1f, 0.1f));
  Feed(Mouse(SDL_MOUSEBUTTONUP, 5, 5));  // a real mouse while the finger is down
  Frame();
  EXPECT_TRUE(input.GetMouseButton()) << "the first finger still holds";
  EXPECT_EQ(input.mousePosition(), (Vec2{240, 600}));

  // Motion and release arrive within one frame, so the release has to be reported together with
  // the last position: 0.25 * 480 = 120 and 800 - 0.5 * 800 = 400.
  Feed(Finger(SDL_FINGERMOTION, 7, 0.25f, 0.5f));
  Feed(Finger(SDL_FINGERUP, 7, 0.25f, 0.5f));
  Frame();
  EXPECT_TRUE(input.GetMouseButtonUp());
  EXPECT_EQ(input.mousePosition(), (Vec2{120, 400}));
}

TEST_F(InputEventsTest, EscapeAndTheAndroidBackKeyAreTheBackKey) {
  for (const SDL_Keycode back : {SDLK_ESCAPE, SDLK_AC_BACK}) {
    Feed(Key(SDL_KEYDOWN, back));
    Frame();
    EXPECT_TRUE(input.GetKeyDown(KeyCode::Escape)) << back;
    // Escape is already down from the frame before, so GetKeyDown could only be true again if the
    // repeat were taken for a press. The release that follows also leaves the key up for the
    // loop's second pass.
    Feed(Key(SDL_KEYDOWN, back, 1));  // held: the system repeats it
    Feed(Key(SDL_KEYUP, back));
    Frame();
    EXPECT_FALSE(input.GetKeyDown(KeyCode::Escape)) << "a repeat is no new press";
    EXPECT_TRUE(input.GetKeyUp(KeyCode::Escape));
  }
  EXPECT_EQ(KeyFor(SDLK_d), KeyCode::D);
  EXPECT_EQ(KeyFor(SDLK_F1), std::nullopt);
}

TEST_F(InputEventsTest, TellsTheLoopAboutQuitResizeAndBackground) {
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  EXPECT_EQ(events.Handle(quit, input), InputEvents::Outcome::Quit);
  SDL_Event resized{};
  resized.type = SDL_WINDOWEVENT;
  resized.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
  EXPECT_EQ(events.Handle(resized, input), InputEvents::Outcome::Resized);
  SDL_Event background{};
  background.type = SDL_APP_WILLENTERBACKGROUND;
  EXPECT_EQ(events.Handle(background, input), InputEvents::Outcome::Background);
}

}  // namespace
}  // namespace rt::sdl
