// The service that holds "Config/ItemConfig" (start-up registers it as "DataManager"). It loads
// the configuration once, before its first frame.
#pragma once

#include <string_view>

#include "levels/item_config.h"
#include "runtime/core/component.h"

namespace Tessera {

class DataManager : public rt::ComponentOf<DataManager> {
 public:
  static constexpr std::string_view ITEM_CONFIG_PATH = "Config/ItemConfig";

  ItemConfigMap ItemConfigs;

  // Loads "Config/ItemConfig" into ItemConfigs the first time; later calls do nothing. A missing
  // or malformed file is logged and leaves ItemConfigs empty.
  void Initialize();

 protected:
  void Start() override { Initialize(); }

 private:
  bool initialized_ = false;
};

}  // namespace Tessera
