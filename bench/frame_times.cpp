/*
 * Sums up the seconds gathered by Time as benchmark counters, and turns callgrind on and off
 * around the one frame chosen in the environment. Without the valgrind header, both switches do
 * nothing.
 */
#include "frame_times.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <numeric>
#include <stdexcept>
#include <string>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define TESSERA_HAS_CALLGRIND 1
#endif

namespace bench {

size_t FrameTimes::ProfiledFrame() {
  // Read once; the largest size_t means no frame, as frame_ never counts that high.
  static const size_t frame = [] {
    const char* asked = std::getenv("TESSERA_PROFILE_FRAME");
    if (asked == nullptr || *asked == '\0') return std::numeric_limits<size_t>::max();
    try {
      return static_cast<size_t>(std::stoull(asked));
    } catch (const std::exception&) {
      return std::numeric_limits<size_t>::max();  // not a frame number: nothing is singled out
    }
  }();
  return frame;
}

void FrameTimes::StartCounting() {
#ifdef TESSERA_HAS_CALLGRIND
  CALLGRIND_START_INSTRUMENTATION;
#endif
}

void FrameTimes::StopCounting() {
#ifdef TESSERA_HAS_CALLGRIND
  CALLGRIND_STOP_INSTRUMENTATION;
#endif
}

void FrameTimes::Report(benchmark::State& state) const {
  if (all_.empty()) return;
  state.counters["frames_per_iteration"] =
      benchmark::Counter(static_cast<double>(all_.size()), benchmark::Counter::kAvgIterations);
  std::vector<double> frames = runs_ == Runs::Repeat ? fastest_ : all_;
  std::sort(frames.begin(), frames.end());
  state.counters["mean_frame"] =
      std::accumulate(frames.begin(), frames.end(), 0.0) / static_cast<double>(frames.size());
  // Of 200 frames this takes index 198, the second slowest; with 100 or fewer it is the worst
  // frame itself.
  state.counters["p99_frame"] = frames[frames.size() * 99 / 100];
  state.counters["worst_frame"] = frames.back();
  if (runs_ == Runs::Repeat) {
    // Looked up in fastest_, not the sorted copy, since the position there is the frame number.
    state.counters["worst_frame_at"] =
        static_cast<double>(std::max_element(fastest_.begin(), fastest_.end()) - fastest_.begin());
    state.counters["worst_single_play"] = *std::max_element(all_.begin(), all_.end());
  }
}

}  // namespace bench
