// A whole engine run without a window or sound device, on a fixed step: the harness of the test suites
// and the command-line tools. It owns the App (seeded), the preference store (in memory unless a data
// folder is given), the log capture, and feeds the pointer as a player's finger would.
#pragma once

#include "runtime/audio/recording_audio_backend.h"
#include "runtime/core/app.h"
#include "runtime/core/math.h"
#include "runtime/log/debug.h"
#include "runtime/prefs/player_prefs.h"
#include "runtime/prefs/prefs_store.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace rt {

struct HeadlessOptions {
  uint32_t seed = 1;
  float step = 1.0f / 60.0f;           // seconds per frame
  Vec2 screenSize{480, 800};           // pixels
  std::filesystem::path dataDirectory;  // empty: the store lives in memory for this run
  PlayerPrefs* store = nullptr;         // a store the caller keeps past this run (a restart), in place of one
                                        // of its own; dataDirectory is then not used
  bool captureLog = true;              // false: lines go to stderr as usual
};

class HeadlessApp {
 public:
  explicit HeadlessApp(HeadlessOptions options = {});
  ~HeadlessApp();
  HeadlessApp(const HeadlessApp&) = delete;
  HeadlessApp& operator=(const HeadlessApp&) = delete;

  App& app() { return *app_; }
  Scene& scene() { return app_->scene(); }
  PlayerPrefs& prefs() { return options_.store != nullptr ? *options_.store : *prefs_; }
  const HeadlessOptions& options() const { return options_; }

  // --- Time ------------------------------------------------------------------------------------
  void StepFrames(int frames) { app_->StepFrames(frames); }
  // Whole frames until at least `seconds` of unscaled time have passed.
  void Advance(float seconds) { app_->Advance(seconds); }
  // Steps until the condition holds (checked before each frame) or `maxSeconds` pass; true if it held.
  bool AdvanceUntil(const std::function<bool()>& condition, float maxSeconds);

  // --- Pointer, in screen pixels (origin bottom-left) ------------------------------------------
  // Each call queues the event and steps one frame, as a finger touching between two frames would.
  void Press(Vec2 screen);
  void MoveTo(Vec2 screen);
  void Release(Vec2 screen);
  // Press, one frame held, release.
  void Tap(Vec2 screen);
  // Press at `from`, move to `to` in `steps` frames, release there.
  void Drag(Vec2 from, Vec2 to, int steps = 6);
  // The same at world points, through the main camera (a missing camera asserts).
  Vec2 WorldToScreen(Vec3 world) const;
  void TapWorld(Vec3 world) { Tap(WorldToScreen(world)); }
  void DragWorld(Vec3 from, Vec3 to, int steps = 6) { Drag(WorldToScreen(from), WorldToScreen(to), steps); }
  // The back key (Escape / Android back), pressed for one frame.
  void PressBack();

  // --- What the run did ------------------------------------------------------------------------
  // Every sound played so far (the recording audio backend).
  const std::vector<PlayRecord>& Sounds();
  // Captured log lines; null when the log was not captured.
  const LogCapture* Log() const { return log_.get(); }

 private:
  HeadlessOptions options_;
  std::unique_ptr<LogCapture> log_;
  std::unique_ptr<PlayerPrefs> prefs_;
  std::unique_ptr<ScopedPrefs> prefsScope_;
  std::unique_ptr<App> app_;
};

}  // namespace rt
