// The level map of a long game: 1 000 levels in the recycling list, scrolled a line a frame from the
// first entry to the last and back, and jumped from one end to the other at once (as the location
// button does). Every frame is timed on its own; a frame that made or destroyed an entry's view fails
// the benchmark, since the list is meant to show any number of levels with the same few views.
#include <benchmark/benchmark.h>

#include <cstddef>

#include "bench_game.h"
#include "frame_times.h"
#include "progress/init_script.h"
#include "runtime/core/game_object.h"
#include "runtime/time/clock.h"
#include "runtime/ui/rect_transform.h"
#include "ui/framework/brui_page.h"
#include "ui/framework/loop_scroll_view.h"
#include "ui/screens/game_level_page.h"

namespace {

constexpr int32_t kLevels = 1000;

struct MapBench {
  bench::BenchGame game;
  Bramble::UI::GameLevelPage* map = nullptr;
  Bramble::UI::LoopScrollView* list = nullptr;
  rt::RectTransform* content = nullptr;

  MapBench() {
    Tessera::InitScript::SetContinueLoginRewardGot(rt::Clock::Get().Now(), true);  // no reward page over it
    map = Bramble::UI::BRUIPage::ShowPage<Bramble::UI::GameLevelPage>();
    list = map != nullptr ? map->loopView() : nullptr;
    if (list == nullptr) return;
    list->Data(kLevels);
    content = list->gameObject().Find("Viewport/Content")->GetComponent<rt::RectTransform>();
    game.headless.Advance(1);  // the reveal is over
  }
  size_t Views() const { return content->gameObject().childCount(); }
  void ScrollTo(float y, bench::FrameTimes& frames) {
    content->SetAnchoredPosition({content->anchoredPosition().x, y});
    frames.Time([&] { game.headless.StepFrames(1); });
  }
};

void BM_LevelMapScroll(benchmark::State& state) {
  MapBench bench;
  if (bench.list == nullptr) {
    state.SkipWithError("the level map did not open");
    return;
  }
  const float line = bench.list->LineSize();
  const float last = line * static_cast<float>(kLevels - 1);
  const size_t views = bench.Views();
  bench::FrameTimes frames;
  for (auto _ : state) {
    for (float y = 0; y <= last; y += line) bench.ScrollTo(y, frames);
    for (float y = last; y >= 0; y -= line) bench.ScrollTo(y, frames);
    if (bench.Views() != views) {
      state.SkipWithError("a view was made or destroyed while scrolling");
      return;
    }
  }
  frames.Report(state);
  state.counters["views"] = static_cast<double>(views);
}
BENCHMARK(BM_LevelMapScroll)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_LevelMapJump(benchmark::State& state) {
  MapBench bench;
  if (bench.list == nullptr) {
    state.SkipWithError("the level map did not open");
    return;
  }
  const size_t views = bench.Views();
  bench::FrameTimes frames;
  for (auto _ : state) {
    frames.Time([&] {
      bench.list->CenterOnItem(kLevels - 1);
      bench.game.headless.StepFrames(1);
    });
    frames.Time([&] {
      bench.list->CenterOnItem(0);
      bench.game.headless.StepFrames(1);
    });
  }
  if (bench.Views() != views) state.SkipWithError("a view was made or destroyed by a jump");
  frames.Report(state);
}
BENCHMARK(BM_LevelMapJump)->Unit(benchmark::kMicrosecond);

}  // namespace
