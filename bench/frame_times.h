// Frame times gathered across a benchmark's iterations, reported as its mean, 99th percentile and
// worst frame: the budget holds for the slowest frame, not the average.
//
// Where every iteration plays the same frames (the same game from the same seed), each frame counts with
// the fastest of its plays: that is the engine's work in it, without the moments another program took
// the core (the machine is shared). The slowest single play is reported beside it.
//
// Where one frame goes: with TESSERA_PROFILE_FRAME=N in the environment, frame N of every play is the
// only one callgrind counts (run under valgrind --tool=callgrind --instr-atstart=no); worst_frame_at
// names the frame to ask for.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace bench {

class FrameTimes {
 public:
  enum class Runs { Differ, Repeat };
  explicit FrameTimes(Runs runs = Runs::Differ) : runs_(runs) {}

  // The next iteration begins: with Runs::Repeat, its frames are the last one's again.
  void NextRun() { frame_ = 0; }
  // Runs one frame's work and notes how long it took.
  template <typename Frame>
  void Time(const Frame& frame) {
    const bool profiled = frame_ == ProfiledFrame();
    if (profiled) StartCounting();
    const auto start = std::chrono::steady_clock::now();
    frame();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (profiled) StopCounting();
    all_.push_back(seconds);
    if (frame_ == fastest_.size()) fastest_.push_back(seconds);
    fastest_[frame_] = std::min(fastest_[frame_], seconds);
    ++frame_;
  }
  // Adds frames_per_iteration, mean_frame, p99_frame and worst_frame to the benchmark's counters (with
  // Runs::Repeat, of each frame's fastest play, with worst_frame_at and worst_single_play beside them).
  void Report(benchmark::State& state) const;

 private:
  // TESSERA_PROFILE_FRAME, or none.
  static size_t ProfiledFrame();
  static void StartCounting();
  static void StopCounting();

  Runs runs_;
  std::vector<double> all_;
  std::vector<double> fastest_;  // by frame of the iteration
  size_t frame_ = 0;
};

}  // namespace bench
