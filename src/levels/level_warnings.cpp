#include "levels/level_warnings.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "levels/item_id.h"
#include "levels/json_fields.h"

namespace Tessera {

namespace {

constexpr int32_t kRandomColour = -1;
constexpr int32_t kFarmColour = 5;  // the farm's pieces always have this colour

// One generation table as the generators draw from it: the entries that get a share of the 100
// percent, and whether plain pieces of the colours in play fill what the table leaves.
struct Draws {
  std::vector<BaseItemData> items;
  bool plainFill = false;
};

Draws DrawsOf(const std::vector<GenData>& table) {
  Draws draws;
  int32_t left = 100;
  for (const GenData& entry : table) {
    if (entry.Probability <= 0 || left == 0) continue;
    draws.items.push_back(entry.itemData);
    left -= std::min(left, entry.Probability);
  }
  draws.plainFill = left > 0;
  return draws;
}

// The tables the level's generators draw from.
std::vector<const std::vector<GenData>*> TablesInUse(const LevelData& level) {
  if (level.genSquareList.empty()) return {&level.defaultGenList};
  std::vector<const std::vector<GenData>*> tables;
  for (const GenSquareData& square : level.genSquareList) {
    const bool own = !square.useDefault && square.genList;
    tables.push_back(own ? &*square.genList : &level.defaultGenList);
  }
  return tables;
}

class WarningFinder {
 public:
  WarningFinder(const LevelData& level, const LevelWarningFacts& facts) : level_(level), facts_(facts) {
    for (const auto* table : TablesInUse(level)) {
      const Draws draws = DrawsOf(*table);
      plainFill_ = plainFill_ || draws.plainFill;
      generated_.insert(generated_.end(), draws.items.begin(), draws.items.end());
    }
  }

  DataProblems Run() {
    CheckCellLayer("bottomItems", level_.bottomItems);
    CheckCellLayer("middleItems", level_.middleItems);
    CheckCellLayer("coverItems", level_.coverItems);
    CheckGenTable("defaultGenList", level_.defaultGenList);
    for (size_t i = 0; i < level_.genSquareList.size(); ++i) {
      if (const auto& own = level_.genSquareList[i].genList) {
        CheckGenTable(MemberPath(IndexPath("genSquareList", i), "genList"), *own);
      }
    }
    CheckGoals();
    CheckRoads();
    return std::move(warnings_);
  }

 private:
  void Warn(std::string path, std::string message) { warnings_.push_back({std::move(path), std::move(message)}); }

  bool ColourInPlay(int32_t colour) const { return colour >= 0 && colour < level_.colorLimit; }

  // A piece of a fixed colour the generators never drop can only be cleared by specials.
  void CheckColour(const std::string& path, const BaseItemData& item) {
    if (!IsColouredPiece(item.id) || item.color == kRandomColour || ColourInPlay(item.color)) return;
    Warn(MemberPath(path, "color"),
         fmt::format("colour {} is not in play (colorLimit {}): this piece never matches with a falling one",
                     item.color, level_.colorLimit));
  }

  void CheckCountdown(const std::string& path, const BaseItemData& item) {
    if (item.id != ITEM_ID::REMAIN_ITEM || !facts_.countdownPictures) return;
    const size_t pictures = *facts_.countdownPictures;
    if (item.hp >= 0 && static_cast<size_t>(item.hp) < pictures) return;
    Warn(MemberPath(path, "hp"), fmt::format("countdown {} has no picture (the countdown piece shows 0 to {})",
                                             item.hp, pictures == 0 ? 0 : pictures - 1));
  }

  void CheckItem(const std::string& path, const BaseItemData& item) {
    CheckColour(path, item);
    CheckCountdown(path, item);
  }

  void CheckCellLayer(const std::string& path, const std::vector<ItemRecord>& items) {
    ForEachCellItem(items, [&](size_t index, const BaseItemData& item) { CheckItem(IndexPath(path, index), item); });
  }

  void CheckGenTable(const std::string& path, const std::vector<GenData>& table) {
    for (size_t i = 0; i < table.size(); ++i) {
      if (table[i].Probability > 0) CheckItem(MemberPath(IndexPath(path, i), "itemData"), table[i].itemData);
    }
  }

  // Calls `visit(index, item)` for each item of a layer that lies on an existing cell.
  template <typename Visit>
  void ForEachCellItem(const std::vector<ItemRecord>& items, Visit visit) const {
    const size_t count = std::min(items.size(), level_.squareFlag.size());
    for (size_t i = 0; i < count; ++i) {
      if (level_.squareFlag[i] && items[i]) visit(i, *items[i]);
    }
  }

  bool OnBoard(ITEM_ID id) const {
    const auto holds = [&](const std::vector<ItemRecord>& items) {
      bool found = false;
      ForEachCellItem(items, [&](size_t, const BaseItemData& item) { found = found || item.id == id; });
      return found;
    };
    return holds(level_.bottomItems) || holds(level_.middleItems) || holds(level_.coverItems);
  }

  // How many items the board starts with that the goal counts. A plain piece of random colour
  // may take the goal's colour, so it counts too.
  int64_t OnBoardFor(const CollectData& goal) const {
    int64_t count = 0;
    const auto add = [&](size_t, const BaseItemData& item) {
      BaseItemData drawn = item;
      if (drawn.color == kRandomColour && ColourInPlay(goal.itemData.color)) drawn.color = goal.itemData.color;
      if (goal.Counts(drawn)) ++count;
    };
    ForEachCellItem(level_.bottomItems, add);
    ForEachCellItem(level_.middleItems, add);
    ForEachCellItem(level_.coverItems, add);
    for (const auto& edge : level_.outItems) {
      if (edge && level_.HasSquare(edge->row, edge->col) && goal.Counts(*edge)) ++count;
    }
    return count;
  }

  // Whether play can bring more of what the goal counts: the generators drop it, matches make it
  // (stripes, bombs and colourful pieces), the game drops exit pieces while their goal is open, a
  // farm grows it or a virus spreads it.
  bool MadeInPlay(const CollectData& goal) const {
    const BaseItemData& wanted = goal.itemData;
    const auto counts = [&](const BaseItemData& item) { return goal.Counts(item); };
    if (std::any_of(generated_.begin(), generated_.end(), counts)) return true;
    if (plainFill_ && ColourInPlay(wanted.color) && counts(BaseItemData(ITEM_ID::MATCH_ITEM, wanted.color, 1))) {
      return true;
    }
    switch (wanted.id) {
      case ITEM_ID::ROW_ITEM:
      case ITEM_ID::COL_ITEM:
      case ITEM_ID::BOMB_ITEM:
        return ColourInPlay(wanted.color);
      case ITEM_ID::COLORFUL_ITEM:
        return true;
      case ITEM_ID::EXIT_ITEM_1:
      case ITEM_ID::EXIT_ITEM_2:
        return wanted.color == 0;
      case ITEM_ID::VIRUS:
        return OnBoard(ITEM_ID::VIRUS);
      case ITEM_ID::BUBBLE_ITEM:
        return OnBoard(ITEM_ID::BUBBLE_ITEM) && ColourInPlay(wanted.color);
      default:
        break;
    }
    return wanted.id == ITEM_ID::MATCH_ITEM && wanted.color == kFarmColour && OnBoard(ITEM_ID::FARM_ITEM);
  }

  void CheckGoals() {
    for (size_t i = 0; i < level_.targetList.size(); ++i) {
      const CollectData& goal = level_.targetList[i];
      if (goal.count <= 0 || MadeInPlay(goal)) continue;
      const int64_t onBoard = OnBoardFor(goal);
      if (onBoard >= goal.count) continue;
      const std::string what = fmt::format("item {} of colour {}", goal.itemData.id, goal.itemData.color);
      const std::string path = IndexPath("targetList", i);
      if (onBoard == 0) {
        Warn(path, fmt::format("the goal can never be reached: no {} is on the board and play makes none", what));
      } else {
        Warn(MemberPath(path, "count"),
             fmt::format("the goal asks for {} but the board holds {} {} and no generator makes more", goal.count,
                         onBoard, what));
      }
    }
  }

  // A road moves only when every cell of it exists and none is listed twice; a cell on two roads
  // is carried by both and what lies there is lost.
  void CheckRoads() {
    std::map<std::pair<int32_t, int32_t>, size_t> roadOfCell;
    for (size_t r = 0; r < level_.roadList.size(); ++r) {
      const auto& road = level_.roadList[r];
      const std::string path = IndexPath("roadList", r);
      std::vector<std::pair<int32_t, int32_t>> seen;
      for (size_t i = 0; i < road.size(); ++i) {
        const std::pair<int32_t, int32_t> cell{road[i].row, road[i].col};
        const std::string cellPath = IndexPath(path, i);
        if (!level_.HasSquare(cell.first, cell.second)) {
          Warn(cellPath, fmt::format("road cell ({}, {}) has no square: the road never moves", cell.first, cell.second));
        } else if (std::find(seen.begin(), seen.end(), cell) != seen.end()) {
          Warn(cellPath, fmt::format("road cell ({}, {}) is listed twice: the road never moves", cell.first, cell.second));
        } else if (const auto other = roadOfCell.find(cell); other != roadOfCell.end() && other->second != r) {
          Warn(cellPath, fmt::format("road cell ({}, {}) is also on road {}: what lies there is lost when both move",
                                     cell.first, cell.second, other->second));
        }
        seen.push_back(cell);
        roadOfCell.emplace(cell, r);
      }
    }
  }

  const LevelData& level_;
  const LevelWarningFacts& facts_;
  std::vector<BaseItemData> generated_;
  bool plainFill_ = false;
  DataProblems warnings_;
};

}  // namespace

DataProblems FindLevelWarnings(const LevelData& level, const LevelWarningFacts& facts) {
  return WarningFinder(level, facts).Run();
}

}  // namespace Tessera
