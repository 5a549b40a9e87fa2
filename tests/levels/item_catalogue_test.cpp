/*
 * Checks the item catalogue in two ways: the shipped file must agree with the ids, flags and
 * effect names written out here, and small inline catalogues show how the reader treats sparse
 * keys and malformed entries. Reading yields two tables under the same ids, datas and infos, and
 * several tests look one item up in both. The shipped tests read the file afresh through
 * ShippedTables, while the level validation test takes the shared catalogue of the test helpers.
 * Adding an item to the shipped file means updating the expected table, the two size checks and
 * the id range in the validation test.
 */
#include "levels/item_catalogue.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "levels/item_id.h"
#include "levels/level_reader.h"
#include "shipped_content.h"

namespace Tessera {
namespace {

using levels_test::ReadResourceJson;
using nlohmann::json;

// Any problem in the shipped file fails the calling test, but the tables are still returned: a
// fatal gtest assertion cannot be used in a function that returns a value.
ItemTables ShippedTables() {
  DataProblems problems;
  ItemTables tables = ReadItemTables(ReadResourceJson("Config/ItemInfo.json"), problems);
  EXPECT_EQ(problems, DataProblems{});
  return tables;
}

// The numbers for kind are written out by hand, so a changed entry in the file shows up here
// instead of being compared with itself.
TEST(ShippedCatalogue, EveryIdHasAnEntryOfItsClassAndKind) {
  struct Expected {
    ITEM_ID id;
    const char* type;
    int32_t kind;
  };
  const Expected table[] = {
      {ITEM_ID::MATCH_ITEM, "MatchItem", 0},      {ITEM_ID::ROW_ITEM, "MatchItem", 1},
      {ITEM_ID::COL_ITEM, "MatchItem", 2},        {ITEM_ID::FIVE_STONE, "Obstacle", 1},
      {ITEM_ID::MOVE_STONE, "Obstacle", 1},       {ITEM_ID::LOCK, "CoverItem", 0},
      {ITEM_ID::OIL, "Overlay", 1},               {ITEM_ID::BOMB_ITEM, "MatchItem", 3},
      {ITEM_ID::COLORFUL_ITEM, "ColorfulItem", 0}, {ITEM_ID::ICE, "FloorItem", 0},
      {ITEM_ID::VIRUS, "Obstacle", 2},            {ITEM_ID::EXIT_ITEM_1, "Obstacle", 3},
      {ITEM_ID::FENCE, "Bar", 0},                 {ITEM_ID::EXIT_ITEM_2, "Obstacle", 4},
      {ITEM_ID::TWO_STONE, "Obstacle", 1},        {ITEM_ID::BUBBLE_ITEM, "MatchItem", 4},
      {ITEM_ID::ADD_5_MOVES_ITEM, "MatchItem", 5}, {ITEM_ID::REMAIN_ITEM, "RemainItem", 0},
      {ITEM_ID::STRONG_STONE, "Obstacle", 1},     {ITEM_ID::FARM_ITEM, "FunctionItem", 0},
  };
  const ItemTables tables = ShippedTables();
  // The table has 20 rows with 20 different ids. With both sizes fixed at 20 and each id looked up
  // below, an entry that the table does not list cannot slip in.
  ASSERT_EQ(tables.datas.size(), 20u);
  ASSERT_EQ(tables.infos.size(), 20u);
  for (const Expected& e : table) {
    SCOPED_TRACE(ToInt(e.id));
    // Checked first because at() throws on a missing id, which would end the test before the
    // remaining rows are compared.
    ASSERT_TRUE(tables.datas.contains(e.id));
    const ItemData& data = tables.datas.at(e.id);
    const ItemInfo& info = tables.infos.at(e.id);
    EXPECT_EQ(data.id, e.id);
    EXPECT_EQ(data.type, e.type);
    EXPECT_EQ(data.kind, e.kind);
    EXPECT_EQ(info.type, e.type);
    EXPECT_EQ(info.kind, e.kind);
    EXPECT_EQ(info.name, data.name);
  }
}

// These flags are compared with literal expectations per item, since a wrong flag is still a
// well-formed boolean that the reader accepts.
TEST(ShippedCatalogue, BehaviourFlagsMatchTheItems) {
  const ItemTables tables = ShippedTables();
  // The lock pins the piece under it; oil does not.
  EXPECT_TRUE(tables.infos.at(ITEM_ID::LOCK).canLock);
  EXPECT_FALSE(tables.infos.at(ITEM_ID::OIL).canLock);
  EXPECT_TRUE(tables.infos.at(ITEM_ID::FENCE).canLock);
  // Stones stay put; exit pieces fall and swap so they can be brought to an exit.
  for (ITEM_ID stone : {ITEM_ID::FIVE_STONE, ITEM_ID::MOVE_STONE, ITEM_ID::TWO_STONE, ITEM_ID::STRONG_STONE}) {
    EXPECT_FALSE(tables.infos.at(stone).canFall) << ToInt(stone);
    EXPECT_FALSE(tables.infos.at(stone).canSwitch) << ToInt(stone);
  }
  for (ITEM_ID exitPiece : {ITEM_ID::EXIT_ITEM_1, ITEM_ID::EXIT_ITEM_2}) {
    EXPECT_TRUE(tables.infos.at(exitPiece).canFall) << ToInt(exitPiece);
    EXPECT_TRUE(tables.infos.at(exitPiece).canSwitch) << ToInt(exitPiece);
  }
}

TEST(ShippedCatalogue, TemplateNamesAreDistinctBecausePoolsAreNamedByThem) {
  std::set<std::string> names;
  // The loop binds a data member of the returned temporary, which keeps the whole temporary alive
  // until the loop ends. Going through a function that returns a reference would not be sure to do
  // so.
  for (const auto& [id, data] : ShippedTables().datas) {
    EXPECT_FALSE(data.name.empty()) << ToInt(id);
    // insert reports false in second when the name is already in the set, so the failure names the
    // later of the two entries.
    EXPECT_TRUE(names.insert(data.name).second) << "template name used twice: " << data.name;
  }
}

TEST(ShippedCatalogue, EveryDestructionEffectThatCanBePlayedIsLoaded) {
  // Effects are loaded per colour ("0"-"5") for "MatchItem" entries and per hit point ("1"-maxHP)
  // for the others; pools are shared by name, so a played name must be loaded by some entry.
  const ItemTables tables = ShippedTables();
  // The first pass collects each name that gets loaded, the second asks for each name that can be
  // played. An entry that is not a "MatchItem", with the prefix "effect_crate_" and maxHP 2, adds
  // "effect_crate_1" and "effect_crate_2".
  std::set<std::string> loaded;
  for (const auto& [id, info] : tables.infos) {
    if (info.CrashEffect.empty()) continue;
    if (info.type == "MatchItem") {
      for (int colour = 0; colour < 6; ++colour) loaded.insert(info.CrashEffect + std::to_string(colour));
    } else {
      for (int stage = 1; stage <= info.maxHP; ++stage) loaded.insert(info.CrashEffect + std::to_string(stage));
    }
  }
  // This pass chooses by id, not by type as the first one does. Row, column and bomb pieces are
  // "MatchItem" entries, loaded with the suffixes 0 to 5, yet they are checked in the last branch
  // by hit points. The colourful item is left out of the check.
  for (const auto& [id, info] : tables.infos) {
    if (info.CrashEffect.empty() || id == ITEM_ID::COLORFUL_ITEM) continue;
    SCOPED_TRACE(ToInt(id));
    if (id == ITEM_ID::MATCH_ITEM || id == ITEM_ID::BUBBLE_ITEM || id == ITEM_ID::ADD_5_MOVES_ITEM ||
        id == ITEM_ID::REMAIN_ITEM) {  // chosen by colour
      for (int colour = 0; colour < 6; ++colour) EXPECT_TRUE(loaded.contains(info.CrashEffect + std::to_string(colour)));
    } else if (id == ITEM_ID::LOCK || id == ITEM_ID::OIL) {  // a fixed suffix
      EXPECT_TRUE(loaded.contains(info.CrashEffect + "1"));
    } else {  // by the hit points left after the hit, plus one
      // With maxLife 3 the hit points left can be 2, 1 or 0, which asks for the suffixes 3, 2 and
      // 1. Loading counts up to maxHP of the other record, so for entries loaded by hit point a
      // maxLife above maxHP fails here unless another entry loads the missing name.
      for (int hp = 0; hp < tables.datas.at(id).maxLife; ++hp) {
        EXPECT_TRUE(loaded.contains(info.CrashEffect + std::to_string(hp + 1))) << "hp " << hp;
      }
    }
  }
}

TEST(ShippedCatalogue, LevelValidationAcceptsExactlyTheCataloguedIds) {
  // The one-cell level is complete except for its middle item, so the id put there decides whether
  // problems are found.
  const json base = json::parse(R"({"level": 1, "maxRows": 1, "maxCols": 1, "colorLimit": 3,
    "squareFlag": [true], "bottomItems": [null], "coverItems": [null], "targetList": []})");
  const ItemDataMap& catalogue = levels_test::ShippedCatalogue();
  // The range goes one step past each end: -1 and 20 must be refused, 0 to 19 accepted.
  for (int32_t id = -1; id <= 20; ++id) {
    json level = base;
    level["middleItems"] = json::array({{{"id", id}}});
    const bool known = id >= 0 && id <= 19;
    EXPECT_EQ(ValidateLevel(level, catalogue).empty(), known) << "id " << id;
  }
}

TEST(CatalogueReader, KeysAreIdsAndNeedNotBeContiguous) {
  // An id needs no named enumerator: the reader must keep 40 as it stands. Together with 12 it
  // also leaves a gap, so the tables cannot be indexed by position.
  constexpr ITEM_ID kCrate{40};  // an item only the catalogue names
  DataProblems problems;
  const ItemTables tables = ReadItemTables(json::parse(R"({
    "12": {"id": 12, "name": "fence", "type": "Bar", "kind": 0, "life": 1, "canLock": true, "score": 0,
           "Chinese": "栅栏", "unknownKey": [1]},
    "40": {"id": 40, "name": "crate", "type": "Obstacle", "kind": 1, "maxHP": 2, "score": 100,
           "soundName": "sound_clear_stone", "CrashEffect": "effect_crate_"}
  })"), problems);
  // The key the reader does not know, "unknownKey", is passed over without a problem.
  EXPECT_EQ(problems, DataProblems{});
  ASSERT_EQ(tables.datas.size(), 2u);
  EXPECT_EQ(tables.datas.at(ITEM_ID::FENCE).name, "fence");
  EXPECT_EQ(tables.datas.at(ITEM_ID::FENCE).life, 1);
  EXPECT_TRUE(tables.infos.at(ITEM_ID::FENCE).canLock);
  EXPECT_EQ(tables.infos.at(ITEM_ID::FENCE).Chinese, "栅栏");
  EXPECT_EQ(tables.infos.at(kCrate).maxHP, 2);
  EXPECT_EQ(tables.infos.at(kCrate).score, 100);
  EXPECT_EQ(tables.infos.at(kCrate).CrashEffect, "effect_crate_");
  EXPECT_EQ(tables.infos.at(kCrate).soundName, "sound_clear_stone");
}

// A problem is a path and a message. The path is empty for the document itself, the key for a
// whole entry, and key and field joined by a dot for one field. Entries with several bad fields
// expect one problem for each, so reading must go on after the first.
TEST(CatalogueReader, ReportsEveryMalformedEntry) {
  struct Case {
    const char* catalogue;
    DataProblems expected;
  };
  const Case cases[] = {
      {R"([])", {{"", "expected object, found array"}}},
      {R"({"stone": {"id": 3}})", {{"stone", "the key must be an item id written as a decimal integer"}}},
      {R"({"-1": {"id": -1}})", {{"-1", "-1 is not an item id (ids are 0 or more)"}}},
      {R"({"3": {"id": 4}})", {{"3.id", "id 4 does not match the entry's key 3"}}},
      {R"({"3": {"name": "stone"}})", {{"3.id", "missing; it must equal the entry's key 3"}}},
      {R"({"3": "stone"})", {{"3", "expected object, found string"}}},
      {R"({"5": {"id": 5, "score": "100", "canLock": 1}})",
       {{"5.canLock", "expected boolean, found integer"}, {"5.score", "expected integer, found string"}}},
      // Start-up walks every hit stage: a count this large would keep it walking for ever.
      {R"({"3": {"id": 3, "maxHP": 2147483647, "life": -1, "maxLife": 1000}})",
       {{"3.life", "must be between 0 and 999, found -1"},
        {"3.maxLife", "must be between 0 and 999, found 1000"},
        {"3.maxHP", "must be between 0 and 999, found 2147483647"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.catalogue);
    EXPECT_EQ(ValidateItemCatalogue(json::parse(c.catalogue)), c.expected);
  }
}

}  // namespace
}  // namespace Tessera
