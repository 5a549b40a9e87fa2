/*
 * Advances the frame clock and answers the static queries from the current App's Time, so each App
 * keeps its own time.
 */
#include "runtime/time/time.h"

#include "runtime/core/app.h"

namespace rt {

float Time::deltaTime() { return App::Current().time().deltaTime_; }
float Time::time() { return static_cast<float>(App::Current().time().time_); }
float Time::unscaledDeltaTime() { return App::Current().time().unscaledDeltaTime_; }
float Time::unscaledTime() { return static_cast<float>(App::Current().time().unscaledTime_); }
float Time::realtimeSinceStartup() { return static_cast<float>(App::Current().time().realtime_); }
int64_t Time::frameCount() { return App::Current().time().frameCount_; }
float Time::timeScale() { return App::Current().time().timeScale_; }
// A negative scale becomes 0, so game time can stop but not run backwards. The new scale first
// counts in the next BeginFrame.
void Time::SetTimeScale(float scale) { App::Current().time().timeScale_ = scale < 0 ? 0 : scale; }

void Time::BeginFrame(float seconds, float realSeconds) {
  unscaledDeltaTime_ = seconds;
  unscaledTime_ += seconds;
  // A 0.02 s frame at scale 0.5 adds 0.01 to time_ but 0.02 to unscaledTime_.
  deltaTime_ = seconds * timeScale_;
  time_ += deltaTime_;
  realtime_ += realSeconds;
  ++frameCount_;
}

}  // namespace rt
