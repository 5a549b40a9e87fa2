// The item record: what lies on a cell (id, hit points, colour). Records are shared by reference
// between the level data, the generators and the live items, which write into them (a random
// colour once drawn, the hit points after each hit), so the level keeps them in shared_ptrs.
#pragma once

#include <cstdint>

#include "levels/item_id.h"

namespace Tessera {

struct BaseItemData {
  ITEM_ID id = ITEM_ID::MATCH_ITEM;
  int32_t hp = 1;  // hits or layers the item takes; for the countdown piece, turns left
  int32_t color = 0;  // 0 ... 5; -1 on a plain piece asks for a random colour

  BaseItemData() = default;
  BaseItemData(ITEM_ID id, int32_t color, int32_t hp) : id(id), hp(hp), color(color) {}
  // Copying takes id, colour and hp only (a copy of an edge record is a plain item record).
  BaseItemData(const BaseItemData&) = default;
  BaseItemData& operator=(const BaseItemData&) = default;
  virtual ~BaseItemData() = default;
};

// An item record with a cell and a direction: edge items ("outItems"), road cells ("roadList")
// and exit cells ("exitList"). What "direction" means depends on the list.
struct OutItemData : BaseItemData {
  int32_t row = 0;
  int32_t col = 0;
  int32_t direction = 0;
};

}  // namespace Tessera
