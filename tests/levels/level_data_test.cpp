/*
 * Checks the level records on their own: the defaults a parsed record gets, which removed items
 * count for which goal, how cells and generators are laid out, and where a level lands on the map
 * pages. The first test goes through ParseLevelData; the others build records directly and set
 * just the fields that the method under test needs. Goals are matched in two layers, with Counts
 * deciding for one goal and FindCollectTarget giving the position of the first goal that accepts
 * the item.
 */
#include "levels/level_data.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <climits>

#include "levels/item_id.h"
#include "levels/level_info.h"
#include "levels/level_reader.h"

namespace Tessera {
namespace {

using nlohmann::json;

// Each list holds a record with keys left out, so that the values checked below come from the
// defaults. An empty object is still a record: it becomes a plain piece with one hit point, not an
// empty cell.
TEST(LevelRecords, AbsentKeysTakeTheConstructorDefaults) {
  const LevelData level = ParseLevelData(json::parse(R"({
    "middleItems": [{}],
    "outItems": [{"id": 12}],
    "defaultGenList": [{}],
    "genSquareList": [{"row": 0, "col": 2}],
    "guideDataList": [{}],
    "targetList": [{"itemData": {"id": 3}}]
  })"));

  ASSERT_EQ(level.middleItems.size(), 1u);
  EXPECT_EQ(level.middleItems[0]->id, ITEM_ID::MATCH_ITEM);
  EXPECT_EQ(level.middleItems[0]->hp, 1);
  EXPECT_EQ(level.middleItems[0]->color, 0);

  ASSERT_EQ(level.outItems.size(), 1u);
  EXPECT_EQ(level.outItems[0]->hp, 1);
  EXPECT_EQ(level.outItems[0]->direction, 0);

  ASSERT_EQ(level.defaultGenList.size(), 1u);
  EXPECT_EQ(level.defaultGenList[0].Probability, 0);
  EXPECT_EQ(level.defaultGenList[0].itemData.id, ITEM_ID::MATCH_ITEM);
  EXPECT_EQ(level.defaultGenList[0].itemData.hp, 1);
  EXPECT_EQ(level.defaultGenList[0].itemData.color, 0);

  ASSERT_EQ(level.genSquareList.size(), 1u);
  EXPECT_TRUE(level.genSquareList[0].useDefault);
  // An absent genList stays without a value, which is distinct from a list that is present but
  // empty.
  EXPECT_FALSE(level.genSquareList[0].genList.has_value());

  ASSERT_EQ(level.guideDataList.size(), 1u);
  EXPECT_TRUE(level.guideDataList[0].inputPoints.empty());
  EXPECT_TRUE(level.guideDataList[0].ViewPoints.empty());
  EXPECT_EQ(level.guideDataList[0].pagePoint, Point(0, 0));
  EXPECT_EQ(level.guideDataList[0].imageUrl, "");
  EXPECT_EQ(level.guideDataList[0].textUrl, "");

  ASSERT_EQ(level.targetList.size(), 1u);
  EXPECT_EQ(level.targetList[0].itemData.hp, 1);
  EXPECT_EQ(level.targetList[0].count, 0);

  // Absent optional lists mean none.
  EXPECT_TRUE(level.roadList.empty());
  EXPECT_TRUE(level.doorList.empty());
  EXPECT_TRUE(level.exitList.empty());
}

TEST(LevelRecords, ItemRecordConstructorsTakeIdColourHp) {
  // Colour and hit points are both plain numbers, so swapping the arguments would still compile;
  // the different values 2 and 3 make such a swap show.
  const BaseItemData made(ITEM_ID::BOMB_ITEM, 2, 3);
  EXPECT_EQ(made.id, ITEM_ID::BOMB_ITEM);
  EXPECT_EQ(made.color, 2);
  EXPECT_EQ(made.hp, 3);

  OutItemData edge;
  edge.id = ITEM_ID::FENCE;
  edge.color = 4;
  edge.hp = 2;
  edge.direction = 3;
  // A record built from an edge item takes over its id, colour and hit points.
  const BaseItemData copy(edge);
  EXPECT_EQ(copy.id, ITEM_ID::FENCE);
  EXPECT_EQ(copy.color, 4);
  EXPECT_EQ(copy.hp, 2);

  const GenSquareData generator(4, 5);
  EXPECT_EQ(generator.row, 4);
  EXPECT_EQ(generator.col, 5);
  EXPECT_TRUE(generator.useDefault);
}

// A goal for MATCH_ITEM is the special case: it stands for a colour, so pieces with other ids
// count too. Each coloured id is tried with the right colour and with a wrong one.
TEST(LevelRecords, ColourGoalCountsEveryColouredPieceOfItsColourButNotTheColourfulPiece) {
  CollectData goal;
  goal.itemData = BaseItemData(ITEM_ID::MATCH_ITEM, 2, 1);
  goal.count = 10;

  for (ITEM_ID id : {ITEM_ID::MATCH_ITEM, ITEM_ID::ROW_ITEM, ITEM_ID::COL_ITEM, ITEM_ID::BOMB_ITEM,
                     ITEM_ID::BUBBLE_ITEM, ITEM_ID::ADD_5_MOVES_ITEM, ITEM_ID::REMAIN_ITEM}) {
    EXPECT_TRUE(goal.Counts(BaseItemData(id, 2, 1))) << "id " << ToInt(id);
    EXPECT_FALSE(goal.Counts(BaseItemData(id, 1, 1))) << "id " << ToInt(id) << " of another colour";
  }
  // These items carry the goal's own colour 2, so it has to be the id that rules them out.
  for (ITEM_ID id : {ITEM_ID::FIVE_STONE, ITEM_ID::COLORFUL_ITEM, ITEM_ID::VIRUS, ITEM_ID::EXIT_ITEM_1,
                     ITEM_ID::TWO_STONE, ITEM_ID::STRONG_STONE, ITEM_ID::FARM_ITEM}) {
    EXPECT_FALSE(goal.Counts(BaseItemData(id, 2, 1))) << "id " << ToInt(id);
  }
}

TEST(LevelRecords, ItemGoalComparesIdAndColour) {
  CollectData stones;
  stones.itemData = BaseItemData(ITEM_ID::FIVE_STONE, 0, 1);

  // The item has 4 hit points and the goal's record 1, yet it counts: hit points take no part in
  // the comparison.
  EXPECT_TRUE(stones.Counts(BaseItemData(ITEM_ID::FIVE_STONE, 0, 4)));
  EXPECT_FALSE(stones.Counts(BaseItemData(ITEM_ID::FIVE_STONE, 1, 1)));
  EXPECT_FALSE(stones.Counts(BaseItemData(ITEM_ID::TWO_STONE, 0, 1)));
  // A goal for stripes counts stripes only, not plain pieces of the colour.
  CollectData stripes;
  stripes.itemData = BaseItemData(ITEM_ID::ROW_ITEM, 3, 1);
  EXPECT_FALSE(stripes.Counts(BaseItemData(ITEM_ID::MATCH_ITEM, 3, 1)));
}

// The order of targetList matters. The row piece of colour 1 satisfies all three goals and gets
// position 0; the bomb of colour 1 fails the first, satisfies the colour goal and gets 1. A bomb
// of colour 2 fits none and gives -1, as does an empty list, so callers must check before
// indexing.
TEST(LevelRecords, AnItemCountsForTheFirstGoalItSatisfies) {
  LevelData level;
  level.targetList.resize(3);
  level.targetList[0].itemData = BaseItemData(ITEM_ID::ROW_ITEM, 1, 1);
  level.targetList[1].itemData = BaseItemData(ITEM_ID::MATCH_ITEM, 1, 1);
  level.targetList[2].itemData = BaseItemData(ITEM_ID::ROW_ITEM, 1, 1);

  EXPECT_EQ(level.FindCollectTarget(BaseItemData(ITEM_ID::ROW_ITEM, 1, 1)), 0);
  EXPECT_EQ(level.FindCollectTarget(BaseItemData(ITEM_ID::BOMB_ITEM, 1, 1)), 1);
  EXPECT_EQ(level.FindCollectTarget(BaseItemData(ITEM_ID::BOMB_ITEM, 2, 1)), -1);
  EXPECT_EQ(LevelData().FindCollectTarget(BaseItemData()), -1);
}

TEST(LevelRecords, EmptyGeneratorListBecomesRowZeroOfEveryColumn) {
  LevelData level;
  level.maxCols = 3;
  // maxCols has to be set before this call, since it decides how many generators are made: 3
  // columns give (0,0), (0,1) and (0,2).
  level.NormalizeGenSquareList();
  ASSERT_EQ(level.genSquareList.size(), 3u);
  for (int32_t col = 0; col < 3; ++col) {
    EXPECT_EQ(level.genSquareList[col].row, 0);
    EXPECT_EQ(level.genSquareList[col].col, col);
    EXPECT_TRUE(level.genSquareList[col].useDefault);
  }

  // A level that brings its own generator keeps just that one; the missing columns are not filled
  // in.
  LevelData own;
  own.maxCols = 3;
  own.genSquareList.emplace_back(2, 1);
  own.NormalizeGenSquareList();
  ASSERT_EQ(own.genSquareList.size(), 1u);
  EXPECT_EQ(own.genSquareList[0].row, 2);
}

TEST(LevelRecords, CellsAreRowMajorAndFlaggedCellsExist) {
  LevelData level;
  level.maxRows = 2;
  level.maxCols = 3;
  level.squareFlag = {true, false, true, true, true, true};

  // The index is row times maxCols plus column: 1 * 3 + 2 = 5, the last of the six flags.
  EXPECT_EQ(level.CellIndex(1, 2), 5u);
  EXPECT_TRUE(level.HasSquare(0, 0));
  EXPECT_FALSE(level.HasSquare(0, 1));
  EXPECT_TRUE(level.HasSquare(1, 2));
  // Asking for a cell off the board is allowed here and answers false. Row 2 would otherwise index
  // flag 6, past the end of the list.
  EXPECT_FALSE(level.HasSquare(2, 0));
  EXPECT_FALSE(level.HasSquare(0, -1));
  EXPECT_FALSE(level.IsOnBoard(0, 3));
  // CellIndex throws for a position off the board. Without the column check (0, 3) would give 3,
  // which is the valid index of cell (1, 0).
  EXPECT_THROW(level.CellIndex(0, 3), std::logic_error);
}

// Levels count from 1, so one is subtracted before dividing by 48 and added back to the remainder.
// Level 48 gives 47 / 48 = 0 and 47 % 48 + 1 = 48, the last place on page 0; level 49 gives page
// 1, place 1. The cases sit on both sides of each page boundary, where leaving out the subtraction
// would show.
TEST(LevelInfoPlacement, FortyEightLevelsPerMapPage) {
  struct Case {
    int32_t level, small, big;
  };
  for (const Case& c : {Case{1, 1, 0}, Case{47, 47, 0}, Case{48, 48, 0}, Case{49, 1, 1}, Case{96, 48, 1},
                        Case{97, 1, 2}}) {
    LevelData data;
    data.level = c.level;
    const LevelInfo info(data);
    EXPECT_EQ(info.small_level, c.small) << "level " << c.level;
    EXPECT_EQ(info.big_level, c.big) << "level " << c.level;
    EXPECT_EQ(info.data.level, c.level);
  }
  // The lowest 32-bit level must not overflow.
  EXPECT_EQ(LevelInfo::BigLevelOf(INT32_MIN), static_cast<int32_t>((int64_t{INT32_MIN} - 1) / 48));
}

}  // namespace
}  // namespace Tessera
