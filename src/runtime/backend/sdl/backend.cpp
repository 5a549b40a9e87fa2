/*
 * Opens an SDL window with a renderer and, if wanted, a sound device, and runs an App in it.
 * Attach hands the App the screen size and the sound; each turn of RunLoop then pumps events,
 * steps the game one or more times, draws and presents. Pacing comes from vsync when the renderer
 * reports it and from a delay otherwise, and the loop can change over to the delay while running.
 * The window's size flows through UpdateSizes, at the start and after each resize, so input and
 * drawing agree on pixels.
 */
#include "runtime/backend/sdl/backend.h"

#include "runtime/audio/audio.h"
#include "runtime/backend/sdl/input_events.h"
#include "runtime/backend/sdl/mixer_audio_backend.h"
#include "runtime/backend/sdl/scene_drawer.h"
#include "runtime/backend/sdl/sdl_session.h"
#include "runtime/core/app.h"
#include "runtime/input/input.h"
#include "runtime/log/debug.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>

namespace rt::sdl {

namespace {

// Takes performance-counter ticks. They are unsigned, so `from` must not be later than `to`, or
// the difference wraps to a huge number.
double Seconds(Uint64 from, Uint64 to) {
  return static_cast<double>(to - from) / static_cast<double>(SDL_GetPerformanceFrequency());
}

// Frames over which the loop checks, again and again, that vsync really paces it.
constexpr int kPacingCheckFrames = 60;

// Frames per second of the window's display; 60 when the display does not say.
int RefreshRate(SDL_Window* window) {
  SDL_DisplayMode mode{};
  return window != nullptr && SDL_GetWindowDisplayMode(window, &mode) == 0 && mode.refresh_rate > 0
             ? mode.refresh_rate
             : 60;
}

// Tells which events are dropped when the loop runs without player input; quit and window events
// fall to the default and still get through.
bool IsPlayerInput(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION:
    case SDL_MOUSEWHEEL:
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      return true;
    default:
      return false;
  }
}

}  // namespace

Backend::Backend() : events_(std::make_unique<InputEvents>()) {}

Backend::~Backend() {
  drawer_.reset();  // its textures belong to the renderer
  // The renderer goes before its window, and both before video_, which as a member is released
  // only after this body.
  if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
  if (window_ != nullptr) SDL_DestroyWindow(window_);
}

std::unique_ptr<Backend> Backend::Open(const WindowOptions& options) {
  // One pointer: touches make no mouse events of our own (the fingers are read), the mouse makes no
  // touches. The Android back key reaches the game instead of closing the activity.
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");

  // Owned from here on, so an early return below also destroys whatever window or renderer was
  // made so far.
  std::unique_ptr<Backend> backend(new Backend());
  backend->video_ = VideoSession::Start();
  if (!backend->video_) return nullptr;

  Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI | (options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
  if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
  backend->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                      std::max(options.width, 1), std::max(options.height, 1), flags);
  if (backend->window_ == nullptr) {
    Debug::LogErrorf("SDL: cannot open a window: {}", SDL_GetError());
    return nullptr;
  }
  int pixelsWide = 0;
  int pixelsHigh = 0;
  SDL_GetWindowSizeInPixels(backend->window_, &pixelsWide, &pixelsHigh);
  // Measured in real pixels once the window exists, since a high-DPI display can give more than
  // the units asked for: 480 x 800 is 384,000 and counts as small, but at double density it is
  // 1,536,000 and goes to the GPU.
  const bool small = static_cast<int64_t>(pixelsWide) * pixelsHigh <= kSoftwareRendererPixels;
  if (!options.softwareRenderer && (options.gpuRenderer || !small)) {
    const Uint32 gpu = SDL_RENDERER_ACCELERATED | (options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    backend->renderer_ = SDL_CreateRenderer(backend->window_, -1, gpu);
  }
  if (backend->renderer_ == nullptr) {
    // SDL would show the software renderer's frames through a GPU texture, loading the whole GPU
    // driver stack for it (about 90 MB); the plain window surface draws as fast at this size.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    backend->renderer_ = SDL_CreateRenderer(backend->window_, -1, SDL_RENDERER_SOFTWARE);
  }
  if (backend->renderer_ == nullptr) {
    Debug::LogErrorf("SDL: cannot draw into the window: {}", SDL_GetError());
    return nullptr;
  }
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(backend->renderer_, &info);
  // Read from the renderer actually made, not from the options, because the request may not have
  // been met; without vsync RunLoop paces the frames itself.
  backend->vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
  backend->fonts_ = FontSession::Start();
  backend->drawer_ = std::make_unique<SceneDrawer>(backend->renderer_);
  if (options.sound) backend->mixer_ = MixerDevice::Open();
  return backend;
}

void Backend::ShowNotice(const std::string& title, const std::string& text) const {
  if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, title.c_str(), text.c_str(), window_) != 0) {
    Debug::LogWarningf("[SDL] the notice \"{}\" could not be shown: {}", text, SDL_GetError());
  }
}

Vec2 Backend::outputSize() const {
  int w = 0;
  int h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return {static_cast<float>(w), static_cast<float>(h)};
}

int Backend::framesPerSecond() const { return vsync_ ? RefreshRate(window_) : LoopOptions{}.frameCap; }

const std::string& Backend::videoDriver() const { return video_->driver(); }

std::string Backend::rendererName() const {
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer_, &info);
  return info.name != nullptr ? info.name : "";
}

void Backend::UpdateSizes(App& app) {
  int w = 0;
  int h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  const Vec2 output = outputSize();
  // Window units and pixels differ on high-DPI displays, so the event handler gets both sizes,
  // while the App's screen is in pixels only.
  events_->SetSizes({static_cast<float>(w), static_cast<float>(h)}, output);
  app.Get<Input>().SetScreenSize(static_cast<int>(output.x), static_cast<int>(output.y));
}

void Backend::Attach(App& app) {
  UpdateSizes(app);
  // The audio backend shares the device; this object keeps its own hold on it to suspend it in
  // PumpEvents. SetBackend forgets the current track and voices, so music started earlier is no
  // longer tracked.
  if (mixer_) app.Get<Audio>().SetBackend(std::make_unique<MixerAudioBackend>(mixer_));
}

bool Backend::PumpEvents(App& app, bool playerInput) {
  Input& input = app.Get<Input>();
  SDL_Event event;
  bool open = true;
  while (SDL_PollEvent(&event) != 0) {
    if (!playerInput && IsPlayerInput(event)) continue;
    switch (events_->Handle(event, input)) {
      case InputEvents::Outcome::Quit:
        open = false;
        break;
      case InputEvents::Outcome::Resized:
        UpdateSizes(app);
        break;
      case InputEvents::Outcome::Background:
        if (mixer_) mixer_->Suspend(true);
        break;
      case InputEvents::Outcome::Foreground:
        if (mixer_) mixer_->Suspend(false);
        break;
      case InputEvents::Outcome::None:
        break;
    }
  }
  if (!open) app.Quit();
  return open;
}

double Backend::DrawAndPresent(App& app) {
  const Uint64 start = SDL_GetPerformanceCounter();
  drawer_->Draw(app);
  // SDL batches draw calls. Flushing brings their cost into the measured time, while the present,
  // which may wait for vsync, stays outside it.
  SDL_RenderFlush(renderer_);
  const double seconds = Seconds(start, SDL_GetPerformanceCounter());
  SDL_RenderPresent(renderer_);
  return seconds;
}

FrameStats Backend::RunLoop(App& app, const LoopOptions& options) {
  Attach(app);
  FrameStats stats;
  bool capped = !vsync_ && options.frameCap > 0;
  const double period = options.frameCap > 0 ? 1.0 / options.frameCap : 0;
  const Uint64 loopStart = SDL_GetPerformanceCounter();
  Uint64 windowStart = loopStart;
  Uint64 last = loopStart;
  for (int frame = 0; options.maxFrames <= 0 || frame < options.maxFrames; ++frame) {
    const Uint64 begin = SDL_GetPerformanceCounter();
    // Some renderers report vsync that presenting does not keep (virtual displays, some drivers):
    // frames far faster than the display shows them are paced by the cap after all.
    if (!capped && vsync_ && period > 0 && frame > 0 && frame % kPacingCheckFrames == 0) {
      // On a 60 Hz display the limit is 1/90 s: 60 frames done in under about 0.67 s mean that
      // presenting does not wait. Once set, the cap stays for the rest of the loop.
      capped = Seconds(windowStart, begin) / kPacingCheckFrames < 1.0 / (1.5 * RefreshRate(window_));
      if (capped) rt::Debug::Log("SDL backend: presenting does not wait for the display; frames are capped");
      windowStart = begin;
    }
    // A quit asked for during a step is noticed here, after that step's frame was drawn.
    if (!PumpEvents(app, options.playerInput) || app.quitRequested()) break;
    const double real = Seconds(last, begin);
    last = begin;
    // After a stall of 0.5 s the step is 0.05 with the default maxStep, while the second argument
    // of Step below still gets the full 0.5.
    const float step = options.fixedStep > 0 ? options.fixedStep
                                             : std::min(static_cast<float>(real), std::max(options.maxStep, 0.0f));
    const Uint64 stepStart = SDL_GetPerformanceCounter();
    // At least one step runs whatever framesPerDraw() says; with more, the game plays several
    // frames between two drawings, and a quit ends them early.
    for (int played = 0; played == 0 || (played < app.framesPerDraw() && !app.quitRequested()); ++played) {
      if (options.everyFrame) options.everyFrame(app);
      app.Step(step, options.fixedStep > 0 ? options.fixedStep : static_cast<float>(real));
    }
    const double update = Seconds(stepStart, SDL_GetPerformanceCounter());
    const double draw = DrawAndPresent(app);
    if (Seconds(loopStart, begin) >= options.statsAfter) stats.Add(update, draw);
    if (capped) {
      const double spent = Seconds(begin, SDL_GetPerformanceCounter());
      // The delay is in whole milliseconds, rounded down: at a cap of 60 with 10 ms spent, 6.67 ms
      // remain and it waits 6.
      if (spent < period) SDL_Delay(static_cast<Uint32>((period - spent) * 1000.0));
    }
  }
  return stats;
}

}  // namespace rt::sdl
