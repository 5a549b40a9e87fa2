/*
 * Expands a generation table into a list of records and picks from it by index, so a record's
 * chance is its number of copies over the length of the list. The constructor builds the list at
 * once: the table's entries go in first, then CreateDeafultData splits the rest among unnamed
 * colours. The list need not hold exactly 100 records.
 */
#include "board/item_random_creator.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "levels/item_id.h"
#include "runtime/core/random.h"
#include "runtime/log/debug.h"

namespace Tessera {

namespace {

constexpr int32_t kFullShare = 100;

void AppendCopies(std::vector<BaseItemData>& list, const BaseItemData& record, int32_t copies) {
  for (int32_t i = 0; i < copies; ++i) list.push_back(record);
}

// The static plain pieces exist for colours 0 ... 5 only; larger limits are invalid level data.
int32_t ServedColours(int32_t colorLimit) {
  return std::clamp<int32_t>(colorLimit, 0, static_cast<int32_t>(ItemRandomCreator::itemDatas().size()));
}

}  // namespace

const std::array<BaseItemData, 6>& ItemRandomCreator::itemDatas() {
  static const std::array<BaseItemData, 6> plain = [] {
    std::array<BaseItemData, 6> records;
    for (int32_t c = 0; c < 6; ++c) records[static_cast<size_t>(c)] = BaseItemData(ITEM_ID::MATCH_ITEM, c, 1);
    return records;
  }();
  return plain;
}

ItemRandomCreator::ItemRandomCreator(std::vector<GenData> genList, int32_t colorLimit)
    : genList_(std::move(genList)), colorLimit_(colorLimit) {
  InitGenData();
}

void ItemRandomCreator::InitGenData() {
  colorFlag_.clear();
  probabilityMap_.clear();
  int32_t remain = kFullShare;
  for (const GenData& entry : genList_) {
    const BaseItemData& record = entry.itemData;
    if (record.id == ITEM_ID::MATCH_ITEM) {
      // Skipped before it takes a share, so its percentage stays available to the other records.
      if (record.color >= colorLimit_) continue;
      if (std::find(colorFlag_.begin(), colorFlag_.end(), record.color) == colorFlag_.end()) {
        colorFlag_.push_back(record.color);
      }
    }
    // Shares are served in table order until 100 is used up: 60 followed by 50 gives 60 and 40
    // copies, and later entries get none. An entry that gets no copies has still marked its colour
    // as named.
    const int32_t p = entry.Probability;
    if (p > 0 && remain >= p) {
      AppendCopies(probabilityMap_, record, p);
      remain -= p;
    } else if (remain > 0 && remain < p) {
      AppendCopies(probabilityMap_, record, remain);
      remain = 0;
    }
  }
  CreateDeafultData(remain);
}

void ItemRandomCreator::CreateDeafultData(int32_t remain) {
  const int32_t served = ServedColours(colorLimit_);
  if (colorLimit_ < 1) return;
  int32_t missing = colorLimit_ - static_cast<int32_t>(colorFlag_.size());
  // Keeps the divisor above zero when the table names as many colours as the limit.
  if (missing < 1) missing = colorLimit_;
  const auto count = static_cast<int32_t>(std::floor(static_cast<double>(remain) / missing));
  for (int32_t c = 0; c < served; ++c) {
    if (std::find(colorFlag_.begin(), colorFlag_.end(), c) != colorFlag_.end()) continue;
    AppendCopies(probabilityMap_, itemDatas()[static_cast<size_t>(c)], count);
  }
  // Makes up for rounding with one more copy of each served colour, named ones included: 100 left
  // over 6 unnamed colours gives 16 + 1 copies each, 102 records.
  if (remain % colorLimit_ >= 1) {
    for (int32_t c = 0; c < served; ++c) probabilityMap_.push_back(itemDatas()[static_cast<size_t>(c)]);
  }
}

// The reference points into the draw list, so it holds only until InitGenData rebuilds it.
const BaseItemData& ItemRandomCreator::GetRandomItemData() const {
  RT_ASSERT(!probabilityMap_.empty(), "ItemRandomCreator::GetRandomItemData: the draw list is empty");
  const int index = rt::Random::Get().Range(0, static_cast<int>(probabilityMap_.size()));
  return probabilityMap_[static_cast<size_t>(index)];
}

}  // namespace Tessera
