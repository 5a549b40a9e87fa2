// The general payload of the native protocol, in both directions: requests carry it as JSON, and
// every callback arrives as one.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/sdk_id.h"

namespace Tessera {

struct SDKData {
  int32_t ID = 0;       // the SDKID of the request or callback
  int32_t Resp = 0;     // with adjustZaruda: 1 revenue event or report, 2 coins spent; else 0
  int32_t intValue = 0;  // level number, availability flag or coin amount
  double doubleValue = 0;  // money amount of a revenue report
  std::optional<std::string> stringValue;   // page name, product id, event token or reward kind
  std::optional<std::string> stringValue2;  // order id, or page name of a video reward

  // A request record with its id and a number (a level) or a text (a page, a product id).
  static SDKData ForInt(SDKID id, int32_t intValue);
  static SDKData ForText(SDKID id, std::string_view stringValue);

  // Every field under its own name, in the order above; a text never set is null.
  nlohmann::ordered_json ToJson() const;

  // A callback text as a record. Absent keys leave their field at 0 or null; unknown keys are
  // ignored. Text that is not a JSON object, an id, Resp or intValue that is not an integer in the
  // 32-bit range, a doubleValue that is not a number, or a text field that is neither text
  // nor null gives none and says why in `error`.
  static std::optional<SDKData> Parse(std::string_view text, std::string& error);

  bool operator==(const SDKData&) const = default;
};

}  // namespace Tessera
