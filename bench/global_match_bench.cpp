// The board-wide match pass after a fall (DoGlobalMatch) on a full 9 x 9 board: on a board holding a
// three, a vertical four, a five, an L and a T (seven runs of 23 pieces: 19 go and four specials are
// planned; the board is built afresh, untimed, before each pass, once the last pass's effects are over), and the scan alone on a board without a line, as after
// most falls.
#include <benchmark/benchmark.h>

#include "bench_game.h"
#include "engine/level_manager.h"

namespace {

// The untimed rebuilds take most of the run; this many passes give a steady mean.
constexpr int kPasses = 1000;
// Game seconds for a pass's particles and flying goal pieces to end, so that the scene does not fill up.
constexpr float kEffectsSeconds = 2;

const std::vector<std::string> kBoard = {
    "111430221",  // a three of colour 1; the four of colour 2 runs down column 7
    "130241322",
    "241302423",
    "302413024",
    "410000030",  // a five of colour 0
    "024130241",
    "330241444",  // a T of colour 4 on the right, its stem from row 5 down
    "341302443",
    "333413044",  // an L of colour 3 in the corner
};

void BM_GlobalMatchFullBoard(benchmark::State& state) {
  bench::BenchGame game;
  const nlohmann::json level = bench::DrawnLevel(901, kBoard);
  for (auto _ : state) {
    state.PauseTiming();
    game.headless.Advance(kEffectsSeconds);
    Tessera::LevelManager& manager = game.StartDrawn(level);
    game.headless.StepFrames(1);  // the last board goes; the new one is awake
    state.ResumeTiming();
    if (!manager.DoGlobalMatch()) {
      state.SkipWithError("the drawn board holds no match");
      break;
    }
  }
}
BENCHMARK(BM_GlobalMatchFullBoard)->Unit(benchmark::kMicrosecond)->Iterations(kPasses);

void BM_GlobalMatchNoLine(benchmark::State& state) {
  bench::BenchGame game;
  Tessera::LevelManager& manager = game.StartDrawn(bench::DrawnLevel(904, std::vector<std::string>(9, "?????????")));
  game.headless.StepFrames(1);
  for (auto _ : state) {
    if (manager.DoGlobalMatch()) {
      state.SkipWithError("the board was built with a line");
      break;
    }
  }
}
BENCHMARK(BM_GlobalMatchNoLine)->Unit(benchmark::kMicrosecond);

}  // namespace
