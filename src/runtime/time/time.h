// Frame time, as game code reads it: rt::Time::deltaTime() etc. read the current App's clock.
#pragma once

#include <cstdint>

namespace rt {

class Time {
 public:
  // Seconds of the last frame, scaled by timeScale.
  static float deltaTime();
  // Game seconds since the App started (scaled).
  static float time();
  // Seconds of the last frame and since start, not scaled.
  static float unscaledDeltaTime();
  static float unscaledTime();
  // Real seconds since start: the wall clock on the desktop, the stepped real time headless.
  static float realtimeSinceStartup();
  static int64_t frameCount();
  static float timeScale();
  static void SetTimeScale(float scale);

  // Advances by one frame (the App calls it first thing in Step).
  void BeginFrame(float seconds, float realSeconds);
  // This clock's unscaled seconds since start, without going through the current App.
  double elapsedUnscaled() const { return unscaledTime_; }
  double elapsedGame() const { return time_; }
  double elapsedReal() const { return realtime_; }
  int64_t frame() const { return frameCount_; }

 private:
  float deltaTime_ = 0;
  double time_ = 0;
  float unscaledDeltaTime_ = 0;
  double unscaledTime_ = 0;
  double realtime_ = 0;
  int64_t frameCount_ = 0;
  float timeScale_ = 1;
};

}  // namespace rt
