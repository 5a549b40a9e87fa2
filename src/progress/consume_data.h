// The spending record sent to the native layer when coins or boosters are spent, or a video
// reward is used: what (a booster name or a reward label), for how much, how many.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

namespace Tessera {

struct ConsumeData {
  std::string ID;     // "HAMMER", "CROSS", "COLORFUL", or a label like "WATCH_VIDEO_FREE_COINS"
  double price = 0;   // coins spent, or the nominal value of a video reward
  int32_t number = 0; // items

  ConsumeData(std::string ID, double price, int32_t number) : ID(std::move(ID)), price(price), number(number) {}

  // {"ID": …, "price": …, "number": …}: exactly these keys, in this order.
  nlohmann::ordered_json ToJson() const;

  bool operator==(const ConsumeData&) const = default;
};

}  // namespace Tessera
