/*
 * Loads the item configuration into the component once, whether Start() or an earlier direct call
 * gets there first.
 */
#include "levels/data_manager.h"

#include <utility>

#include "levels/json_fields.h"
#include "runtime/log/debug.h"
#include "runtime/resources/resources.h"

namespace Tessera {

void DataManager::Initialize() {
  if (initialized_) return;
  // Set before loading, so a failed load is not tried or logged again.
  initialized_ = true;

  const auto text = rt::Resources::LoadText(ITEM_CONFIG_PATH);
  if (!text) {
    rt::Debug::LogWarningf("{}: missing; no item configuration", ITEM_CONFIG_PATH);
    return;
  }
  DataProblems problems;
  ItemConfigMap configs;
  if (const auto document = ParseJsonText(*text, problems)) configs = ReadItemConfigs(*document, problems);
  if (!problems.empty()) {
    for (const auto& problem : problems) rt::Debug::LogError(FormatProblem(ITEM_CONFIG_PATH, problem));
    return;
  }
  // Reached only without problems, so a partly read configuration is never published.
  ItemConfigs = std::move(configs);
}

}  // namespace Tessera
