/*
 * Loads templates through the resources and the parser and caches each outcome by path. A failure
 * is cached as null, so a bad path is not read or logged again until Clear.
 */
#include "runtime/prefabs/prefabs.h"

#include "runtime/log/debug.h"
#include "runtime/prefabs/prefab_parser.h"
#include "runtime/resources/resources.h"

namespace rt {

const GameObject* Prefabs::LoadTemplate(std::string_view path) {
  if (auto it = templates_.find(path); it != templates_.end()) return it->second.get();
  std::unique_ptr<GameObject> made;
  // A missing or malformed file has been logged by the resources already.
  if (std::optional<nlohmann::json> document = Resources::LoadJson(path)) {
    PrefabErrors errors{std::string(path)};
    made = ParsePrefab(*document, *registry_, errors);
    for (const std::string& line : errors.lines()) Debug::LogError(line);
  }
  // Fetched before the move below, which leaves `made` empty.
  const GameObject* result = made.get();
  templates_.emplace(std::string(path), std::move(made));
  return result;
}

}  // namespace rt
