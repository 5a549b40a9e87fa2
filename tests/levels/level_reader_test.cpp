/*
 * Checks the path of a level from JSON text to game data: validation collects problems as pairs of
 * path and message, parsing turns a sound document into records, and ReadLevel joins the two and
 * logs what it refuses. Most tests start from one small sound level, change it in memory and
 * compare the complete problem list, so a missing, additional or reordered problem fails them.
 * Validation comes before parsing wherever both are used. The generator tests also pin the rule
 * that a board must be able to come to rest.
 */
#include "levels/level_reader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "runtime/log/debug.h"
#include "shipped_content.h"

namespace Tessera {
namespace {

using levels_test::ShippedCatalogue;
using nlohmann::json;

// A playable 3 x 3 level: random plain pieces, one colour goal.
json SmallLevel() {
  // Nine entries fill the 3 x 3 board in row order, so cell (row, col) has index row * 3 + col and
  // the centre (1, 1) is index 4. Colour -1 stands for a random colour.
  json cells = json::array();
  for (int i = 0; i < 9; ++i) cells.push_back({{"id", 0}, {"color", -1}});
  // The tests below rely on these values: level 7 matches the file number they pass, colorLimit 4
  // puts colours 0 to 3 in play, and the nine-entry arrays fit the board exactly. A change here
  // shifts the expected messages in the tables.
  return {
      {"level", 7},
      {"moves", 20},
      {"maxRows", 3},
      {"maxCols", 3},
      {"colorLimit", 4},
      {"star1", 100},
      {"star2", 200},
      {"star3", 300},
      {"squareFlag", json::array({true, true, true, true, true, true, true, true, true})},
      {"bottomItems", json(std::vector<std::nullptr_t>(9, nullptr))},
      {"middleItems", cells},
      {"coverItems", json(std::vector<std::nullptr_t>(9, nullptr))},
      {"targetList", json::array({{{"itemData", {{"id", 0}, {"color", 1}}}, {"count", 10}}})},
  };
}

// This is the baseline for the tests that break the level. If the untouched level had a problem of
// its own, it would also turn up in their exact comparisons.
TEST(LevelReader, SmallLevelIsValid) {
  EXPECT_EQ(ValidateLevel(SmallLevel(), ShippedCatalogue(), 7), DataProblems{});
}

// A board that is not square shows whether rows and columns are mixed up: with 3 columns, cell (1,
// 0) is index 3, whereas multiplying by the 2 rows would give index 2. The document also uses the
// optional lists and an unknown key, which must be accepted without a problem.
TEST(LevelReader, TwoByThreeBoardWithAMissingCell) {
  // The entry of the missing cell (0, 1) is never read, so an unknown id there is no problem.
  const json level = json::parse(R"({
    "level": 2, "moves": 15, "maxRows": 2, "maxCols": 3, "colorLimit": 5, "unknownKey": {"x": 1},
    "squareFlag": [true, false, true, true, true, true],
    "bottomItems": [null, null, {"id": 9, "hp": 2}, null, null, null],
    "middleItems": [{"id": 0, "color": 3}, {"id": 999}, {"id": 3, "hp": 5}, {"id": 17, "hp": 6, "color": 2},
                    null, {"id": 0, "color": -1}],
    "coverItems": [null, null, null, {"id": 5}, null, null],
    "outItems": [{"id": 12, "row": 1, "col": 1, "direction": 3}],
    "roadList": [[{"row": 1, "col": 0, "direction": 3}, {"row": 1, "col": 1, "direction": 3}]],
    "doorList": [{"beginRow": 0, "beginCol": 0, "endRow": 1, "endCol": 2}],
    "exitList": [{"row": 1, "col": 2}],
    "targetList": [{"itemData": {"id": 3, "color": 0}, "count": 1}],
    "genSquareList": [{"row": 0, "col": 0, "useDefault": false, "genList": []}, {"row": 0, "col": 2, "useDefault": false}],
    "guideDataList": [{"inputPoints": [{"x": 1, "y": 0}], "pagePoint": {"x": 5, "y": -40}, "imageUrl": "guide_1"}]
  })");
  // Parsing follows only when the problem list is empty, and the file number 2 must agree with the
  // document's own level. The assertion ends the test here otherwise, since the lines below follow
  // pointers and indexes into the parsed lists.
  ASSERT_EQ(ValidateLevel(level, ShippedCatalogue(), 2), DataProblems{});

  const LevelData data = ParseLevelData(level);
  EXPECT_EQ(data.level, 2);
  EXPECT_EQ(data.moves, 15);
  EXPECT_TRUE(data.HasSquare(0, 0));
  // The second flag is false, and index 1 is row 0, column 1. The arrays keep their full length of
  // six all the same: a missing cell still takes up an entry, so the indexes of later cells do not
  // move.
  EXPECT_FALSE(data.HasSquare(0, 1));
  ASSERT_EQ(data.middleItems.size(), 6u);
  EXPECT_EQ(data.middleItems[2]->id, ITEM_ID::FIVE_STONE);
  EXPECT_EQ(data.middleItems[2]->hp, 5);
  EXPECT_EQ(data.middleItems[3]->color, 2);
  // Index 4 is cell (1, 1), which exists but holds null in the document. It becomes a null
  // pointer, so code that reads a cell must test the pointer even where HasSquare is true.
  EXPECT_EQ(data.middleItems[4], nullptr);
  // Parsing leaves the random colour as -1; no colour is drawn at this stage.
  EXPECT_EQ(data.middleItems[5]->color, -1);
  EXPECT_EQ(data.bottomItems[2]->hp, 2);
  EXPECT_EQ(data.coverItems[3]->id, ITEM_ID::LOCK);
  ASSERT_EQ(data.outItems.size(), 1u);
  EXPECT_EQ(data.outItems[0]->direction, 3);
  ASSERT_EQ(data.roadList.size(), 1u);
  // Cells of a road keep the order in which the document lists them: entry 0 is (1, 0) and entry 1
  // is (1, 1).
  EXPECT_EQ(data.roadList[0][1].col, 1);
  ASSERT_EQ(data.doorList.size(), 1u);
  EXPECT_EQ(data.doorList[0].endCol, 2);
  ASSERT_EQ(data.exitList.size(), 1u);
  EXPECT_EQ(data.exitList[0].row, 1);
  // An empty own table and an absent one are different: only the absent one falls back.
  ASSERT_EQ(data.genSquareList.size(), 2u);
  ASSERT_TRUE(data.genSquareList[0].genList.has_value());
  EXPECT_TRUE(data.genSquareList[0].genList->empty());
  EXPECT_FALSE(data.genSquareList[1].genList.has_value());
  ASSERT_EQ(data.guideDataList.size(), 1u);
  // The document gives x and y by name, and Point takes them in that order. The page point below
  // has a negative y, so guide positions are not limited to values of 0 or more.
  EXPECT_EQ(data.guideDataList[0].inputPoints[0], Point(1, 0));
  EXPECT_EQ(data.guideDataList[0].pagePoint, Point(5, -40));
  EXPECT_EQ(data.guideDataList[0].imageUrl, "guide_1");
}

// One row of the table below: an edit that spoils a sound level, and the complete list of problems
// that must follow from it.
struct MalformedCase {
  const char* name;
  // Edits the level in place. It gets a fresh copy, so it may erase or replace anything, even the
  // whole document.
  std::function<void(json&)> breakLevel;
  // Compared as a whole and in order, so an edit that breaks two rules must list both, as the case
  // for level 0 does.
  DataProblems expected;
};

// Paths name the place from the root of the document, with indexes counted from 0, and a problem
// of the document itself has an empty path. Integers meet two separate rules: 3000000000 fails for
// not fitting 32 bits, while -2147483648 does fit and is refused by the range of its field
// instead.
TEST(LevelReader, EachBrokenRuleIsReportedWithItsPathAndMessage) {
  // Some fields may be absent and are then judged by a default: without colorLimit the message
  // reports 0, which is below the minimum of 2. Edges may leave out row and col, as the case with
  // direction -1 does, without a second problem.
  const std::vector<MalformedCase> cases = {
      {"missing squareFlag", [](json& l) { l.erase("squareFlag"); }, {{"squareFlag", "required array is missing"}}},
      {"missing bottomItems", [](json& l) { l.erase("bottomItems"); }, {{"bottomItems", "required array is missing"}}},
      {"missing middleItems", [](json& l) { l.erase("middleItems"); }, {{"middleItems", "required array is missing"}}},
      {"missing coverItems", [](json& l) { l.erase("coverItems"); }, {{"coverItems", "required array is missing"}}},
      {"missing targetList", [](json& l) { l.erase("targetList"); }, {{"targetList", "required array is missing"}}},
      {"goal without itemData", [](json& l) { l["targetList"][0].erase("itemData"); },
       {{"targetList[0].itemData", "required object is missing"}}},
      {"short middleItems", [](json& l) { l["middleItems"].erase(8); }, {{"middleItems", "expected 9 entries, found 8"}}},
      {"short squareFlag", [](json& l) { l["squareFlag"] = json::array({true}); },
       {{"squareFlag", "expected 9 entries, found 1"}}},
      {"edge direction 4",
       [](json& l) { l["outItems"] = json::array({{{"id", 12}, {"row", 0}, {"col", 0}, {"direction", 4}}}); },
       {{"outItems[0].direction", "edge direction must be between 0 and 3, found 4"}}},
      {"edge direction -1",
       [](json& l) { l["outItems"] = json::array({{{"id", 12}, {"direction", -1}}}); },
       {{"outItems[0].direction", "edge direction must be between 0 and 3, found -1"}}},
      {"colorLimit 7", [](json& l) { l["colorLimit"] = 7; }, {{"colorLimit", "must be between 2 and 6, found 7"}}},
      {"colorLimit absent", [](json& l) { l.erase("colorLimit"); },
       {{"colorLimit", "must be between 2 and 6, found 0"}}},
      // Every piece that falls in would match: the board never comes to rest.
      {"one colour", [](json& l) { l["colorLimit"] = 1; }, {{"colorLimit", "must be between 2 and 6, found 1"}}},
      {"no rows", [](json& l) { l["maxRows"] = 0; }, {{"maxRows", "must be between 1 and 9, found 0"}}},
      {"negative columns", [](json& l) { l["maxCols"] = -2; }, {{"maxCols", "must be between 1 and 9, found -2"}}},
      // Taller than the screen shows, and tall columns cascade without end.
      {"50 rows", [](json& l) { l["maxRows"] = 50; }, {{"maxRows", "must be between 1 and 9, found 50"}}},
      {"level 0", [](json& l) { l["level"] = 0; },
       {{"level", "must be between 1 and 99999, found 0"}, {"level", "level 0 does not match the file's number 7"}}},
      {"negative moves", [](json& l) { l["moves"] = -1; }, {{"moves", "must be between 0 and 999, found -1"}}},
      {"stars at the largest int", [](json& l) { l["star3"] = 2147483647; },
       {{"star3", "must be between 0 and 1000000000, found 2147483647"}}},
      {"hp at the smallest int", [](json& l) { l["middleItems"][1] = {{"id", 3}, {"hp", -2147483648LL}}; },
       {{"middleItems[1].hp", "must be between 0 and 999, found -2147483648"}}},
      {"countdown of a thousand turns", [](json& l) { l["middleItems"][1] = {{"id", 17}, {"hp", 1000}}; },
       {{"middleItems[1].hp", "must be between 0 and 999, found 1000"}}},
      {"negative goal", [](json& l) { l["targetList"][0]["count"] = -5; },
       {{"targetList[0].count", "must be between 0 and 9999, found -5"}}},
      {"every generator one colour",
       [](json& l) {
         // A single entry takes the full share of 100, so nothing is left for the other colours
         // and all generators drop plain pieces of colour 2. Each falling piece would then match
         // its neighbours again.
         l["defaultGenList"] = json::array({{{"itemData", {{"id", 0}, {"color", 2}}}, {"Probability", 100}}});
       },
       {{"defaultGenList",
         "every generator makes plain pieces of one colour only; the board would never come to rest"}}},
      {"too many edges", [](json& l) { l["outItems"] = json(std::vector<json>(325, {{"id", 12}})); },
       {{"outItems", "holds 325 entries; at most 324 are allowed"}}},
      {"moves as text", [](json& l) { l["moves"] = "20"; }, {{"moves", "expected integer, found string"}}},
      {"level as fraction", [](json& l) { l["level"] = 7.5; }, {{"level", "expected integer, found number"}}},
      {"integer beyond 32 bits", [](json& l) { l["star3"] = 3000000000LL; },
       {{"star3", "expected a 32-bit integer, found 3000000000"}}},
      {"cell entry as text", [](json& l) { l["middleItems"][4] = "piece"; },
       {{"middleItems[4]", "expected object or null, found string"}}},
      {"flag as number", [](json& l) { l["squareFlag"][0] = 1; }, {{"squareFlag[0]", "expected boolean, found integer"}}},
      {"goals as object", [](json& l) { l["targetList"] = json::object(); }, {{"targetList", "expected array, found object"}}},
      {"useDefault as text",
       [](json& l) { l["genSquareList"] = json::array({{{"useDefault", "no"}}}); },
       {{"genSquareList[0].useDefault", "expected boolean, found string"}}},
      {"road as object", [](json& l) { l["roadList"] = json::array({json::object()}); },
       {{"roadList[0]", "expected array, found object"}}},
      {"unknown middle id", [](json& l) { l["middleItems"][4]["id"] = 42; },
       {{"middleItems[4].id", "item id 42 is not in the catalogue"}}},
      {"unknown goal id", [](json& l) { l["targetList"][0]["itemData"]["id"] = 20; },
       {{"targetList[0].itemData.id", "item id 20 is not in the catalogue"}}},
      {"unknown generated id",
       [](json& l) { l["defaultGenList"] = json::array({{{"itemData", {{"id", -3}}}, {"Probability", 10}}}); },
       {{"defaultGenList[0].itemData.id", "-3 is not an item id (ids are 0 or more)"}}},
      {"unknown id in a cell's own table",
       [](json& l) {
         // The table is two lists deep, and the expected path has to name both indexes. The entry
         // has no Probability and its cell no row or col, yet the unknown id is the single problem
         // expected.
         l["genSquareList"] = json::array({{{"useDefault", false}, {"genList", json::array({{{"itemData", {{"id", 77}}}}})}}});
       },
       {{"genSquareList[0].genList[0].itemData.id", "item id 77 is not in the catalogue"}}},
      {"colour out of range", [](json& l) { l["middleItems"][2]["color"] = 6; },
       {{"middleItems[2].color", "colour must be between -1 and 5, found 6"}}},
      {"road cell below the board",
       [](json& l) { l["roadList"] = json::array({json::array({{{"row", 0}, {"col", 0}}, {{"row", 3}, {"col", 0}}})}); },
       {{"roadList[0][1]", "road cell (3, 0) is outside the 3 x 3 board"}}},
      {"negative road direction",
       [](json& l) { l["roadList"] = json::array({json::array({{{"direction", -1}}, {{"col", 1}}})}); },
       {{"roadList[0][0].direction", "road direction must be 0 or more, found -1"}}},
      {"gate exit right of the board",
       [](json& l) { l["doorList"] = json::array({{{"beginRow", 0}, {"beginCol", 0}, {"endRow", 0}, {"endCol", 5}}}); },
       {{"doorList[0]", "gate exit cell (0, 5) is outside the 3 x 3 board"}}},
      {"gate entry above the board",
       [](json& l) { l["doorList"] = json::array({{{"beginRow", -1}, {"beginCol", 1}, {"endRow", 2}, {"endCol", 1}}}); },
       {{"doorList[0]", "gate entry cell (-1, 1) is outside the 3 x 3 board"}}},
      {"exit cell outside", [](json& l) { l["exitList"] = json::array({{{"row", 9}, {"col", 9}}}); },
       {{"exitList[0]", "exit cell (9, 9) is outside the 3 x 3 board"}}},
      {"level number differs from the file", [](json& l) { l["level"] = 8; },
       {{"level", "level 8 does not match the file's number 7"}}},
      {"not an object", [](json& l) { l = json::array(); }, {{"", "expected object, found array"}}},
  };

  // Building the level anew for each case keeps one edit from leaking into the next. The trace
  // adds the case name to a failure, as all cases share the one expectation below.
  for (const MalformedCase& c : cases) {
    SCOPED_TRACE(c.name);
    json level = SmallLevel();
    c.breakLevel(level);
    // The file number 7 is passed so that the rule comparing it with the level field is active;
    // the cases for level 0 and level 8 depend on it.
    EXPECT_EQ(ValidateLevel(level, ShippedCatalogue(), 7), c.expected);
  }
}

// What the game shares out: entries in order until 100, the rest to the colours no entry names.
TEST(LevelReader, GeneratorsThatMakeTwoColoursOrMoreArePlayable) {
  // Arguments are item id, colour and share. In the table below id 0 is a plain piece and id 3 a
  // stone, so entry(0, 2, 60) reads as 60 of 100 plain pieces in colour 2.
  const auto entry = [](int32_t id, int32_t colour, int32_t share) {
    return json{{"itemData", {{"id", id}, {"color", colour}}}, {"Probability", share}};
  };
  // Gives the top cell of a column its own table. useDefault has to be false for the cell to use
  // that table and not the default one.
  const auto column = [](int32_t col, const json& table) {
    return json{{"row", 0}, {"col", col}, {"useDefault", false}, {"genList", table}};
  };
  // With colours 0 to 3 in play, one colour at 60 leaves 40 for the other three, so the board can
  // settle. Colour 1 at 50 with stones at 50 uses up the 100, and colour 1 is the only plain
  // colour left. When colour 1 takes 100, a later entry for colour 2 gets nothing. Colour 5 is not
  // in play, so its entry is passed over and the full 100 goes to the four colours.
  const struct {
    const char* name;
    // Top-level keys merged over the small level; an empty object leaves it as it is.
    json extra;
    bool playable;
  } cases[] = {
      {"all colours", json::object(), true},
      {"one colour at 60 %, the rest shared", {{"defaultGenList", json::array({entry(0, 2, 60)})}}, true},
      {"random colour", {{"defaultGenList", json::array({entry(0, -1, 100)})}}, true},
      {"stones only", {{"defaultGenList", json::array({entry(3, 0, 100)})}}, true},
      {"one colour and stones", {{"defaultGenList", json::array({entry(0, 1, 50), entry(3, 0, 50)})}}, false},
      {"a colour past the limit is ignored", {{"defaultGenList", json::array({entry(0, 5, 100)})}}, true},
      {"one colour after a full share", {{"defaultGenList", json::array({entry(0, 1, 100), entry(0, 2, 100)})}},
       false},
      {"two columns, two colours",
       {{"genSquareList",
         json::array({column(0, json::array({entry(0, 1, 100)})), column(1, json::array({entry(0, 2, 100)}))})}},
       true},
      {"two columns, one colour",
       {{"genSquareList",
         json::array({column(0, json::array({entry(0, 1, 100)})), column(1, json::array({entry(0, 1, 100)}))})}},
       false},
      {"an own empty table draws all colours", {{"genSquareList", json::array({column(0, json::array())})}}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The columns that get no table of their own still have to be judged. In the two-column cases
    // column 2 has none, so the expected result also depends on how the validator treats such a
    // column.
    json level = SmallLevel();
    // update replaces or adds whole top-level keys and does not merge inside them. That is enough
    // here, since the small level has no generator lists.
    level.update(c.extra);
    const DataProblems problems = ValidateLevel(level, ShippedCatalogue(), 7);
    // The message is streamed only if there is one, because front() on an empty list is undefined.
    // Being an assertion, it also protects the front() call below: a case that should be refused
    // but gave no problem stops here.
    ASSERT_EQ(problems.empty(), c.playable) << (problems.empty() ? "" : problems.front().message);
    if (!c.playable) {
      // Only part of the text is compared, because the wording could differ with the table that
      // causes the problem. The full message is pinned in the table of broken rules.
      EXPECT_THAT(problems.front().message, testing::HasSubstr("one colour only"));
    }
  }
}

// Both limits are checked on the raw text, ahead of the level rules, and each gives one problem
// with an empty path.
TEST(LevelReader, TooLargeOrTooDeepFilesAreRefusedUnread) {
  // The padding alone is 1048576 bytes, so together with the level it is over the limit. Trailing
  // spaces are valid JSON, which leaves the size as the one reason to refuse this text.
  const std::string large = SmallLevel().dump() + std::string(1024 * 1024, ' ');
  EXPECT_EQ(ValidateLevelText(large, ShippedCatalogue()),
            (DataProblems{{"", "the file is " + std::to_string(large.size()) + " bytes; a level is at most 1048576"}}));
  json level = SmallLevel();
  json deep = json::array();
  // Starts from one empty array and wraps it 64 times, giving 65 arrays inside the level object.
  // That is beyond the 64 allowed, and the nesting is reported instead of the wrong shape of the
  // guide list.
  for (int i = 0; i < 64; ++i) deep = json::array({deep});
  level["guideDataList"] = deep;
  EXPECT_EQ(ValidateLevelText(level.dump(), ShippedCatalogue()),
            (DataProblems{{"", "arrays and objects are nested deeper than 64 levels"}}));
  // Brackets inside texts are not nesting.
  level["guideDataList"] = json::array({{{"imageUrl", std::string(100, '[')}}});
  // The text holds 100 opening brackets, more than the depth limit. A depth count that did not
  // skip quoted text would refuse this level.
  EXPECT_EQ(ValidateLevelText(level.dump(), ShippedCatalogue()), DataProblems{});
}

// The four edits are independent, and the expected list fixes the order of the report: the missing
// array, then the range of a field, then the array length, then the contents of a cell. It is not
// the order of the edits above it.
TEST(LevelReader, EveryProblemIsReportedNotJustTheFirst) {
  json level = SmallLevel();
  level.erase("targetList");
  level["colorLimit"] = 9;
  level["middleItems"][0]["id"] = 50;
  // Removing the first entry moves the others down by one, but they are all null, so the length of
  // 8 is the only thing that becomes wrong.
  level["coverItems"].erase(0);
  const DataProblems expected = {
      {"targetList", "required array is missing"},
      {"colorLimit", "must be between 2 and 6, found 9"},
      {"coverItems", "expected 9 entries, found 8"},
      {"middleItems[0].id", "item id 50 is not in the catalogue"},
  };
  EXPECT_EQ(ValidateLevel(level, ShippedCatalogue()), expected);
}

// A type error must not set off follow-up problems, such as a range message for a default value
// that stands in for the unreadable one.
TEST(LevelReader, AValueOfTheWrongTypeIsReportedOnce) {
  // Rows of the wrong type leave the board size unknown: no size or length rules follow from it.
  json level = SmallLevel();
  level["maxRows"] = "3";
  // The text "0" is not converted to a number. The entry is still checked although the board size
  // is unknown, so the second problem is expected too.
  level["middleItems"][1]["id"] = "0";
  const DataProblems expected = {
      {"maxRows", "expected integer, found string"},
      {"middleItems[1].id", "expected integer, found string"},
  };
  EXPECT_EQ(ValidateLevel(level, ShippedCatalogue()), expected);
}

// Entry 4 belongs to the centre cell, which is switched off, so neither its unknown id nor colour
// 99 counts. A 3 x 3 board uses indexes 0 to 8, so the added entry at index 9 has no cell and is
// left unchecked. Arrays that are too short, by contrast, are a problem.
TEST(LevelReader, EntriesOfMissingCellsAndBeyondTheBoardAreNotChecked) {
  json level = SmallLevel();
  level["squareFlag"][4] = false;
  level["middleItems"][4] = {{"id", 404}, {"color", 99}};
  level["middleItems"].push_back({{"id", 405}});  // a tenth entry: longer arrays are allowed
  EXPECT_EQ(ValidateLevel(level, ShippedCatalogue()), DataProblems{});
}

// The text breaks off after a comma. The rest of the message is left open in the comparison, since
// its wording comes from the JSON library; the assertion on the size comes first because the lines
// below index the list.
TEST(LevelReader, TextThatIsNotJsonIsOneProblemOfTheDocument) {
  const DataProblems problems = ValidateLevelText(R"({"level": 1,)", ShippedCatalogue());
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_EQ(problems[0].path, "");
  EXPECT_TRUE(problems[0].message.starts_with("not valid JSON: parse error at line 1")) << problems[0].message;
}

// Both problems must reach the log as separate errors, each made of the resource name, the path
// and the message. The result is empty even though the rest of the level could be read.
TEST(LevelReader, ReadLevelLogsEachProblemAndRejectsTheLevel) {
  json level = SmallLevel();
  level["middleItems"].erase(8);
  level["outItems"] = json::array({{{"id", 12}, {"direction", 7}}});

  // The capture has to exist before ReadLevel runs, or the lines it writes would be missed.
  rt::LogCapture log;
  EXPECT_FALSE(ReadLevel("Levels/7", level.dump(), ShippedCatalogue(), 7).has_value());
  ASSERT_EQ(log.Count(rt::LogLevel::Error), 2u);
  EXPECT_TRUE(log.Contains("Levels/7: middleItems: expected 9 entries, found 8", rt::LogLevel::Error));
  EXPECT_TRUE(log.Contains("Levels/7: outItems[0].direction: edge direction must be between 0 and 3, found 7",
                           rt::LogLevel::Error));

  // Without clearing, the two earlier errors would be counted again. For a problem with an empty
  // path the line goes straight from the resource name to the message, with no empty part between
  // two colons.
  log.Clear();
  EXPECT_FALSE(ReadLevel("Levels/7", "{", ShippedCatalogue()).has_value());
  EXPECT_EQ(log.Count(rt::LogLevel::Error), 1u);
  EXPECT_TRUE(log.Contains("Levels/7: not valid JSON: ", rt::LogLevel::Error));
}

// Success must be silent: the last expectation allows no line of any level, not just no errors.
TEST(LevelReader, ReadLevelReturnsTheParsedLevelWhenItIsSound) {
  rt::LogCapture log;
  const auto level = ReadLevel("Levels/7", SmallLevel().dump(), ShippedCatalogue(), 7);
  // An empty optional must not be dereferenced, so the test stops here if the level was refused.
  ASSERT_TRUE(level.has_value());
  EXPECT_EQ(level->level, 7);
  EXPECT_EQ(level->maxRows, 3);
  EXPECT_EQ(level->middleItems.size(), 9u);
  EXPECT_EQ(level->targetList[0].count, 10);
  EXPECT_TRUE(log.Lines().empty());
}

}  // namespace
}  // namespace Tessera
