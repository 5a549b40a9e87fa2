// The frames that do the most engine work: the biggest clears a 9 x 9 board can see, and a level start.
// Each iteration plays one such move on a fresh game, from the first touch until play waits again (or
// one level start, until play first waits), and times every frame on its own: the budget is for the
// slowest frame, so each benchmark reports the mean, the 99th percentile and the worst frame. Every
// iteration plays the same game from the same seed, so each frame counts with its fastest play.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench_game.h"
#include "board/square.h"
#include "engine/level_manager.h"
#include "frame_times.h"
#include "runtime/backend/headless/headless_app.h"
#include "runtime/core/random.h"

namespace {

constexpr int64_t kMostFrames = 60 * 60;

struct Clear {
  std::vector<std::string> board;
  // The two neighbours the player swaps.
  int32_t row = 4;
  int32_t col = 3;
};

// Bombs on every other cell, so each bomb lies in the blast of its diagonal neighbours.
std::vector<std::string> BombLattice() {
  std::vector<std::string> rows(9, std::string(9, '?'));
  for (int32_t row = 0; row < 9; ++row) {
    for (int32_t col = 0; col < 9; ++col) {
      if ((row + col) % 2 == 0) rows[static_cast<size_t>(row)][static_cast<size_t>(col)] = 'B';
    }
  }
  rows[4][3] = 'B';  // the swapped pair: two bombs side by side
  return rows;
}

std::vector<std::string> WithPair(char left, char right) {
  std::vector<std::string> rows(9, std::string(9, '?'));
  rows[4][3] = left;
  rows[4][4] = right;
  return rows;
}

const Clear& ClearOf(int64_t scenario) {
  static const std::vector<Clear> clears = {
      {WithPair('C', 'C')},  // two colourful pieces: the whole board goes
      {BombLattice()},       // two bombs set off a chain through 41 bombs
      {WithPair('H', 'B')},  // a stripe and a bomb: three rows and three columns
  };
  return clears.at(static_cast<size_t>(scenario));
}

bool PlayUntilRest(bench::BenchGame& game, bench::FrameTimes& frames) {
  for (int64_t frame = 0; !game.AcceptsInput(); ++frame) {
    if (frame == kMostFrames) return false;
    frames.Time([&] { game.headless.StepFrames(1); });
  }
  return true;
}

void BM_BiggestClear(benchmark::State& state, int64_t scenario) {
  const Clear& clear = ClearOf(scenario);
  const nlohmann::json drawn = bench::DrawnLevel(904, clear.board);
  bench::FrameTimes frames(bench::FrameTimes::Runs::Repeat);
  std::unique_ptr<bench::BenchGame> played;
  for (auto _ : state) {
    state.PauseTiming();
    frames.NextRun();
    played.reset();  // the last game's teardown is not part of the move, and goes before the next App
    played = std::make_unique<bench::BenchGame>();
    bench::BenchGame& game = *played;
    game.StartDrawn(drawn);
    if (!game.SettleToPlay()) {
      state.SkipWithError("play never accepted a touch");
      return;
    }
    state.ResumeTiming();
    const Tessera::LevelManager& level = Tessera::LevelManager::Instance();
    for (const Tessera::Square* cell : {level.GetSquare(clear.row, clear.col), level.GetSquare(clear.row, clear.col + 1)}) {
      const rt::Vec2 at = game.headless.WorldToScreen(cell->transform().position());
      frames.Time([&] { game.headless.Press(at); });
      frames.Time([&] { game.headless.Release(at); });
    }
    if (!PlayUntilRest(game, frames)) {
      state.SkipWithError("the board did not come to rest within a minute");
      return;
    }
  }
  frames.Report(state);
}
BENCHMARK_CAPTURE(BM_BiggestClear, two_colourful, 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BiggestClear, bomb_chain, 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BiggestClear, stripe_and_bomb, 2)->Unit(benchmark::kMillisecond);

// A level start in a running session, as after a result screen: the command that loads the level and
// builds the board runs in one frame, then the frames until play first waits (the goal preview, the
// first fall).
void BM_LevelStartFrames(benchmark::State& state) {
  const auto number = static_cast<int32_t>(state.range(0));
  bench::FrameTimes frames(bench::FrameTimes::Runs::Repeat);
  bench::BenchGame game;
  game.StartShipped(number);
  for (auto _ : state) {
    state.PauseTiming();
    frames.NextRun();
    Tessera::LevelManager::Instance().EndGame();
    game.headless.StepFrames(1);  // the last board goes at the end of a frame
    rt::Random::Get().Seed(1);     // the same board every time
    state.ResumeTiming();
    frames.Time([&] { game.StartShipped(number); });
    if (!PlayUntilRest(game, frames)) {
      state.SkipWithError("play never accepted a touch");
      return;
    }
  }
  frames.Report(state);
}
BENCHMARK(BM_LevelStartFrames)->Arg(7)->Unit(benchmark::kMillisecond);

}  // namespace
