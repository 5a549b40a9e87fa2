// Levels that load but play wrong: each case bends a sound 3 x 3 level in one way and names the
// warnings it must give, and only those.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <vector>

#include "levels/level_reader.h"
#include "levels/level_warnings.h"

namespace Tessera {
namespace {

using json = nlohmann::json;

// Without an argument the piece has colour -1, a random one. Pass a colour to fix it; 4 and above
// are out of play in the level below.
json PlainPiece(int32_t colour = -1) { return {{"id", 0}, {"color", colour}}; }

// Colours 0-3 in play, every cell a random plain piece, a goal of ten red pieces.
json SoundLevel() {
  // Cells lie in row order, so index 4 is the centre (1, 1) and index 5 is (1, 2). The cases below
  // pick cells by these indexes.
  json cells = json::array();
  for (int i = 0; i < 9; ++i) cells.push_back(PlainPiece());
  return {{"level", 1},
          {"moves", 20},
          {"maxRows", 3},
          {"maxCols", 3},
          {"colorLimit", 4},
          {"squareFlag", json(std::vector<bool>(9, true))},
          {"bottomItems", json(std::vector<std::nullptr_t>(9, nullptr))},
          {"middleItems", cells},
          {"coverItems", json(std::vector<std::nullptr_t>(9, nullptr))},
          {"targetList", json::array({{{"itemData", PlainPiece(1)}, {"count", 10}}})}};
}

// Takes (row, col) pairs and keeps their order, which the warnings use as the index of the road
// cell. All cells get direction 1, as the road cases differ only in which cells they list.
json Road(std::vector<std::pair<int, int>> cells) {
  json road = json::array();
  for (const auto& [row, col] : cells) road.push_back({{"row", row}, {"col", col}, {"direction", 1}});
  return road;
}

// Joins path and message into one line so that a case can list plain strings. The default fact is
// the number of countdown pictures: 31 of them show 0 to 30. The document goes straight to the
// parser without validation, so an edit has to keep it readable for ParseLevelData.
std::vector<std::string> WarningsOf(const json& document, LevelWarningFacts facts = {31}) {
  std::vector<std::string> lines;
  for (const DataProblem& warning : FindLevelWarnings(ParseLevelData(document), facts)) {
    lines.push_back(warning.path + ": " + warning.message);
  }
  return lines;
}

// The lists are compared whole, so a bend that gives an unexpected second warning fails. Cases
// with an empty list guard against false alarms and matter as much as the others.
TEST(LevelWarnings, EachWayOfPlayingWrongIsNamedAtItsPlace) {
  struct Case {
    std::string name;
    std::function<void(json&)> bend;
    std::vector<std::string> warnings;
  };
  // Goals are judged by what the board holds plus what play can add. With the full table, nine
  // random pieces could at best all be colour 1, the goal asks for 10, and the generators drop
  // only colour 0, so 9 is too few. Stripes and exit pieces are absent from the board but arise in
  // play, so they give no warning.
  const std::vector<Case> cases = {
      {"sound", [](json&) {}, {}},
      {"fixed colour above the limit",
       [](json& l) { l["middleItems"][4] = PlainPiece(4); },
       {"middleItems[4].color: colour 4 is not in play (colorLimit 4): this piece never matches with a falling one"}},
      {"generated colour above the limit",
       [](json& l) { l["defaultGenList"] = {{{"itemData", PlainPiece(5)}, {"Probability", 20}}}; },
       {"defaultGenList[0].itemData.color: colour 5 is not in play (colorLimit 4): this piece never matches with "
        "a falling one"}},
      {"colour goal out of play",
       [](json& l) { l["targetList"][0]["itemData"]["color"] = 5; },
       {"targetList[0]: the goal can never be reached: no item 0 of colour 5 is on the board and play makes none"}},
      {"floor goal larger than the floor",
       [](json& l) {
         // Two floor items are placed for a goal of three. The second has hp 2 and still counts
         // once, so the board holds 2 and not 3.
         l["bottomItems"][0] = {{"id", 9}};
         l["bottomItems"][1] = {{"id", 9}, {"hp", 2}};
         l["targetList"][0] = {{"itemData", {{"id", 9}, {"color", 0}}}, {"count", 3}};
       },
       {"targetList[0].count: the goal asks for 3 but the board holds 2 item 9 of colour 0 and no generator "
        "makes more"}},
      {"generators feed the stones",
       [](json& l) {
         // No item 14 is on the board; an entry in the generator table, even with a share of just
         // 10, is enough to make the goal reachable.
         l["defaultGenList"] = {{{"itemData", {{"id", 14}}}, {"Probability", 10}}};
         l["targetList"][0] = {{"itemData", {{"id", 14}, {"color", 0}}}, {"count", 5}};
       },
       {}},
      {"the game drops exit pieces while their goal is open",
       [](json& l) { l["targetList"][0] = {{"itemData", {{"id", 11}, {"color", 0}}}, {"count", 5}}; },
       {}},
      {"stripes are made by matches", [](json& l) { l["targetList"][0]["itemData"]["id"] = 1; }, {}},
      // The nine random pieces on the board may all turn out red, but no more red ones fall.
      {"a full table leaves no plain pieces",
       [](json& l) { l["defaultGenList"] = {{{"itemData", PlainPiece(0)}, {"Probability", 100}}}; },
       {"targetList[0].count: the goal asks for 10 but the board holds 9 item 0 of colour 1 and no generator "
        "makes more"}},
      {"countdown beyond its pictures",
       [](json& l) { l["middleItems"][2] = {{"id", 17}, {"color", 0}, {"hp", 31}}; },
       {"middleItems[2].hp: countdown 31 has no picture (the countdown piece shows 0 to 30)"}},
      {"countdown within its pictures", [](json& l) { l["middleItems"][2] = {{"id", 17}, {"hp", 30}}; }, {}},
      {"road over a hole",
       [](json& l) {
         // Index 5 is row 1, column 2, the third cell of the road below, so the warning points at
         // road entry 2.
         l["squareFlag"][5] = false;
         l["roadList"] = {Road({{1, 0}, {1, 1}, {1, 2}})};
       },
       {"roadList[0][2]: road cell (1, 2) has no square: the road never moves"}},
      {"road listing a cell twice",
       [](json& l) { l["roadList"] = {Road({{0, 0}, {0, 1}, {0, 0}})}; },
       {"roadList[0][2]: road cell (0, 0) is listed twice: the road never moves"}},
      {"two roads sharing a cell",
       [](json& l) { l["roadList"] = {Road({{0, 0}, {0, 1}}), Road({{0, 1}, {1, 1}})}; },
       {"roadList[1][0]: road cell (0, 1) is also on road 0: what lies there is lost when both move"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case bends a fresh level, as the edits replace cells, goals and lists for good.
    json level = SoundLevel();
    c.bend(level);
    EXPECT_EQ(WarningsOf(level), c.warnings);
  }
}

// Empty facts mean that the number of pictures is unknown, and even a countdown of 99 then gives
// no warning. With 6 pictures, 0 to 5 can be shown, so the same level gives exactly one.
TEST(LevelWarnings, CountdownsAreNotCheckedWhenTheirPicturesAreUnknown) {
  json level = SoundLevel();
  level["middleItems"][2] = {{"id", 17}, {"hp", 99}};
  EXPECT_TRUE(WarningsOf(level, {}).empty());
  EXPECT_EQ(WarningsOf(level, {6}).size(), 1u);
}

}  // namespace
}  // namespace Tessera
