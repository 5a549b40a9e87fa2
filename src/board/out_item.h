// Border items (fences): one per cell border, living for the whole game. With canLock set an item
// closes its border to passing pieces, straight and diagonally.
#pragma once

#include <memory>
#include <optional>

#include "board/item.h"
#include "levels/base_item_data.h"
#include "levels/border.h"
#include "runtime/core/component.h"

namespace Tessera {

class OutItem : public rt::ComponentOf<OutItem, Item> {
 public:
  std::shared_ptr<OutItemData> outData;  // the border it sits on
  bool canLock = false;                  // from the template

  // The border the record names; none without a border record or for a direction outside 0-3.
  std::optional<Border> border() const { return outData ? BorderFromInt(outData->direction) : std::nullopt; }

  // Stores the record also as outData; a record without a border is logged and leaves outData empty.
  void SetItemData(std::shared_ptr<BaseItemData> data) override;
  // Horizontal borders show itemSprites[1], vertical ones itemSprites[0], mirrored on the bottom
  // and right borders.
  void Refresh() override;
  // Border items are never destroyed; a request is logged and ignored.
  void Destroy() override;
};

class Bar : public rt::ComponentOf<Bar, OutItem> {
 public:
  int32_t Direction = 0;  // not read
};

}  // namespace Tessera
