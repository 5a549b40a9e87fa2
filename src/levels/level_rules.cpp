/*
 * Walks a parsed level record and appends a path and message for each rule it finds broken,
 * carrying on after a failure. CheckLevelRules makes a short-lived RuleChecker over the caller's
 * problem list; Run takes the sections in a fixed order and the small checks end in Report. The
 * list's length on entry divides type problems from rule problems, so types must have been read
 * into the same list beforehand. Checks that depend on the board's size are left out when that
 * size is unusable.
 */
#include "levels/level_rules.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>

#include "levels/json_fields.h"

namespace Tessera {

namespace {

constexpr int32_t kMaxColours = 6;
constexpr int32_t kLowestColour = -1;  // a plain piece of random colour
// Colours count from 0, so with six of them the highest is 5.
constexpr int32_t kHighestColour = kMaxColours - 1;

class RuleChecker {
 public:
  RuleChecker(const LevelData& level, const ItemDataMap& catalogue, DataProblems& problems)
      : level_(level), catalogue_(catalogue), problems_(problems), typeProblems_(problems.size()) {}

  void Run(std::optional<int32_t> fileNumber) {
    CheckAtLeastOne("maxRows", level_.maxRows);
    CheckAtLeastOne("maxCols", level_.maxCols);
    if (level_.colorLimit < 1 || level_.colorLimit > kMaxColours) {
      Report("colorLimit", fmt::format("must be between 1 and {}, found {}", kMaxColours, level_.colorLimit));
    }
    // A size whose JSON value was rejected may still show a plausible number in the record, so the
    // value alone is not enough: neither key may have a type problem.
    const bool boardKnown = level_.maxRows >= 1 && level_.maxCols >= 1 && !HasTypeProblem("maxRows") &&
                            !HasTypeProblem("maxCols");
    if (boardKnown) {
      // Widened before multiplying: 50000 x 50000 is 2,500,000,000, past the int32_t maximum of
      // 2,147,483,647.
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
    for (size_t i = 0; i < level_.targetList.size(); ++i) {
      CheckItem(MemberPath(IndexPath("targetList", i), "itemData"), level_.targetList[i].itemData);
    }
    CheckGenTable("defaultGenList", level_.defaultGenList);
    for (size_t i = 0; i < level_.genSquareList.size(); ++i) {
      // The own table is optional; a square without one has nothing to check here.
      if (const auto& own = level_.genSquareList[i].genList) {
        CheckGenTable(MemberPath(IndexPath("genSquareList", i), "genList"), *own);
      }
    }
    // Runs even without a usable board, because the direction rule does not depend on its size;
    // only the cell test is held back.
    CheckRoads(boardKnown);
    if (boardKnown) {
      CheckGates();
      for (size_t i = 0; i < level_.exitList.size(); ++i) {
        CheckCell(IndexPath("exitList", i), "exit cell", level_.exitList[i].row, level_.exitList[i].col);
      }
    }
    if (fileNumber && level_.level != *fileNumber) {
      Report("level", fmt::format("level {} does not match the file's number {}", level_.level, *fileNumber));
    }
  }

 private:
  // Problems found while reading the types come first in the list; a rule is not reported again
  // at a place whose value was already rejected.
  bool HasTypeProblem(const std::string& path) const {
    // Searches just the entries present on entry, by exact path. Rule problems do not silence each
    // other: a gate with both ends off the board gives two entries at the same "doorList" path.
    const auto end = problems_.begin() + static_cast<std::ptrdiff_t>(typeProblems_);
    return std::any_of(problems_.begin(), end, [&](const DataProblem& p) { return p.path == path; });
  }

  void Report(const std::string& path, std::string message) {
    if (!HasTypeProblem(path)) problems_.push_back({path, std::move(message)});
  }

  void CheckAtLeastOne(const std::string& path, int32_t size) {
    if (size < 1) Report(path, fmt::format("must be at least 1, found {}", size));
  }

  void CheckCellCount(const std::string& path, size_t size) {
    // Only a list that is too short is reported: on a 9 x 9 board 80 entries fail, while 81 or 90
    // pass.
    if (static_cast<uint64_t>(size) < static_cast<uint64_t>(cells_)) {
      Report(path, fmt::format("expected {} entries, found {}", cells_, size));
    }
  }

  // The id and the colour are tested separately, so one item can add two problems, each at its own
  // member path.
  void CheckItem(const std::string& path, const BaseItemData& item) {
    if (!catalogue_.contains(item.id)) {
      Report(MemberPath(path, "id"), fmt::format("item id {} is not in the catalogue", item.id));
    }
    if (item.color < kLowestColour || item.color > kHighestColour) {
      Report(MemberPath(path, "color"),
             fmt::format("colour must be between {} and {}, found {}", kLowestColour, kHighestColour, item.color));
    }
  }

  // Only entries of existing cells are read by the game.
  void CheckCellItems(const std::string& path, const std::vector<ItemRecord>& items) {
    // A short list was reported but did not stop the pass, so the smallest length must bound the
    // index. With 81 cells, 81 flags and 70 items, entries 0 to 69 are looked at.
    const size_t count = std::min({items.size(), level_.squareFlag.size(), static_cast<size_t>(cells_)});
    for (size_t i = 0; i < count; ++i) {
      if (level_.squareFlag[i] && items[i]) CheckItem(IndexPath(path, i), *items[i]);
    }
  }

  void CheckEdges() {
    for (size_t i = 0; i < level_.outItems.size(); ++i) {
      const std::string path = IndexPath("outItems", i);
      const OutItemData& edge = *level_.outItems[i];
      if (edge.direction < 0 || edge.direction > 3) {
        Report(MemberPath(path, "direction"), fmt::format("edge direction must be between 0 and 3, found {}", edge.direction));
      }
      CheckItem(path, edge);
    }
  }

  void CheckGenTable(const std::string& path, const std::vector<GenData>& table) {
    for (size_t i = 0; i < table.size(); ++i) CheckItem(MemberPath(IndexPath(path, i), "itemData"), table[i].itemData);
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
      CheckCell(IndexPath("doorList", i), "gate entry cell", gate.beginRow, gate.beginCol);
      CheckCell(IndexPath("doorList", i), "gate exit cell", gate.endRow, gate.endCol);
    }
  }

  const LevelData& level_;
  const ItemDataMap& catalogue_;
  DataProblems& problems_;
  // A count rather than an iterator, since appending to the list may invalidate iterators.
  const size_t typeProblems_;
  int64_t cells_ = 0;
};

}  // namespace

void CheckLevelRules(const LevelData& level, const ItemDataMap& catalogue, std::optional<int32_t> fileNumber,
                     DataProblems& problems) {
  RuleChecker(level, catalogue, problems).Run(fileNumber);
}

}  // namespace Tessera
