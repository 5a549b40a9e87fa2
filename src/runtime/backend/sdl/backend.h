// The desktop (and Android) window: it shows and plays what the App holds. Open makes the window, the
// renderer and the sound device; RunLoop then runs the frames: SDL events into the input, a game step
// of the real time passed (capped, so a stall does not make the board jump), the drawing, the present.
//
//   auto backend = rt::sdl::Backend::Open({});
//   if (!backend) return 1;               // the reason is logged
//   rt::sdl::FrameStats stats = backend->RunLoop(app);
#pragma once

#include "runtime/backend/sdl/frame_stats.h"
#include "runtime/core/math.h"

#include <functional>
#include <memory>
#include <string>

struct SDL_Renderer;
struct SDL_Window;

namespace rt {
class App;
}

namespace rt::sdl {

class FontSession;
class InputEvents;
class MixerDevice;
class SceneDrawer;
class VideoSession;

struct WindowOptions {
  std::string title = "Tessera";
  int width = 480;   // window units; portrait like the canvas's reference
  int height = 800;
  bool resizable = true;
  bool vsync = true;
  // Which renderer draws: by default SDL's software renderer for a window of at most
  // kSoftwareRendererPixels (it keeps a frame well within 1/60 s there and needs no GPU driver in
  // memory), the GPU's for a bigger one, whose drawing grows with its pixels.
  bool softwareRenderer = false;  // the software renderer whatever the size
  bool gpuRenderer = false;       // the GPU's whatever the size (falls back to software without one)
  bool hidden = false;
  bool sound = true;
};

struct LoopOptions {
  float maxStep = 1.0f / 20.0f;  // seconds: the longest game step one frame takes
  float fixedStep = 0;           // > 0: every frame steps this much, whatever the clock says (recordings)
  int maxFrames = 0;             // 0: until the window closes or the App quits
  int frameCap = 60;             // frames per second without vsync; 0: as fast as it goes
  double statsAfter = 0;         // seconds of the loop whose frames the returned stats leave out
  bool playerInput = true;       // false: the pointer and keys are not fed (a replay plays instead)
  std::function<void(App&)> everyFrame{};  // after the events, before each step
};

// The most pixels a window drawn by the software renderer has by default: 480 x 800 and a little more.
inline constexpr int kSoftwareRendererPixels = 640 * 1000;

class Backend {
 public:
  // Null, with an error saying why, when no window can be made.
  static std::unique_ptr<Backend> Open(const WindowOptions& options = {});
  ~Backend();
  Backend(const Backend&) = delete;
  Backend& operator=(const Backend&) = delete;

  // Gives the App this window's screen size and, when there is one, the sound device. RunLoop does it.
  void Attach(App& app);
  // Feeds the pending events to the App's input (without `playerInput`, only the window's own: closing,
  // resizing, going to the background); false once the window was closed (the App is told to quit).
  bool PumpEvents(App& app, bool playerInput = true);
  // Draws the App's scene and shows it; returns the seconds spent drawing (without the wait to show).
  double DrawAndPresent(App& app);
  // Runs frames until the App quits, the window closes or maxFrames have run.
  FrameStats RunLoop(App& app, const LoopOptions& options = {});

  // A message for the player in the desktop's own box over the window, until it is closed. Where the
  // desktop has no such box (no display), a log line says so and the game goes on.
  void ShowNotice(const std::string& title, const std::string& text) const;

  // The drawing's size in pixels (the App's screen size).
  Vec2 outputSize() const;
  const std::string& videoDriver() const;
  std::string rendererName() const;
  bool hasVsync() const { return vsync_; }
  // The frames a second the loop shows: the display's refresh rate with vsync, else the frame cap's 60.
  int framesPerSecond() const;
  bool hasSound() const { return mixer_ != nullptr; }

 private:
  Backend();
  void UpdateSizes(App& app);

  std::unique_ptr<VideoSession> video_;
  std::unique_ptr<FontSession> fonts_;
  std::shared_ptr<MixerDevice> mixer_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<SceneDrawer> drawer_;
  std::unique_ptr<InputEvents> events_;
  bool vsync_ = false;
};

}  // namespace rt::sdl
