// The purchase statistics record sent with buyCoinsStatistics after every fulfilled purchase.
#pragma once

#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

namespace Tessera {

struct PayData {
  int32_t ID = 43;         // always buyCoinsStatistics
  std::string productID;   // empty unless the purchase names one ("RemoveAD", an offer type)
  int32_t coinCount = 0;
  int32_t source = 1;      // always 1
  float payMoney = 0;      // in the store's price units

  // Every field under its own name, in the order above. payMoney is written as the shortest
  // decimal that reads back as the same float (4.99, not 4.989999771118164).
  nlohmann::ordered_json ToJson() const;

  bool operator==(const PayData&) const = default;
};

}  // namespace Tessera
