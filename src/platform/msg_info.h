// One request to the native layer: its id and the record it carries, if any.
#pragma once

#include <cstdint>
#include <utility>
#include <variant>

#include "platform/pay_data.h"
#include "platform/sdk_data.h"
#include "platform/sdk_id.h"
#include "progress/consume_data.h"

namespace Tessera {

struct MsgInfo {
  using Data = std::variant<std::monostate, SDKData, ConsumeData, PayData>;

  SDKID id;
  Data data;  // monostate: a request without payload

  explicit MsgInfo(SDKID id, Data data = {}) : id(id), data(std::move(data)) {}

  bool hasData() const { return !std::holds_alternative<std::monostate>(data); }
};

}  // namespace Tessera
