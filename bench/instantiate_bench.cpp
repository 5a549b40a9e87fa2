// Instantiating a 50-object template (a board cell with its layers is about this size).
#include "runtime/core/app.h"
#include "runtime/core/game_object.h"
#include "runtime/core/scene.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

// The string member gives each component more to copy than plain bytes.
struct Payload : rt::ComponentOf<Payload> {
  int hp = 1;
  std::string sprite = "Textures/piece";
};

std::unique_ptr<rt::GameObject> MakeTemplate() {
  auto root = std::make_unique<rt::GameObject>("Square");
  root->AddComponent<Payload>();
  for (int i = 0; i < 7; ++i) {
    rt::GameObject& layer = root->AddChild("layer" + std::to_string(i));
    layer.AddComponent<Payload>();
    for (int j = 0; j < 6; ++j) layer.AddChild("part" + std::to_string(j)).AddComponent<Payload>();
  }
  return root;  // 1 + 7 + 42 = 50 objects
}

void BM_InstantiateFiftyObjectTemplate(benchmark::State& state) {
  rt::App app;
  // Owned here rather than by the scene; declared after the app, so it is destroyed before it.
  const std::unique_ptr<rt::GameObject> templateRoot = MakeTemplate();
  for (auto _ : state) {
    rt::GameObject& copy = rt::Instantiate(*templateRoot);
    benchmark::DoNotOptimize(&copy);
    // Destroying the copy inside the timed loop keeps copies from piling up, so the measured time
    // covers both making and destroying the 50 objects.
    rt::DestroyImmediate(&copy);
  }
  // Counts objects, not copies: 1000 iterations report 50,000 items.
  state.SetItemsProcessed(state.iterations() * 50);
}
BENCHMARK(BM_InstantiateFiftyObjectTemplate);

}  // namespace
