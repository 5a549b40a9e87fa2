// Starting a shipped 9 x 9 level as the level-start command does: the level file read and checked
// against the catalogue, then the board built with every layer, its gates, exits, roads and outline
// (which a game spreads over the frames after the command: here it is finished at once, so that the
// whole work is timed). The file's text is cached after the first start, as it is when the game
// restarts a level.
#include <benchmark/benchmark.h>

#include "bench_game.h"
#include "engine/level_manager.h"
#include "levels/level_loader.h"

namespace {

void BM_LoadLevel(benchmark::State& state) {
  bench::BenchGame game;  // the catalogue the level is checked against
  const auto number = static_cast<int32_t>(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(Tessera::LoadLevel(number));
}
BENCHMARK(BM_LoadLevel)->Arg(7)->Unit(benchmark::kMicrosecond);

void BM_StartLevelAndBuildBoard(benchmark::State& state) {
  bench::BenchGame game;
  const auto number = static_cast<int32_t>(state.range(0));
  for (auto _ : state) {
    game.StartShipped(number).FinishBoardBuild();
    state.PauseTiming();
    game.headless.StepFrames(1);  // the last game's board goes at the end of a frame
    state.ResumeTiming();
  }
}
BENCHMARK(BM_StartLevelAndBuildBoard)->Arg(7)->Unit(benchmark::kMicrosecond);

}  // namespace
