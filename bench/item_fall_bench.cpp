// Computing the fall and refill (CalculateItemFall) on a 9 x 9 board with a third of its cells
// cleared, spread over every row and column: every piece above a hole falls and 27 new pieces come
// in. The board is built afresh, untimed, before each computation.
#include <benchmark/benchmark.h>

#include "bench_game.h"
#include "engine/level_manager.h"

namespace {

// The untimed rebuilds take most of the run; this many passes give a steady mean.
constexpr int kPasses = 1000;

const std::vector<std::string> kBoard = {
    ".??.??.??", "??.??.??.", "?.??.??.?",  //
    ".??.??.??", "??.??.??.", "?.??.??.?",  //
    ".??.??.??", "??.??.??.", "?.??.??.?",
};

void BM_ItemFallThirdCleared(benchmark::State& state) {
  bench::BenchGame game;
  const nlohmann::json level = bench::DrawnLevel(902, kBoard);
  for (auto _ : state) {
    state.PauseTiming();
    Tessera::LevelManager& manager = game.StartDrawn(level);
    game.headless.StepFrames(1);  // the last board goes; the new one is awake
    state.ResumeTiming();
    manager.CalculateItemFall();
  }
}
BENCHMARK(BM_ItemFallThirdCleared)->Unit(benchmark::kMicrosecond)->Iterations(kPasses);

}  // namespace
