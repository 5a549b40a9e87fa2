#include "frame_times.h"

#include <algorithm>
#include <numeric>

namespace bench {

void FrameTimes::Report(benchmark::State& state) {
  if (seconds_.empty()) return;
  const auto frames = static_cast<double>(seconds_.size());
  state.counters["frames_per_iteration"] = benchmark::Counter(frames, benchmark::Counter::kAvgIterations);
  state.counters["mean_frame"] = std::accumulate(seconds_.begin(), seconds_.end(), 0.0) / frames;
  std::sort(seconds_.begin(), seconds_.end());
  state.counters["p99_frame"] = seconds_[seconds_.size() * 99 / 100];
  state.counters["worst_frame"] = seconds_.back();
}

}  // namespace bench
