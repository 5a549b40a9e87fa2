// The item factory: items from records, and what generator cells drop.
#include <gtest/gtest.h>

#include <set>

#include "board/board_fixture.h"
#include "board/item_factory.h"
#include "board/match_item.h"
#include "levels/data.h"
#include "runtime/core/random.h"
#include "runtime/render/sprite_renderer.h"

namespace board_test {
namespace {

using nlohmann::json;

// The braces build a JSON object, because each inner pair starts with a string. Every entry gets
// one hit point, so tests that follow hits on generated items can count from 1.
json Gen(int32_t id, int32_t colour, int32_t probability) {
  return {{"itemData", {{"id", id}, {"color", colour}, {"hp", 1}}}, {"Probability", probability}};
}

class Factory : public BoardTest {
 protected:
  // The factory is one shared instance, so what it holds from an earlier board stays until the
  // next Build replaces it.
  ItemFactory& factory() { return ItemFactory::Instance(); }
  // The level's generator cells, as the factory keys them.
  const GenSquareData& Cell(size_t index) { return level().data->genSquareList.at(index); }
};

TEST_F(Factory, ItemsAreMadeFromTheirRecords) {
  Build(Sketch{.middle = {"_"}, .extra = {{"colorLimit", 3}}});
  auto record = std::make_shared<BaseItemData>(ITEM_ID::TWO_STONE, 0, 2);
  Item* stone = factory().CreateItem(record);
  ASSERT_NE(stone, nullptr);
  // Identity is compared, not content: the item and the caller hold the same record, so a later
  // change through one shows in the other.
  EXPECT_EQ(stone->baseData, record) << "the item keeps the record it was made from";
  EXPECT_EQ(stone->life, 2);
  EXPECT_EQ(stone->kinds, Data::ItemDatas().at(ITEM_ID::TWO_STONE).kind);
  EXPECT_EQ(stone->square(), nullptr);
  EXPECT_EQ(stone->gameObject().parent(), level().itemsRoot());
  EXPECT_EQ(stone->transform().localScale(), factory().originalScale);
  EXPECT_EQ(stone->itemRender()->maskInteraction, rt::SpriteMaskInteraction::VisibleInsideMask);

  // An id with no catalogue entry and a null record both give a null item, so callers have to
  // check the result.
  EXPECT_EQ(factory().CreateItem(std::make_shared<BaseItemData>(ITEM_ID{99}, 0, 1)), nullptr);
  EXPECT_EQ(factory().CreateItem(nullptr), nullptr);
}

TEST_F(Factory, APlainPieceOfNoColourDrawsOneWithinTheLevelsColours) {
  Build(Sketch{.middle = {"_"}, .extra = {{"colorLimit", 3}}});
  std::set<int32_t> seen;
  for (int i = 0; i < 60; ++i) {
    // A new record is needed on each pass. The factory replaces the -1 with the drawn colour in
    // the record itself, so a reused record would arrive with its colour already chosen and the
    // set would hold a single value.
    auto record = std::make_shared<BaseItemData>(ITEM_ID::MATCH_ITEM, -1, 1);
    Item* piece = factory().CreateItem(record);
    EXPECT_EQ(piece->color, record->color);
    seen.insert(piece->color);
  }
  // Limit 3 means colours 0 to 2. With even draws, the chance that 60 of them miss a colour is
  // about 3 x (2/3)^60, which is negligible.
  EXPECT_EQ(seen, (std::set<int32_t>{0, 1, 2}));
}

TEST_F(Factory, TheColourChangingPieceGetsItsOwnRecord) {
  Build(Sketch{.middle = {"_"}});
  auto record = std::make_shared<BaseItemData>(ITEM_ID::BUBBLE_ITEM, 3, 1);
  Item* bubble = factory().CreateItem(record);
  // Here the record is copied, unlike the stone's above. This piece changes colour during play,
  // and sharing would write each change back into the caller's record.
  EXPECT_NE(bubble->baseData, record);
  EXPECT_EQ(bubble->baseData->color, 3);
}

TEST_F(Factory, EachGeneratorCellDrawsFromItsOwnRules) {
  // Four cells cover the ways a table is chosen, and the default table always gives colour 1. An
  // empty genList and an absent one differ: the first means an even split, the second falls back
  // to the default.
  Build(Sketch{.middle = {"_ _ _ _ _"},
               .extra = {{"defaultGenList", {Gen(0, 1, 100)}},
                         {"genSquareList",
                          {{{"row", 0}, {"col", 0}, {"useDefault", false}, {"genList", {Gen(10, 0, 100)}}},
                           {{"row", 0}, {"col", 1}, {"useDefault", false}, {"genList", json::array()}},
                           {{"row", 0}, {"col", 2}, {"useDefault", false}},
                           {{"row", 0}, {"col", 3}, {"useDefault", true}, {"genList", {Gen(10, 0, 100)}}}}}}});
  EXPECT_EQ(factory().GenRandomItem(Cell(0))->id(), ITEM_ID::VIRUS) << "its own table";
  std::set<int32_t> evenColours;
  for (int i = 0; i < 80; ++i) evenColours.insert(factory().GenRandomItem(Cell(1))->color);
  EXPECT_EQ(evenColours, (std::set<int32_t>{0, 1, 2, 3, 4})) << "an empty own table: every colour evenly";
  // Five colours share 100 places, so the list holds 5 x 20 records.
  EXPECT_EQ(factory().CreatorOf(Cell(1))->probabilityMap().size(), 100u);
  EXPECT_EQ(factory().GenRandomItem(Cell(2))->color, 1) << "no own table: the default one";
  EXPECT_EQ(factory().GenRandomItem(Cell(3))->color, 1) << "useDefault wins over a table";
  // The one-row board has no generator at (4, 4), so the lookup by cell fails and the default
  // table answers.
  EXPECT_EQ(factory().GenRandomItem(GenSquareData(4, 4))->color, 1) << "an unknown cell: the default one";
}

TEST_F(Factory, GeneratedItemsDoNotShareTheirTableRecord) {
  Build(Sketch{.middle = {"_"},
               .extra = {{"colorLimit", 4},
                         {"defaultGenList", {Gen(0, -1, 50), Gen(14, 0, 50)}}}});
  // A fixed seed makes the draws below repeatable.
  rt::Random::Get().Seed(3);
  std::set<int32_t> colours;
  // About half of the 80 draws are stones, which leaves some 40 plain pieces to show four colours.
  // If the drawn colour were written into the table's record, the first draw would replace its -1
  // and the set would end with one colour.
  for (int i = 0; i < 80; ++i) {
    Item* item = factory().GenRandomItem(Cell(0));
    if (item->id() == ITEM_ID::MATCH_ITEM) colours.insert(item->color);
  }
  EXPECT_EQ(colours.size(), 4u) << "a random-colour entry keeps drawing every colour";

  Item* first = nullptr;
  Item* second = nullptr;
  // The loop runs until two stones have come up. Stones fill half the table, so this takes about
  // four draws on average.
  while (second == nullptr) {
    Item* stone = factory().GenRandomItem(Cell(0));
    if (stone->id() != ITEM_ID::TWO_STONE) continue;
    (first == nullptr ? first : second) = stone;
  }
  // The hit takes the first stone's record from 1 to 0. With a shared record the second stone
  // would drop to 0 as well.
  first->OnExternalCrush(CrashType::MATCH, nullptr);
  EXPECT_EQ(first->baseData->hp, 0);
  EXPECT_EQ(second->baseData->hp, 1) << "a hit on one stone does not weaken the others";
  // The next draw may be either entry. Both were written with one hit point, so life 1 shows that
  // the table itself was not worn down.
  EXPECT_EQ(factory().GenRandomItem(Cell(0))->life, 1);
}

TEST_F(Factory, TwoColourChangingPiecesFromOneEntryChangeIndependently) {
  Build(Sketch{.middle = {"_ _"}, .extra = {{"colorLimit", 5}, {"defaultGenList", {Gen(15, 0, 100)}}}});
  // Both pieces come from the same entry with colour 0, so they start equal and differ later only
  // if each owns its record.
  Item* a = factory().GenRandomItem(Cell(0));
  Item* b = factory().GenRandomItem(Cell(1));
  At(0, 0).AddItem(a);
  At(0, 1).AddItem(b);
  rt::Random::Get().Seed(11);
  // Only the first piece is updated. The loop stops as soon as the colours differ, and the limit
  // of 10 turns keeps a failure from hanging.
  for (int turn = 0; turn < 10 && a->color == b->color; ++turn) At(0, 0).OnUpdate();
  EXPECT_NE(a->color, b->color);
  EXPECT_EQ(b->baseData->color, 0);
}

TEST_F(Factory, TheBonusPhaseDropsAllSixColours) {
  Build(Sketch{.middle = {"_"}, .extra = {{"colorLimit", 4}}});
  const ItemRandomCreator& native = *factory().nativeCreator();
  // The level's limit of 4 plays no part here: 100 / 6 is 16 with a remainder, which adds one more
  // of each, so 6 x 17 = 102.
  EXPECT_EQ(native.probabilityMap().size(), 102u);
  std::set<int32_t> colours;
  // A creator passed as the second argument is used in place of the cell's own table.
  for (int i = 0; i < 120; ++i) colours.insert(factory().GenRandomItem(Cell(0), &native)->color);
  EXPECT_EQ(colours, (std::set<int32_t>{0, 1, 2, 3, 4, 5}));
}

TEST_F(Factory, AGeneratorWithNothingToDrawDropsNothing) {
  Build(Sketch{.middle = {"_"}});
  // With no entries and a limit of 0 the list is empty. The factory then returns null and logs an
  // error instead of drawing.
  const ItemRandomCreator empty({}, 0);
  EXPECT_EQ(factory().GenRandomItem(Cell(0), &empty), nullptr);
  EXPECT_TRUE(log.Contains("has nothing to draw", rt::LogLevel::Error));
}

TEST_F(Factory, SpritesByIdAndIndex) {
  Build(Sketch{.middle = {"_"}});
  ASSERT_NE(factory().GetItemSprites(ITEM_ID::MATCH_ITEM), nullptr);
  EXPECT_EQ(factory().GetItemSprites(ITEM_ID::MATCH_ITEM)->size(), 6u) << "one per colour";
  EXPECT_EQ(factory().GetItemSprites(ITEM_ID{99}), nullptr);
  // Valid indices are 0 to 5, so 6 is the first one past the end. Both bounds give null, as does
  // an unknown id.
  EXPECT_EQ(factory().GetItemSprite(ITEM_ID::MATCH_ITEM, 6), nullptr);
  EXPECT_EQ(factory().GetItemSprite(ITEM_ID::MATCH_ITEM, -1), nullptr);
}

TEST_F(Factory, TheColourLimitFollowsTheRunningGame) {
  Build(Sketch{.middle = {"_"}, .extra = {{"colorLimit", 2}}});
  EXPECT_EQ(factory().colorLimit, 2);
  // The old board is removed before the next is built. The factory outlives both, so its limit has
  // to be set again by each Build.
  app.scene().Clear();
  Build(Sketch{.middle = {"_"}, .extra = {{"colorLimit", 6}}});
  EXPECT_EQ(factory().colorLimit, 6);
}

}  // namespace
}  // namespace board_test

#include "app/app_facade.h"
#include "app/manager_name.h"
#include "effects/object_pool_manager.h"

namespace board_test {
namespace {

TEST_F(Factory, MakesOnePoolPerCatalogueEntryWhenThePoolServiceIsRegistered) {
  // The service is registered before Build, since the factory makes its pools while the board is
  // being set up.
  AppFacade::Instance().AddManager<ObjectPoolManager>(ManagerName::ObjectPoolManager);
  Build(Sketch{.middle = {"_"}});
  auto* pools = AppFacade::Instance().GetManager<ObjectPoolManager>(ManagerName::ObjectPoolManager);
  ASSERT_NE(pools, nullptr);
  for (const auto& [id, entry] : Data::ItemDatas()) {
    // Pools are keyed by the catalogue name, not by the numeric id.
    EXPECT_TRUE(pools->HasPool(entry.name)) << entry.name;
    EXPECT_EQ(pools->IdleCount(entry.name), 0u) << "pools start empty";
  }
}

}  // namespace
}  // namespace board_test
