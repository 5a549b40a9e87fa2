// The record of a countdown piece: an item record with the number of turns left.
#pragma once

#include <cstdint>

#include "levels/base_item_data.h"

namespace Tessera {

struct RemainData : BaseItemData {
  int32_t remain = 0;

  // Logs the diagnostic line "remain" followed by the count.
  RemainData(int32_t remain, ITEM_ID id, int32_t color, int32_t hp);
};

}  // namespace Tessera
