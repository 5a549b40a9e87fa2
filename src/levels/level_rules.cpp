/*
 * Judges a level that has already been read: number ranges, list lengths, catalogue items, cells
 * on the board, and whether the generators could keep the board moving forever. CheckLevelRules
 * makes a RuleChecker for a single run, which appends to the list that the reading filled. The
 * number of problems in that list at construction marks off the type problems, and a rule stays
 * silent at a path found among them. Checks that depend on the grid run only when its size is
 * valid; the others run regardless, so one pass finds as much as possible.
 */
#include "levels/level_rules.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>

#include "levels/border.h"
#include "levels/item_id.h"
#include "levels/json_fields.h"

namespace Tessera {

namespace {

constexpr int32_t kLowestColour = -1;  // a plain piece of random colour
// Colours count from 0, so six colours end at 5.
constexpr int32_t kHighestColour = LevelLimits::kMostColours - 1;
constexpr int32_t kFullShare = 100;  // a generation table's shares are percent

// Holds references to the level, the catalogue and the problem list, so all three must outlive it.
// Run is meant for one call per object: a second one would append the same rule problems again.
class RuleChecker {
 public:
  RuleChecker(const LevelData& level, const ItemDataMap& catalogue, DataProblems& problems)
      : level_(level), catalogue_(catalogue), problems_(problems), typeProblems_(problems.size()) {}

  void Run(std::optional<int32_t> fileNumber) {
    using namespace LevelLimits;
    CheckBetween("level", level_.level, 1, kLargestLevelNumber);
    CheckBetween("moves", level_.moves, 0, kMostMoves);
    for (const char* star : {"star1", "star2", "star3"}) CheckBetween(star, StarOf(star), 0, kLargestStarScore);
    CheckBetween("maxRows", level_.maxRows, 1, kMostRows);
    CheckBetween("maxCols", level_.maxCols, 1, kMostCols);
    // One colour never comes to rest: every piece that falls in matches.
    CheckBetween("colorLimit", level_.colorLimit, kFewestColours, kMostColours);
    // Without a valid size every road, gate and exit cell would be reported as off the board,
    // burying the real cause under its consequences.
    const bool boardKnown = InRange(level_.maxRows, 1, kMostRows) && InRange(level_.maxCols, 1, kMostCols) &&
                            !HasTypeProblem("maxRows") && !HasTypeProblem("maxCols");
    if (boardKnown) {
      // At most 9 x 9 = 81. It is set only here, so the checks that use it must stay behind
      // `boardKnown`.
      cells_ = static_cast<int64_t>(level_.maxRows) * level_.maxCols;
      CheckCellCount("squareFlag", level_.squareFlag.size());
      CheckCellCount("bottomItems", level_.bottomItems.size());
      CheckCellCount("middleItems", level_.middleItems.size());
      CheckCellCount("coverItems", level_.coverItems.size());
      CheckCellItems("bottomItems", level_.bottomItems);
      CheckCellItems("middleItems", level_.middleItems);
      CheckCellItems("coverItems", level_.coverItems);
    }
    CheckEdges();
    CheckListLength("targetList", level_.targetList.size(), kMostListEntries);
    for (size_t i = 0; i < level_.targetList.size(); ++i) {
      const std::string path = IndexPath("targetList", i);
      CheckItem(MemberPath(path, "itemData"), level_.targetList[i].itemData);
      CheckBetween(MemberPath(path, "count"), level_.targetList[i].count, 0, kMostPerGoal);
    }
    CheckGenTable("defaultGenList", level_.defaultGenList);
    CheckListLength("genSquareList", level_.genSquareList.size(), kMostListEntries);
    for (size_t i = 0; i < level_.genSquareList.size(); ++i) {
      // A cell's own table is checked even when "useDefault" makes the generators ignore it.
      if (const auto& own = level_.genSquareList[i].genList) {
        CheckGenTable(MemberPath(IndexPath("genSquareList", i), "genList"), *own);
      }
    }
    CheckGeneratorColours();
    CheckListLength("outItems", level_.outItems.size(), kMostListEntries);
    CheckListLength("roadList", level_.roadList.size(), kMostListEntries);
    CheckListLength("doorList", level_.doorList.size(), kMostListEntries);
    CheckListLength("exitList", level_.exitList.size(), kMostListEntries);
    CheckListLength("guideDataList", level_.guideDataList.size(), kMostListEntries);
    CheckRoads(boardKnown);
    if (boardKnown) {
      CheckGates();
      for (size_t i = 0; i < level_.exitList.size(); ++i) {
        CheckCell(IndexPath("exitList", i), "exit cell", level_.exitList[i].row, level_.exitList[i].col);
      }
    }
    // This comes on top of the range check. A level 0 in file 7 gets two problems at "level",
    // since only type problems silence a rule, not earlier rule problems.
    if (fileNumber && level_.level != *fileNumber) {
      Report("level", fmt::format("level {} does not match the file's number {}", level_.level, *fileNumber));
    }
  }

 private:
  // Problems found while reading the types come first in the list; a rule is not reported again
  // at a place whose value was already rejected.
  bool HasTypeProblem(const std::string& path) const {
    // The range is rebuilt on each call because Report grows the vector, which may invalidate
    // iterators kept from before. Paths must match exactly: a type problem at a list element does
    // not silence rules for its members.
    const auto end = problems_.begin() + static_cast<std::ptrdiff_t>(typeProblems_);
    return std::any_of(problems_.begin(), end, [&](const DataProblem& p) { return p.path == path; });
  }

  void Report(const std::string& path, std::string message) {
    if (!HasTypeProblem(path)) problems_.push_back({path, std::move(message)});
  }

  static bool InRange(int32_t value, int32_t lowest, int32_t highest) { return value >= lowest && value <= highest; }

  void CheckBetween(const std::string& path, int32_t value, int32_t lowest, int32_t highest) {
    if (!InRange(value, lowest, highest)) {
      Report(path, fmt::format("must be between {} and {}, found {}", lowest, highest, value));
    }
  }

  void CheckListLength(const std::string& path, size_t size, size_t most) {
    if (size > most) Report(path, fmt::format("holds {} entries; at most {} are allowed", size, most));
  }

  int32_t StarOf(std::string_view name) const {
    return name == "star1" ? level_.star1 : name == "star2" ? level_.star2 : level_.star3;
  }

  void CheckCellCount(const std::string& path, size_t size) {
    if (static_cast<uint64_t>(size) < static_cast<uint64_t>(cells_)) {
      Report(path, fmt::format("expected {} entries, found {}", cells_, size));
    }
  }

  // The colour range is that of the whole game, not of this level: colour 5 passes here even when
  // "colorLimit" is 4.
  void CheckItem(const std::string& path, const BaseItemData& item) {
    if (!catalogue_.contains(item.id)) {
      Report(MemberPath(path, "id"), fmt::format("item id {} is not in the catalogue", item.id));
    }
    if (item.color < kLowestColour || item.color > kHighestColour) {
      Report(MemberPath(path, "color"),
             fmt::format("colour must be between {} and {}, found {}", kLowestColour, kHighestColour, item.color));
    }
    CheckBetween(MemberPath(path, "hp"), item.hp, 0, LevelLimits::kMostHits);
  }

  // Only entries of existing cells are read by the game.
  void CheckCellItems(const std::string& path, const std::vector<ItemRecord>& items) {
    // Stops at the shortest of the three lengths, so a layer or flag list that is too short,
    // already reported by its count, is not read past its end.
    const size_t count = std::min({items.size(), level_.squareFlag.size(), static_cast<size_t>(cells_)});
    for (size_t i = 0; i < count; ++i) {
      if (level_.squareFlag[i] && items[i]) CheckItem(IndexPath(path, i), *items[i]);
    }
  }

  void CheckEdges() {
    for (size_t i = 0; i < level_.outItems.size(); ++i) {
      const std::string path = IndexPath("outItems", i);
      const OutItemData& edge = *level_.outItems[i];
      if (!BorderFromInt(edge.direction)) {
        Report(MemberPath(path, "direction"), fmt::format("edge direction must be between 0 and 3, found {}", edge.direction));
      }
      // An edge carries its id, colour and hp itself, so its own path is passed, without the
      // "itemData" step that goals and table entries have.
      CheckItem(path, edge);
    }
  }

  void CheckGenTable(const std::string& path, const std::vector<GenData>& table) {
    CheckListLength(path, table.size(), LevelLimits::kMostListEntries);
    for (size_t i = 0; i < table.size(); ++i) CheckItem(MemberPath(IndexPath(path, i), "itemData"), table[i].itemData);
  }

  // When every generator of the board makes plain pieces of one and the same colour, each piece that
  // falls in lines up with the ones before it: the board never comes to rest.
  void CheckGeneratorColours() {
    // "colorLimit" becomes a vector size and a divisor below. A negative value would turn into a
    // huge size and 0 would divide by zero; CheckBetween has already reported either.
    if (!InRange(level_.colorLimit, LevelLimits::kFewestColours, LevelLimits::kMostColours)) return;
    // Collects the colours over all generators, since one varied table is enough. Two cells that
    // make only colour 0 and only colour 3 mark two colours, and the level passes.
    std::vector<bool> drawn(static_cast<size_t>(level_.colorLimit), false);
    // Without generator cells, row 0 generates from the default table.
    bool usesDefault = level_.genSquareList.empty();
    for (const GenSquareData& cell : level_.genSquareList) {
      if (cell.useDefault || !cell.genList) {
        usesDefault = true;
      } else {
        AddPlainColoursDrawn(*cell.genList, drawn);
      }
    }
    if (usesDefault) AddPlainColoursDrawn(level_.defaultGenList, drawn);
    // Exactly one is the bad case. No colour at all means the tables spend their full share on
    // other items, which this rule does not judge.
    if (std::count(drawn.begin(), drawn.end(), true) == 1) {
      Report(usesDefault ? "defaultGenList" : "genSquareList",
             "every generator makes plain pieces of one colour only; the board would never come to rest");
    }
  }

  // Marks the colours of plain pieces a table can draw, shared out as the game shares them: the
  // entries take their percent in order until 100 is used up, and what is left goes to the colours
  // no entry names (to all of them when it does not divide evenly). A random colour draws them all.
  void AddPlainColoursDrawn(const std::vector<GenData>& table, std::vector<bool>& drawn) const {
    std::vector<bool> named(drawn.size(), false);
    int32_t remain = kFullShare;
    for (const GenData& entry : table) {
      const BaseItemData& item = entry.itemData;
      const bool plain = item.id == ITEM_ID::MATCH_ITEM && item.color < level_.colorLimit;
      // Skipped before the share is taken, so such an entry uses up none of the 100 percent.
      if (item.id == ITEM_ID::MATCH_ITEM && !plain) continue;  // ignored by the game
      // Done before the share is looked at, so an entry of 0 percent still names its colour and
      // keeps it out of the even split below.
      if (plain && item.color >= 0) named[static_cast<size_t>(item.color)] = true;
      // Capped at what is left, so `remain` cannot go below 0: entries of 80 and 50 percent get 80
      // and 20. A negative percentage counts as 0.
      const int32_t share = entry.Probability > 0 ? std::min(entry.Probability, remain) : 0;
      remain -= share;
      // Other items have used up their share by now but add no plain colour.
      if (!plain || share == 0) continue;
      if (item.color < 0) {
        drawn.assign(drawn.size(), true);
      } else {
        drawn[static_cast<size_t>(item.color)] = true;
      }
    }
    const auto unnamed = static_cast<int32_t>(std::count(named.begin(), named.end(), false));
    // When every colour is named, the divisor falls back to the colour limit to avoid dividing by
    // zero; `named` then excludes all colours from the even split anyway.
    const int32_t missing = unnamed > 0 ? unnamed : level_.colorLimit;
    for (size_t c = 0; c < drawn.size(); ++c) {
      // With 5 colours and colour 0 at 60 percent, 40 is left: 40 % 5 is 0 and 40 / 4 is 10, so
      // colours 1 to 4 are drawn too. At 100 percent nothing is left and colour 0 stays alone.
      // With 4 colours and colour 2 at 90 percent, 10 % 4 is 2, so all four are drawn.
      const bool shared = remain % level_.colorLimit >= 1 || (remain / missing > 0 && !named[c]);
      drawn[c] = drawn[c] || shared;
    }
  }

  void CheckCell(const std::string& path, std::string_view what, int32_t row, int32_t col) {
    if (!level_.IsOnBoard(row, col)) {
      Report(path, fmt::format("{} ({}, {}) is outside the {} x {} board", what, row, col, level_.maxRows, level_.maxCols));
    }
  }

  void CheckRoads(bool boardKnown) {
    for (size_t r = 0; r < level_.roadList.size(); ++r) {
      const auto& road = level_.roadList[r];
      for (size_t i = 0; i < road.size(); ++i) {
        const std::string path = IndexPath(IndexPath("roadList", r), i);
        // Only the position needs the board size; the direction below is checked either way.
        if (boardKnown) CheckCell(path, "road cell", road[i].row, road[i].col);
        if (road[i].direction < 0) {
          Report(MemberPath(path, "direction"), fmt::format("road direction must be 0 or more, found {}", road[i].direction));
        }
      }
    }
  }

  void CheckGates() {
    for (size_t i = 0; i < level_.doorList.size(); ++i) {
      const RelationData& gate = level_.doorList[i];
      // Both ends report at the gate's own path, so the wording is what tells them apart. A gate
      // with both ends off the board gives two problems.
      CheckCell(IndexPath("doorList", i), "gate entry cell", gate.beginRow, gate.beginCol);
      CheckCell(IndexPath("doorList", i), "gate exit cell", gate.endRow, gate.endCol);
    }
  }

  const LevelData& level_;
  const ItemDataMap& catalogue_;
  DataProblems& problems_;
  // A count rather than an iterator, so it stays valid while the list grows. Entries before it
  // come from the reading, later ones from the rules.
  const size_t typeProblems_;
  int64_t cells_ = 0;
};

}  // namespace

// `problems` must already hold the type problems of this very level when the call is made. Passed
// an empty list instead, the rules would also report fields that merely kept their defaults after
// a rejected value.
void CheckLevelRules(const LevelData& level, const ItemDataMap& catalogue, std::optional<int32_t> fileNumber,
                     DataProblems& problems) {
  RuleChecker(level, catalogue, problems).Run(fileNumber);
}

}  // namespace Tessera
