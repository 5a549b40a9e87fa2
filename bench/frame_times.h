// Frame times gathered across a benchmark's iterations, reported as its mean, 99th percentile and
// worst frame: the budget holds for the slowest frame, not the average.
#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

namespace bench {

class FrameTimes {
 public:
  // Runs one frame's work and notes how long it took.
  template <typename Frame>
  void Time(const Frame& frame) {
    const auto start = std::chrono::steady_clock::now();
    frame();
    seconds_.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  size_t Count() const { return seconds_.size(); }
  // Adds frames_per_iteration, mean_frame, p99_frame and worst_frame to the benchmark's counters.
  void Report(benchmark::State& state);

 private:
  std::vector<double> seconds_;
};

}  // namespace bench
