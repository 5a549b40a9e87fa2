/*
 * Builds an App with its store and log capture, then drives it in fixed steps. Each pointer call
 * feeds one event and runs one frame, so a tap or a drag is a series of frames and the press,
 * moves and release fall on separate ones. Setup runs log, store, scope, App, and the destructor
 * undoes it in reverse.
 */
#include "runtime/backend/headless/headless_app.h"

#include "runtime/audio/audio.h"
#include "runtime/core/random.h"
#include "runtime/input/input.h"
#include "runtime/prefs/data_directory.h"
#include "runtime/render/camera.h"

namespace rt {

HeadlessApp::HeadlessApp(HeadlessOptions options) : options_(std::move(options)) {
  if (options_.captureLog) log_ = std::make_unique<LogCapture>();
  if (options_.store == nullptr) {
    prefs_ = std::make_unique<PlayerPrefs>(options_.dataDirectory.empty()
                                               ? PlayerPrefs::OpenInMemory()
                                               : PlayerPrefs::Open(options_.dataDirectory / kPrefsFileName));
  }
  // prefs() picks the caller's store or prefs_, so the store must exist by now.
  prefsScope_ = std::make_unique<ScopedPrefs>(prefs());
  app_ = std::make_unique<App>(AppConfig{.fixedStep = options_.step});
  app_->Get<Random>().Seed(options_.seed);
  app_->Get<Input>().SetScreenSize(static_cast<int>(options_.screenSize.x), static_cast<int>(options_.screenSize.y));
  app_->Get<Audio>();  // recording backend from the first frame on
}

HeadlessApp::~HeadlessApp() {
  // The App first: components may still write prefs or log while the scene is torn down.
  app_.reset();
  prefsScope_.reset();
  prefs_.reset();
  log_.reset();
}

bool HeadlessApp::AdvanceUntil(const std::function<bool()>& condition, float maxSeconds) {
  const double end = app_->time().elapsedUnscaled() + maxSeconds;
  // The condition is tested before the time, so one that already holds costs no frame and one that
  // comes true on the last frame still counts.
  while (!condition()) {
    if (app_->time().elapsedUnscaled() >= end) return false;
    app_->Step(options_.step);
  }
  return true;
}

void HeadlessApp::Press(Vec2 screen) {
  app_->Get<Input>().FeedPointerDown(screen);
  app_->Step(options_.step);
}

void HeadlessApp::MoveTo(Vec2 screen) {
  app_->Get<Input>().FeedPointerMove(screen);
  app_->Step(options_.step);
}

void HeadlessApp::Release(Vec2 screen) {
  app_->Get<Input>().FeedPointerUp(screen);
  app_->Step(options_.step);
}

void HeadlessApp::Tap(Vec2 screen) {
  Press(screen);
  Release(screen);
}

void HeadlessApp::Drag(Vec2 from, Vec2 to, int steps) {
  Press(from);
  if (steps < 1) steps = 1;
  // Starts at 1 because Press already stood at `from`; the last move has t = 1 and lands on `to`.
  // With 6 steps the whole drag takes 8 frames, press and release included.
  for (int i = 1; i <= steps; ++i) MoveTo(Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)));
  Release(to);
}

Vec2 HeadlessApp::WorldToScreen(Vec3 world) const {
  const Camera* camera = Camera::FindMain(app_->scene());
  RT_ASSERT(camera != nullptr, "HeadlessApp::WorldToScreen: the scene has no main camera");
  return camera->WorldToScreenPoint(world, options_.screenSize).xy();
}

void HeadlessApp::PressBack() {
  Input& input = app_->Get<Input>();
  input.FeedKeyDown(KeyCode::Escape);
  app_->Step(options_.step);
  input.FeedKeyUp(KeyCode::Escape);
  app_->Step(options_.step);
}

const std::vector<PlayRecord>& HeadlessApp::Sounds() {
  static const std::vector<PlayRecord> kNone;
  // Null once another kind of backend is set; the static empty list then gives the returned
  // reference something that outlives the call.
  const RecordingAudioBackend* recorder = app_->Get<Audio>().recorder();
  return recorder != nullptr ? recorder->plays() : kNone;
}

}  // namespace rt
