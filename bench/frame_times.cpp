#include "frame_times.h"

#include <algorithm>
#include <numeric>

namespace bench {

void FrameTimes::Report(benchmark::State& state) const {
  if (all_.empty()) return;
  state.counters["frames_per_iteration"] =
      benchmark::Counter(static_cast<double>(all_.size()), benchmark::Counter::kAvgIterations);
  std::vector<double> frames = runs_ == Runs::Repeat ? fastest_ : all_;
  std::sort(frames.begin(), frames.end());
  state.counters["mean_frame"] =
      std::accumulate(frames.begin(), frames.end(), 0.0) / static_cast<double>(frames.size());
  state.counters["p99_frame"] = frames[frames.size() * 99 / 100];
  state.counters["worst_frame"] = frames.back();
  if (runs_ == Runs::Repeat) state.counters["worst_single_play"] = *std::max_element(all_.begin(), all_.end());
}

}  // namespace bench
