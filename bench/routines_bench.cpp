// 1000 routines resuming every frame: the scheduler's cost per frame.
#include "runtime/core/app.h"
#include "runtime/core/game_object.h"
#include "runtime/time/routine.h"

#include <benchmark/benchmark.h>

namespace {

struct Host : rt::ComponentOf<Host> {};

// Never returns, so it stays scheduled for the whole run; the counter is held by reference and
// must outlive the last resumption.
rt::Routine EveryFrame(int& counter) {
  for (;;) {
    ++counter;
    co_await rt::NextFrame{};
  }
}

// 0.05 s is three steps of 1/60 s, so these routines resume on about every third frame.
rt::Routine Waiting(int& counter) {
  for (;;) {
    ++counter;
    co_await rt::Seconds{0.05f};
  }
}

void BM_ThousandRoutinesResumingEachFrame(benchmark::State& state) {
  rt::App app;
  int counter = 0;
  Host& host = app.scene().CreateObject("host").AddComponent<Host>();
  for (int i = 0; i < 1000; ++i) host.StartRoutine(i % 2 == 0 ? EveryFrame(counter) : Waiting(counter));
  for (auto _ : state) app.Step(1.0f / 60.0f);
  benchmark::DoNotOptimize(counter);
  // Counts all 1000 routines per frame, including those still waiting.
  state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_ThousandRoutinesResumingEachFrame);

}  // namespace
