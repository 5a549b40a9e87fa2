// One run of the engine: the scene, time, and the engine services, stepped frame by frame.
//
// Frame order (Step): input → Update of components (creation order) → routines → tweens → LateUpdate
// → end-of-frame routines → draw → deferred destroys. Headless runs use a fixed step.
//
// Services are created on first use (App::Get<T>()) and live until the App ends; a service that needs a
// place in the frame registers a phase hook from its constructor. The App that was constructed last is
// the current one; destroying it makes the previous one current again (tests nest them freely).
#pragma once

#include "runtime/core/scene.h"
#include "runtime/time/time.h"

#include <functional>
#include <memory>
#include <optional>
#include <cstddef>
#include <vector>

namespace rt {

class App;

// Base of engine services (tweens, input, audio, resources…). One instance per App.
class Service {
 public:
  virtual ~Service() = default;
};

enum class FramePhase {
  Input,       // backend events have been fed; input state and UI events are processed
  Update,      // component Update (the scene runs it)
  Routines,    // routines waiting for a frame or for seconds resume
  Tweens,
  LateUpdate,  // component LateUpdate (the scene runs it)
  EndOfFrame,  // routines waiting for the end of the frame resume
  Draw,
};

struct AppConfig {
  float fixedStep = 1.0f / 60.0f;  // seconds per frame of StepFrames / Advance
};

class App {
 public:
  explicit App(AppConfig config = {});
  ~App();
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  static App& Current();
  static App* TryCurrent();

  Scene& scene() { return *scene_; }
  Time& time() { return time_; }
  const AppConfig& config() const { return config_; }

  // The service of type T, made on first use with T(App&) or T().
  template <typename T>
  T& Get() {
    const size_t slot = ServiceSlot<T>();
    if (slot < services_.size() && services_[slot]) return static_cast<T&>(*services_[slot]);
    std::unique_ptr<Service> made;
    if constexpr (std::is_constructible_v<T, App&>) {
      made = std::make_unique<T>(*this);
    } else {
      made = std::make_unique<T>();
    }
    T& service = static_cast<T&>(*made);
    // The constructor may have made other services (and grown the table) meanwhile.
    if (slot >= services_.size()) services_.resize(slot + 1);
    services_[slot] = std::move(made);
    serviceOrder_.push_back(slot);
    return service;
  }
  // The service if it was made already, else null.
  template <typename T>
  T* Find() const {
    const size_t slot = ServiceSlot<T>();
    return slot < services_.size() ? static_cast<T*>(services_[slot].get()) : nullptr;
  }

  using PhaseHook = std::function<void()>;
  // Hooks of one phase run in the order they were added. Returns an id for RemovePhaseHook.
  int AddPhaseHook(FramePhase phase, PhaseHook hook);
  void RemovePhaseHook(int id);

  // One frame: deltaTime = gameSeconds × timeScale; realSeconds advances real time (defaults to the same).
  void Step(float seconds);
  void Step(float seconds, float realSeconds);
  // Fixed-step helpers.
  void StepFrames(int frames);
  // Steps whole fixed frames until at least `seconds` of game time have passed.
  void Advance(float seconds);

  // The phase of the frame now running; none between frames. A recording notes where a game began.
  std::optional<FramePhase> phase() const { return phase_; }

  // Frames a window plays between two draws: 1, or more while the game hurries itself along. Each is an
  // ordinary step, so a hurried game plays exactly as it would have; runs that draw nothing (headless)
  // step as they always do.
  int framesPerDraw() const { return framesPerDraw_; }
  void SetFramesPerDraw(int frames) { framesPerDraw_ = frames < 1 ? 1 : frames; }

  // Set by Quit(); the backend's loop ends when it sees it.
  bool quitRequested() const { return quitRequested_; }
  void Quit() { quitRequested_ = true; }

 private:
  struct Hook {
    int id;
    FramePhase phase;
    PhaseHook run;
  };
  void RunPhase(FramePhase phase);

  // Every service type gets its own place in the table the first time any App asks for it: a
  // lookup is an index, not a hash of the type's name (the biggest clears ask hundreds of times).
  static size_t NextServiceSlot();
  template <typename T>
  static size_t ServiceSlot() {
    static const size_t slot = NextServiceSlot();
    return slot;
  }

  AppConfig config_;
  Time time_;
  std::optional<FramePhase> phase_;
  std::unique_ptr<Scene> scene_;
  std::vector<std::unique_ptr<Service>> services_;  // by ServiceSlot
  std::vector<size_t> serviceOrder_;                // slots in the order they were made
  std::vector<Hook> hooks_;
  int nextHookId_ = 1;
  int framesPerDraw_ = 1;
  bool quitRequested_ = false;
  App* previous_ = nullptr;
};

}  // namespace rt
