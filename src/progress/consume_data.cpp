/*
 * Builds the spending record's JSON, with ordered_json preserving key insertion order.
 */
#include "progress/consume_data.h"

namespace Tessera {

nlohmann::ordered_json ConsumeData::ToJson() const {
  return nlohmann::ordered_json{{"ID", ID}, {"price", price}, {"number", number}};
}

}  // namespace Tessera
