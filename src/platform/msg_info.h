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

  int32_t id = 0;  // an SDKID value
  Data data;       // monostate: a request without payload

  MsgInfo() = default;
  explicit MsgInfo(SDKID id, Data data = {}) : id(ToInt(id)), data(std::move(data)) {}

  bool hasData() const { return !std::holds_alternative<std::monostate>(data); }
};

}  // namespace Tessera
