#include "runtime/prefabs/prefabs.h"

#include "runtime/log/debug.h"
#include "runtime/prefabs/prefab_parser.h"
#include "runtime/resources/resources.h"

#include <cstdint>
#include <tuple>

namespace rt {
namespace {

// The templates read so far in this process, by registry and path, for one generation of the
// resources. Main thread only, as templates are.
struct SharedTemplates {
  uint64_t generation = 0;
  std::map<std::tuple<uint64_t, std::string>, std::shared_ptr<const GameObject>, std::less<>> byPath;

  // The entries of the resources now in use: the others are forgotten first.
  auto& Current() {
    if (generation != Resources::Generation()) {
      byPath.clear();
      generation = Resources::Generation();
    }
    return byPath;
  }
};

SharedTemplates& Shared() {
  // Never destroyed: templates are objects, whose handles must not outlive the handle table at exit.
  static auto* shared = new SharedTemplates;
  return *shared;
}

std::shared_ptr<const GameObject> Read(std::string_view path, const ComponentRegistry& registry) {
  // A missing or malformed file has been logged by the resources already.
  std::optional<nlohmann::json> document = Resources::LoadJson(path);
  if (!document) return nullptr;
  PrefabErrors errors{std::string(path)};
  std::shared_ptr<const GameObject> made = ParsePrefab(*document, registry, errors);
  for (const std::string& line : errors.lines()) Debug::LogError(line);
  return made;
}

}  // namespace

const GameObject* Prefabs::LoadTemplate(std::string_view path) {
  if (auto it = templates_.find(path); it != templates_.end()) return it->second.get();
  auto& shared = Shared().Current();
  const auto key = std::make_tuple(registry_->id(), std::string(path));
  std::shared_ptr<const GameObject> found;
  if (auto it = shared.find(key); it != shared.end()) {
    found = it->second;
  } else {
    found = Read(path, *registry_);
    if (found) shared.emplace(key, found);
  }
  templates_.emplace(std::string(path), found);
  return found.get();
}

}  // namespace rt
