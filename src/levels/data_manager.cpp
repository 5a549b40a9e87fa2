/*
 * Fills the public ItemConfigs map once at start-up. The flag is set before the file is read, so a
 * missing or malformed file is logged once and not tried again.
 */
#include "levels/data_manager.h"

#include <utility>

#include "levels/data_file.h"
#include "runtime/log/debug.h"
#include "runtime/resources/resources.h"

namespace Tessera {

void DataManager::Initialize() {
  if (initialized_) return;
  initialized_ = true;

  const auto text = rt::Resources::LoadText(ITEM_CONFIG_PATH);
  if (!text) {
    rt::Debug::LogWarningf("{}: missing; no item configuration", ITEM_CONFIG_PATH);
    return;
  }
  if (auto configs = ReadDataFile(ITEM_CONFIG_PATH, *text, ReadItemConfigs, rt::LogLevel::Error)) {
    ItemConfigs = std::move(*configs);
  }
}

}  // namespace Tessera
