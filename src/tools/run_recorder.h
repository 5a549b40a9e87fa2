// Feeds a run's trace: the engine's state changes as they happen, and what the recorders kept (sounds,
// native requests, log lines) each time the trace is flushed: before every other event and after every
// frame, so that the trace keeps the order in which things happened within a frame as far as it can.
#pragma once

#include <any>
#include <cstddef>
#include <string>
#include <vector>

#include "app/controller.h"
#include "app/event_slot.h"
#include "runtime/core/object.h"
#include "tools/run_trace.h"

namespace rt {
class HeadlessApp;
}

namespace Tessera {
class LevelManager;
class RecordingNativeBridge;
}  // namespace Tessera

namespace Tessera::Tools {

class TraceRecorder {
 public:
  // `bridge` is the run's recording native layer, or null (requests are then not traced). Both must
  // outlive the recorder. Times are the App's game seconds after `startsAt` (the seconds of the Apps
  // of the run before this one).
  TraceRecorder(TraceWriter& writer, rt::HeadlessApp& headless, const RecordingNativeBridge* bridge,
                double startsAt = 0);
  ~TraceRecorder();
  TraceRecorder(const TraceRecorder&) = delete;
  TraceRecorder& operator=(const TraceRecorder&) = delete;

  // Traces the hub's messages from now on; set once the program is built (building it starts the hub
  // afresh), or on the fresh hub just before it starts up.
  void WatchHub();
  // Traces the engine's state changes, and the hub's messages if not already, from now on.
  void Watch(LevelManager& level);
  // Messages sent before the run is known to be playable are held; this writes them, and later ones
  // go straight to the trace.
  void Release();
  // Writes the sounds, native requests and log lines recorded since the last flush.
  void Flush();
  // The run's game seconds.
  double Now() const;
  TraceWriter& writer() { return writer_; }

 private:
  TraceWriter& writer_;
  rt::HeadlessApp& headless_;
  const RecordingNativeBridge* bridge_;
  double startsAt_;
  EventListening stateChanges_;
  Controller::Observer previousObserver_;
  bool watching_ = false;
  struct HeldMessage {
    double t;
    std::string name;
    std::any body;
  };
  bool holding_ = true;
  std::vector<HeldMessage> held_;
  size_t soundsSeen_ = 0;
  size_t requestsSeen_ = 0;
  size_t linesSeen_ = 0;
};

}  // namespace Tessera::Tools
