// "Config/ItemConfig": one JSON object whose members are ItemConfig records keyed by text.
// It is loaded into DataManager::ItemConfigs; nothing else reads it.
#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <map>
#include <string>

#include "levels/data_problem.h"

namespace Tessera {

struct ItemConfig {
  std::string key;
  int32_t code = 0;
  int32_t kind = 0;
  std::string name;
  std::string spriteName;
  int32_t colorCnt = 0;
};

using ItemConfigMap = std::map<std::string, ItemConfig>;

// Reads every record; problems (a value of the wrong type) are appended to `problems`.
ItemConfigMap ReadItemConfigs(const nlohmann::json& config, DataProblems& problems);

}  // namespace Tessera
