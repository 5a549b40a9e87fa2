// One level as its file describes it: the board (which cells exist and what lies on each layer),
// the generation tables, roads, gates, exits, fences, goals, moves, star thresholds and the
// tutorial. Every record starts with the defaults the file format relies on for absent keys.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "levels/base_item_data.h"

namespace Tessera {

// Kind of goal named by "target"; no behaviour depends on it (a level is won by its collect goals).
enum class Target : int32_t { COLLECT = 0, SCORE = 1 };

// One collect goal.
struct CollectData {
  BaseItemData itemData;  // required in the file: what to collect (id and colour)
  int32_t count = 0;
  int32_t index = 0;  // not read

  // Whether destroying `item` counts for this goal: the same id and colour, or this is a colour
  // goal (id 0) and `item` is a coloured matchable piece of that colour.
  bool Counts(const BaseItemData& item) const;
};

// One entry of a generation table.
struct GenData {
  BaseItemData itemData;   // id 0, hp 1, colour 0 unless the file says otherwise
  int32_t Probability = 0;  // percent
  int32_t index = 0;        // not read
};

// One generator cell.
struct GenSquareData {
  int32_t row = 0;
  int32_t col = 0;
  bool useDefault = true;  // true: "defaultGenList"; false: this cell's own "genList"
  // Absent and empty differ: an absent list falls back to the default table, an empty one does not.
  std::optional<std::vector<GenData>> genList;

  GenSquareData() = default;
  GenSquareData(int32_t row, int32_t col) : row(row), col(col) {}
};

// One warp gate: pieces leave the entry cell through its lower border and appear in the exit cell
// through its upper border.
struct RelationData {
  int32_t beginRow = 0;
  int32_t beginCol = 0;
  int32_t endRow = 0;
  int32_t endCol = 0;
};

// A cell (x = row, y = col) or a position on screen, as the list that holds it says.
struct Point {
  int32_t x = 0;
  int32_t y = 0;

  Point() = default;
  Point(int32_t x, int32_t y) : x(x), y(y) {}
  bool operator==(const Point&) const = default;
};

// One scripted tutorial step.
struct LevelGuideData {
  std::vector<Point> inputPoints;  // cells the player may touch
  std::vector<Point> ViewPoints;   // cells drawn above the dimming mask
  Point pagePoint;                 // where the guide frame sits on screen
  std::string imageUrl;            // "Textures/" + value
  std::string textUrl;             // "Textures/" + value
};

using ItemRecord = std::shared_ptr<BaseItemData>;

struct LevelData {
  int32_t level = 0;  // equals the number in the file's resource name; a retry reloads it
  int32_t target = 0;
  int32_t moves = 0;
  int32_t star1 = 0;
  int32_t star2 = 0;
  int32_t star3 = 0;
  int32_t maxRows = 0;
  int32_t maxCols = 0;
  int32_t colorLimit = 0;  // colours 0 ... colorLimit - 1 are in play
  std::vector<CollectData> targetList;
  std::vector<GenData> defaultGenList;      // empty: all colours in equal shares
  std::vector<GenSquareData> genSquareList;  // empty: every cell of row 0, see NormalizeGenSquareList
  // Per-cell layers, row-major (index row * maxCols + col); null means the layer is empty.
  std::vector<ItemRecord> bottomItems;
  std::vector<ItemRecord> middleItems;
  std::vector<ItemRecord> coverItems;
  std::vector<std::shared_ptr<OutItemData>> outItems;  // direction: 0 top, 1 bottom, 2 left, 3 right
  std::vector<bool> squareFlag;  // true where a cell exists
  std::vector<std::vector<OutItemData>> roadList;
  std::vector<RelationData> doorList;
  std::vector<OutItemData> exitList;  // only row and col are read
  std::vector<LevelGuideData> guideDataList;

  // Whether (row, col) lies inside the maxRows x maxCols grid.
  bool IsOnBoard(int32_t row, int32_t col) const;
  // Whether a cell exists at (row, col): on the board and flagged in "squareFlag".
  bool HasSquare(int32_t row, int32_t col) const;
  // The row-major index of (row, col); the place must be on the board.
  size_t CellIndex(int32_t row, int32_t col) const;

  // Makes the generator list explicit before the first refill: when it is empty, every column
  // gets a generator at row 0 that uses the default table.
  void NormalizeGenSquareList();

  // The index of the first goal that destroying `item` counts for, or -1.
  int32_t FindCollectTarget(const BaseItemData& item) const;
};

}  // namespace Tessera
