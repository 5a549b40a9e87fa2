// The Tweens phase of a busy frame: 1000 tweens running at once, stepped one 60 Hz frame at a time.
#include <benchmark/benchmark.h>

#include "runtime/core/app.h"
#include "runtime/core/game_object.h"
#include "runtime/tween/tweens.h"

#include <vector>

namespace {

constexpr int kTweens = 1000;
constexpr int kObjects = 100;

std::vector<rt::GameObject*> MakeObjects(rt::App& app) {
  std::vector<rt::GameObject*> objects;
  for (int i = 0; i < kObjects; ++i) objects.push_back(&app.scene().CreateObject("piece"));
  return objects;
}

// Moves, scales, rotations, shakes and punches, looping forever so none ends while measured.
void BM_ThousandTweensPerFrame(benchmark::State& state) {
  rt::App app;
  const std::vector<rt::GameObject*> objects = MakeObjects(app);
  for (int i = 0; i < kTweens; ++i) {
    rt::Transform& transform = objects[i % kObjects]->transform();
    rt::Tween tween;
    switch (i % 5) {
      case 0: tween = rt::Tweens::LocalMove(transform, {1, 2, 0}, 0.5f); break;
      case 1: tween = rt::Tweens::Scale(transform, 1.25f, 0.3f).SetEase(rt::Ease::OutBack); break;
      case 2: tween = rt::Tweens::RotateBy(transform, 90, 0.4f); break;
      case 3: tween = rt::Tweens::ShakeScale(transform, {.duration = 0.5f, .strength = 0.2f}); break;
      default:
        tween = rt::Tweens::PunchScale(transform, {.punch = {0.08f, 0.08f, 0.08f}, .duration = 4});
        break;
    }
    tween.SetLoops(-1, rt::LoopType::Yoyo);
  }
  for (auto _ : state) app.Step(1.0f / 60);
  state.SetItemsProcessed(state.iterations() * kTweens);
}
BENCHMARK(BM_ThousandTweensPerFrame);

// 200 looping sequences of a move, a joined scale, an interval and a callback.
void BM_TwoHundredSequencesPerFrame(benchmark::State& state) {
  rt::App app;
  const std::vector<rt::GameObject*> objects = MakeObjects(app);
  int callbacks = 0;
  for (int i = 0; i < 200; ++i) {
    rt::Transform& transform = objects[i % kObjects]->transform();
    rt::Sequence sequence = rt::Tweens::NewSequence();
    sequence.Append(rt::Tweens::LocalMove(transform, {1, 0, 0}, 0.3f))
        .Join(rt::Tweens::Scale(transform, 0.5f, 0.3f))
        .AppendInterval(0.2f)
        .AppendCallback([&callbacks] { ++callbacks; });
    sequence.SetLoops(-1);
  }
  for (auto _ : state) app.Step(1.0f / 60);
  benchmark::DoNotOptimize(callbacks);
  state.SetItemsProcessed(state.iterations() * 200);
}
BENCHMARK(BM_TwoHundredSequencesPerFrame);

}  // namespace
