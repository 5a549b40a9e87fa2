// One generator: turns a generation table (entries with percentages) into a draw list in which
// every record occurs as many times as its share, and draws from it uniformly. Plain pieces of
// the colours the table does not name share what the table leaves of 100.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "levels/base_item_data.h"
#include "levels/level_data.h"

namespace Tessera {

class ItemRandomCreator {
 public:
  // The plain pieces (id 0, hp 1) of colours 0 ... 5, index = colour.
  static const std::array<BaseItemData, 6>& itemDatas();

  ItemRandomCreator(std::vector<GenData> genList, int32_t colorLimit);

  // Rebuilds the draw list from the table.
  void InitGenData();
  // Appends the even shares of the colours the table does not name, out of `remain` percent.
  void CreateDeafultData(int32_t remain);
  // A record drawn uniformly from the draw list; the list must not be empty.
  const BaseItemData& GetRandomItemData() const;

  const std::vector<GenData>& genList() const { return genList_; }
  int32_t colorLimit() const { return colorLimit_; }
  const std::vector<int32_t>& colorFlag() const { return colorFlag_; }
  const std::vector<BaseItemData>& probabilityMap() const { return probabilityMap_; }

 private:
  std::vector<GenData> genList_;
  int32_t colorLimit_;
  std::vector<int32_t> colorFlag_;
  std::vector<BaseItemData> probabilityMap_;
};

}  // namespace Tessera
