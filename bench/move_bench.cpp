// One whole move on a full 9 x 9 board of five colours, at the game's own timings on the fixed 1/60 s
// step: the two touches, the swap, every match, special and cascade it sets off, the falls and the
// refill, until play waits for the next touch. The greedy bot picks each move (untimed), so moves make
// specials and set off cascades as a keen player's do. A fresh game (untimed) starts every 25 moves, a
// level's length, so that what a longer session piles up does not count here.
#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <vector>

#include "bench_game.h"
#include "board/square.h"
#include "engine/level_manager.h"
#include "frame_times.h"
#include "runtime/backend/headless/headless_app.h"
#include "tools/autoplay_bot.h"

namespace {

constexpr int64_t kMostFramesPerMove = 60 * 60;
constexpr int64_t kMovesPerGame = 25;

const std::vector<std::string> kBoard(9, "?????????");

void BM_OneMoveSwapToRest(benchmark::State& state) {
  const nlohmann::json drawn = bench::DrawnLevel(903, kBoard);
  std::unique_ptr<bench::BenchGame> game;
  Tessera::Tools::Bot bot(Tessera::Tools::BotKind::Greedy, 1);
  uint32_t games = 0;
  int64_t moves = 0;
  bench::FrameTimes frames;
  for (auto _ : state) {
    state.PauseTiming();
    if (moves++ % kMovesPerGame == 0) {
      game.reset();  // before the next App is made
      game = std::make_unique<bench::BenchGame>(++games);
      game->StartDrawn(drawn);
    }
    const Tessera::LevelManager& level = Tessera::LevelManager::Instance();
    // A board without a move is rearranged by the game before play accepts a touch again.
    std::optional<Tessera::Tools::BotSwap> swap;
    while (!swap) {
      if (!game->SettleToPlay()) {
        state.SkipWithError("play never accepted a touch");
        return;
      }
      swap = bot.Choose(level);
      if (!swap) game->headless.StepFrames(1);
    }
    state.ResumeTiming();
    const Tessera::Square* cells[2] = {level.GetSquare(swap->from.row, swap->from.col),
                                       level.GetSquare(swap->to.row, swap->to.col)};
    for (const Tessera::Square* cell : cells) {
      const rt::Vec2 at = game->headless.WorldToScreen(cell->transform().position());
      frames.Time([&] { game->headless.Press(at); });
      frames.Time([&] { game->headless.Release(at); });
    }
    for (int64_t frame = 0; !game->AcceptsInput(); ++frame) {
      if (frame == kMostFramesPerMove) {
        state.SkipWithError("the move did not come to rest within a minute");
        return;
      }
      frames.Time([&] { game->headless.StepFrames(1); });
    }
  }
  // The frames that find and clear matches are the slow ones.
  frames.Report(state);
}
BENCHMARK(BM_OneMoveSwapToRest)->Unit(benchmark::kMillisecond);

}  // namespace
