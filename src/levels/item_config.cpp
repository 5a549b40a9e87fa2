/*
 * Turns a JSON object into a map from member key to ItemConfig, noting each problem at its path
 * and keeping what could be read.
 */
#include "levels/item_config.h"

#include <fmt/format.h>

#include "levels/json_fields.h"

namespace Tessera {

ItemConfigMap ReadItemConfigs(const nlohmann::json& config, DataProblems& problems) {
  ItemConfigMap configs;
  if (!config.is_object()) {
    problems.push_back({"", fmt::format("expected object, found {}", JsonKindName(config))});
    return configs;
  }
  for (const auto& [key, value] : config.items()) {
    const FieldReader in(value, key, problems);
    // The reader has already noted the wrong kind, so the member gets no entry in the map.
    if (!in.IsObject()) continue;
    ItemConfig record;
    in.Read("key", record.key);
    in.Read("code", record.code);
    in.Read("kind", record.kind);
    in.Read("name", record.name);
    in.Read("spriteName", record.spriteName);
    in.Read("colorCnt", record.colorCnt);
    configs[key] = std::move(record);
  }
  return configs;
}

}  // namespace Tessera
