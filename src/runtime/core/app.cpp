/*
 * Runs each frame as a fixed sequence of hook phases with the scene's own updates between them.
 * Step drives RunPhase, which calls that phase's hooks; removing a hook only empties its callable,
 * and Step erases the emptied entries once no phase is iterating. Apps form a chain through
 * previous_, so nested ones have to end in the reverse order of their construction.
 */
#include "runtime/core/app.h"

#include "runtime/log/debug.h"

#include <algorithm>
#include <atomic>

namespace rt {
namespace {
App* g_current = nullptr;
}

App::App(AppConfig config) : config_(config), scene_(std::make_unique<Scene>()), previous_(g_current) {
  g_current = this;
}

App::~App() {
  // The scene goes first: components may still use services in OnDestroy.
  scene_->Clear();
  hooks_.clear();
  // A service made inside another's constructor is listed before it, so going backwards releases
  // the user before what it uses.
  for (auto it = serviceOrder_.rbegin(); it != serviceOrder_.rend(); ++it) services_[*it].reset();
  scene_.reset();
  g_current = previous_;
}

App& App::Current() {
  RT_ASSERT(g_current != nullptr, "App::Current: no App is running");
  return *g_current;
}

App* App::TryCurrent() { return g_current; }

size_t App::NextServiceSlot() {
  static std::atomic<size_t> next{0};
  return next++;
}

int App::AddPhaseHook(FramePhase phase, PhaseHook hook) {
  const int id = nextHookId_++;
  hooks_.push_back({id, phase, std::move(hook)});
  return id;
}

void App::RemovePhaseHook(int id) {
  for (Hook& hook : hooks_) {
    if (hook.id == id) hook.run = nullptr;  // removed lazily: a hook may remove itself while running
  }
}

void App::RunPhase(FramePhase phase) {
  phase_ = phase;
  // Hooks added while the phase runs lie past this count and wait for its next run.
  const size_t count = hooks_.size();
  for (size_t i = 0; i < count; ++i) {
    if (hooks_[i].phase != phase || !hooks_[i].run) continue;
    PhaseHook run = hooks_[i].run;  // the vector may grow while it runs
    run();
  }
}

void App::Step(float seconds) { Step(seconds, seconds); }

void App::Step(float seconds, float realSeconds) {
  time_.BeginFrame(seconds, realSeconds);
  RunPhase(FramePhase::Input);
  RunPhase(FramePhase::Update);
  scene_->RunUpdates();
  RunPhase(FramePhase::Routines);
  RunPhase(FramePhase::Tweens);
  RunPhase(FramePhase::LateUpdate);
  scene_->RunLateUpdates();
  RunPhase(FramePhase::EndOfFrame);
  RunPhase(FramePhase::Draw);
  scene_->FlushDestroys();
  std::erase_if(hooks_, [](const Hook& hook) { return !hook.run; });
  phase_.reset();
}

void App::StepFrames(int frames) {
  for (int i = 0; i < frames; ++i) Step(config_.fixedStep);
}

void App::Advance(float seconds) {
  const double target = time_.elapsedUnscaled() + seconds - 1e-6;
  while (time_.elapsedUnscaled() < target) Step(config_.fixedStep);
}

}  // namespace rt
