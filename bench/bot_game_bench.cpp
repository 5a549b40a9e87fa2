// Whole games of a shipped level played by the greedy bot of `tessera-cli autoplay`, as the tool plays
// each: a fresh headless App and game session, touches at the squares, on to the end of the bonus
// phase. Each iteration plays the next seed. The numbers follow the level file as it is shipped.
#include <benchmark/benchmark.h>

#include <iostream>
#include <optional>
#include <utility>

#include "bench_game.h"
#include "engine/level_manager.h"
#include "runtime/core/app.h"
#include "runtime/core/game_object.h"
#include "runtime/core/scene.h"
#include "runtime/resources/resources.h"
#include "runtime/time/time.h"
#include "tools/autoplay_bot.h"
#include "tools/run_game.h"

namespace {

using namespace Tessera::Tools;

// Keeps the game's frame count up to date as the frames run, so it is known after the game's App is gone.
class FrameCount : public rt::ComponentOf<FrameCount> {
 public:
  explicit FrameCount(int64_t& frames) : frames_(&frames) {}

 protected:
  void Update() override { *frames_ = rt::Time::frameCount(); }

 private:
  int64_t* frames_;
};

// One whole game of a shipped level per iteration, played by the bot of that kind.
template <BotKind kKind>
void BM_BotGame(benchmark::State& state) {
  rt::Resources::SetRoot(bench::ResourcesRoot());
  const auto number = static_cast<int32_t>(state.range(0));
  uint32_t seed = 1;
  int64_t frames = 0;
  int64_t wins = 0;
  for (auto _ : state) {
    Bot bot(kKind, seed);
    int64_t gameFrames = 0;
    const SwapChooser choose = [&] {
      if (gameFrames == 0) rt::App::Current().scene().CreateObject("frame count").AddComponent<FrameCount>(gameFrames);
      return bot.Choose(Tessera::LevelManager::Instance());
    };
    RunSetup setup;
    setup.level = number;
    setup.seed = seed;
    const auto played = PlayChosenGame(setup, choose, std::cerr);
    if (!played) {
      state.SkipWithError("the level did not start");
      return;
    }
    frames += gameFrames;
    wins += played->end.result == "win" ? 1 : 0;
    ++seed;
  }
  state.counters["frames_per_game"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
  state.counters["time_per_frame"] =
      benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["win_rate"] = benchmark::Counter(static_cast<double>(wins), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_BotGame<BotKind::Greedy>)->Name("BM_GreedyBotGame")->Arg(1)->Arg(3)->Unit(benchmark::kMillisecond);
// Level 76 (9 x 9, a road, gifts and crowns) has a 20-move limit: the planner's budget is 200 such games
// in a minute on one core.
BENCHMARK(BM_BotGame<BotKind::Planner>)->Name("BM_PlannerBotGame")->Arg(76)->Unit(benchmark::kMillisecond);

}  // namespace
