#include "platform/pay_data.h"

#include <array>
#include <charconv>

namespace Tessera {
namespace {

// The double closest to the float's shortest decimal text, so the payload shows the price as
// the store lists it.
double AsShortestDecimal(float value) {
  std::array<char, 64> text{};
  const auto written = std::to_chars(text.data(), text.data() + text.size(), value);
  double shortest = value;
  std::from_chars(text.data(), written.ptr, shortest);
  return shortest;
}

}  // namespace

nlohmann::ordered_json PayData::ToJson() const {
  return {{"ID", ID},
          {"productID", productID},
          {"coinCount", coinCount},
          {"source", source},
          {"payMoney", AsShortestDecimal(payMoney)}};
}

}  // namespace Tessera
