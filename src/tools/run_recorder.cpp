/*
 * Merges two kinds of source into one trace: hub messages and state changes arrive through
 * callbacks, while sounds, native requests and log lines pile up in lists that Flush reads. Apart
 * from messages still being held, a callback flushes first, so what piled up earlier is written
 * ahead of its event.
 */
#include "tools/run_recorder.h"

#include "engine/level_manager.h"
#include "platform/recording_native_bridge.h"
#include "runtime/backend/headless/headless_app.h"
#include "runtime/time/time.h"

namespace Tessera::Tools {

TraceRecorder::TraceRecorder(TraceWriter& writer, rt::HeadlessApp& headless, const RecordingNativeBridge* bridge,
                             double startsAt)
    : writer_(writer), headless_(headless), bridge_(bridge), startsAt_(startsAt) {}

TraceRecorder::~TraceRecorder() {
  // The hub may have ended with its program already, and its observer with it.
  Controller* hub = watching_ ? Controller::Find() : nullptr;
  if (hub != nullptr) hub->SetObserver(std::move(previousObserver_));
}

// Held messages keep the time they were sent: one sent at 0.5 s and released at 2 s is written
// with 0.5.
void TraceRecorder::Release() {
  holding_ = false;
  for (const HeldMessage& message : held_) writer_.Message(message.t, message.name, message.body);
  held_.clear();
}

void TraceRecorder::WatchHub() {
  if (watching_) return;
  watching_ = true;
  previousObserver_ = Controller::Instance().SetObserver([this](const IMessage& message) {
    if (holding_) {
      held_.push_back({Now(), message.Name(), message.Body()});
      return;
    }
    Flush();
    writer_.Message(Now(), message.Name(), message.Body());
  });
}

void TraceRecorder::Watch(LevelManager& level) {
  WatchHub();
  stateChanges_ = level.OnGameStateChanged().Listen([this](GameState state, GameState previous) {
    Flush();
    writer_.State(Now(), state, previous);
  });
}

// Each list has a counter of entries already written. With soundsSeen_ at 5 and 7 sounds recorded,
// entries 5 and 6 are written and the counter ends at 7. Entries get the time of the flush, not of
// their recording.
void TraceRecorder::Flush() {
  const double now = Now();
  const auto& sounds = headless_.Sounds();
  for (; soundsSeen_ < sounds.size(); ++soundsSeen_) writer_.Sound(now, sounds[soundsSeen_].path, sounds[soundsSeen_].volume);
  if (bridge_ != nullptr) {
    const auto& requests = bridge_->requests();
    for (; requestsSeen_ < requests.size(); ++requestsSeen_) {
      writer_.NativeRequest(now, requests[requestsSeen_].id, requests[requestsSeen_].json);
    }
  }
  if (const rt::LogCapture* log = headless_.Log()) {
    const auto& lines = log->Lines();
    for (; linesSeen_ < lines.size(); ++linesSeen_) writer_.Log(now, lines[linesSeen_].level, lines[linesSeen_].text);
  }
}

double TraceRecorder::Now() const { return startsAt_ + rt::Time::time(); }

}  // namespace Tessera::Tools
