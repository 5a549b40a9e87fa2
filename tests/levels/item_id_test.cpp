#include "levels/item_id.h"

#include <gtest/gtest.h>

#include "levels/level_reader.h"

namespace Tessera {
namespace {

// Level files, the catalogue and recorded games store ids as these numbers: an id that moves
// turns every stored board into another one.
TEST(ItemIds, EachIdReadsFromTheNumberLevelFilesStore) {
  using enum ITEM_ID;
  const std::pair<ITEM_ID, int32_t> stored[] = {
      {MATCH_ITEM, 0},   {ROW_ITEM, 1},     {COL_ITEM, 2},          {FIVE_STONE, 3},   {MOVE_STONE, 4},
      {LOCK, 5},         {OIL, 6},          {BOMB_ITEM, 7},         {COLORFUL_ITEM, 8}, {ICE, 9},
      {VIRUS, 10},       {EXIT_ITEM_1, 11}, {FENCE, 12},            {EXIT_ITEM_2, 13}, {TWO_STONE, 14},
      {BUBBLE_ITEM, 15}, {ADD_5_MOVES_ITEM, 16}, {REMAIN_ITEM, 17}, {STRONG_STONE, 18}, {FARM_ITEM, 19},
  };
  for (const auto& [id, number] : stored) {
    SCOPED_TRACE(number);
    const LevelData level = ParseLevelData(nlohmann::json{{"middleItems", {{{"id", number}}}}});
    ASSERT_EQ(level.middleItems.size(), 1u);
    EXPECT_EQ(level.middleItems[0]->id, id);
    EXPECT_EQ(ToInt(id), number);
  }
}

}  // namespace
}  // namespace Tessera
