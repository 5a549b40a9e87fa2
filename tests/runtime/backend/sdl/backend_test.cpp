// The window's frame loop on SDL's dummy video driver: no display is needed.
#include "runtime/backend/sdl/backend.h"

#include "runtime/core/app.h"
#include "runtime/input/input.h"
#include "runtime/log/debug.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace rt::sdl {
namespace {

// Sets an environment variable for the test's duration.
class ScopedEnvironment {
 public:
  // The old value is copied into a string before setenv, which may invalidate the pointer getenv
  // returned. Only the pointer to the name is kept, so the name must outlive this object; the
  // tests pass literals.
  ScopedEnvironment(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) previous_ = old;
    setenv(name, value, 1);
  }
  ~ScopedEnvironment() {
    // previous_ is still empty when the variable did not exist, and then it is removed again
    // instead of being left behind with an empty value.
    if (previous_.empty()) {
      unsetenv(name_);
    } else {
      setenv(name_, previous_.c_str(), 1);
    }
  }

 private:
  const char* name_;
  std::string previous_;
};

const WindowOptions kQuietWindow{.hidden = true, .sound = false};

TEST(Backend, RunsFramesAndGivesTheAppTheWindowSize) {
  // Declared before the backend, so the driver is chosen when the window opens and the variable is
  // restored only after the backend is gone.
  ScopedEnvironment video("SDL_VIDEODRIVER", "dummy");
  auto backend = Backend::Open(kQuietWindow);
  ASSERT_NE(backend, nullptr);
  EXPECT_EQ(backend->videoDriver(), "dummy");
  App app;
  // The fixed step makes game time independent of the machine's speed: 3 frames of 1/60 s give
  // 0.05 s.
  const FrameStats stats = backend->RunLoop(app, {.fixedStep = 1.0f / 60, .maxFrames = 3});
  EXPECT_EQ(stats.frames(), 3u);
  EXPECT_EQ(app.time().frame(), 3);
  EXPECT_NEAR(app.time().elapsedGame(), 3.0 / 60, 1e-6);
  EXPECT_EQ(app.Get<Input>().screenSize(), backend->outputSize());
  EXPECT_EQ(backend->outputSize(), (Vec2{480, 800}));
}

TEST(Backend, AHurriedAppPlaysItsFramesBetweenDrawsEachAnOrdinaryStep) {
  ScopedEnvironment video("SDL_VIDEODRIVER", "dummy");
  auto backend = Backend::Open(kQuietWindow);
  ASSERT_NE(backend, nullptr);
  App app;
  int steps = 0;
  const FrameStats stats = backend->RunLoop(app, {.fixedStep = 1.0f / 60, .maxFrames = 4, .everyFrame = [&](App& running) {
                                                    // Hurried from the second draw on, back at the fourth.
                                                    if (++steps == 2) running.SetFramesPerDraw(3);
                                                    if (steps == 7) running.SetFramesPerDraw(1);
                                                  }});
  EXPECT_EQ(stats.frames(), 4u);
  // Step 1 fills the first draw. Step 2 raises the rate, so the second draw holds steps 2 to 4 and
  // the third holds 5 to 7. Step 7 sets the rate back, leaving step 8 alone in the fourth: 8 steps
  // in 4 draws.
  EXPECT_EQ(steps, 1 + 3 + 3 + 1);
  EXPECT_EQ(app.time().frame(), steps);
  EXPECT_NEAR(app.time().elapsedGame(), steps / 60.0, 1e-6) << "every step the fixed one";
}

TEST(Backend, EventsReachTheInputAndClosingTheWindowQuits) {
  ScopedEnvironment video("SDL_VIDEODRIVER", "dummy");
  auto backend = Backend::Open(kQuietWindow);
  ASSERT_NE(backend, nullptr);
  App app;
  bool backSeen = false;
  int frames = 0;
  // The limit of 100 frames only ends the test if the quit event is ignored; normally the loop
  // stops after the third.
  backend->RunLoop(app, {.fixedStep = 1.0f / 60, .maxFrames = 100, .everyFrame = [&](App& running) {
                           ++frames;
                           if (frames == 1) {
                             SDL_Event key{};
                             key.type = SDL_KEYDOWN;
                             // The platform's back key is expected to arrive as KeyCode::Escape.
                             key.key.keysym.sym = SDLK_AC_BACK;
                             SDL_PushEvent(&key);
                           }
                           if (frames == 3) {  // fed before frame 2, read in its step
                             backSeen = running.Get<Input>().GetKeyDown(KeyCode::Escape);
                             SDL_Event quit{};
                             quit.type = SDL_QUIT;
                             SDL_PushEvent(&quit);
                           }
                         }});
  EXPECT_TRUE(backSeen);
  EXPECT_EQ(frames, 3) << "the loop stops at the window's close";
  EXPECT_TRUE(app.quitRequested());
}

TEST(Backend, WithoutAWorkingDisplayItFallsBackToAnOffscreenDriver) {
  ScopedEnvironment video("SDL_VIDEODRIVER", "no-such-display");
  LogCapture log;
  auto backend = Backend::Open(kQuietWindow);
  ASSERT_NE(backend, nullptr);
  // Which of the two is picked may differ between SDL builds, so either one passes.
  EXPECT_TRUE(backend->videoDriver() == "offscreen" || backend->videoDriver() == "dummy") << backend->videoDriver();
  EXPECT_TRUE(log.Contains("no display", LogLevel::Warning));
  App app;
  EXPECT_EQ(backend->RunLoop(app, {.fixedStep = 1.0f / 60, .maxFrames = 1}).frames(), 1u);
}

}  // namespace
}  // namespace rt::sdl
