// A template file (prefabs, effects, pages): any text gives a whole object tree or none, with its
// problems; never a half-built tree.
#include "fuzz_input.h"
#include "runtime/prefabs/component_registry.h"
#include "runtime/prefabs/prefab_parser.h"
#include "runtime/resources/resource_reading.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::SilenceLog();
  static const rt::ComponentRegistry& registry = []() -> const rt::ComponentRegistry& {
    rt::RegisterEngineComponents(rt::ComponentRegistry::Shared());
    return rt::ComponentRegistry::Shared();
  }();
  const rt::LoadOutcome<nlohmann::json> document = rt::ParseJsonResource("Prefabs/Fuzzed", fuzz::AsText(data, size));
  if (!document.value) return 0;
  rt::PrefabErrors errors("Prefabs/Fuzzed");
  const std::unique_ptr<rt::GameObject> made = rt::ParsePrefab(*document.value, registry, errors);
  fuzz::Require((made == nullptr) != errors.empty(), "a tree comes without problems, problems without a tree");
  return 0;
}
