// The levels the game ships. Each must pass the checks the game runs when a level starts, and
// start the way it was designed: no line on the board before the first move, colours that are in
// play, goals that the board can meet, and tutorials whose first guided swap makes a line.
#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "levels/item_id.h"
#include "levels/level_reader.h"
#include "shipped_content.h"

namespace Tessera {
namespace {

struct ShippedLevel {
  int32_t number = 0;
  DataProblems problems;
  std::optional<LevelData> data;  // only for a level without problems
};

// The per-cell arrays may be longer than the board; only the first maxRows x maxCols entries count.
size_t CellCount(const LevelData& level) {
  return static_cast<size_t>(level.maxRows) * static_cast<size_t>(level.maxCols);
}

std::string LevelFile(int32_t number) { return "resources/Levels/" + std::to_string(number) + ".json"; }

// Levels/1, Levels/2, ... up to the first missing number: the game counts its levels this way.
const std::vector<ShippedLevel>& ShippedLevels() {
  static const std::vector<ShippedLevel> levels = [] {
    std::vector<ShippedLevel> found;
    for (int32_t n = 1; std::filesystem::exists(levels_test::SourceRoot() / LevelFile(n)); ++n) {
      const std::string text = levels_test::ReadSourceFile(LevelFile(n));
      ShippedLevel level{n, ValidateLevelText(text, levels_test::ShippedCatalogue(), n), std::nullopt};
      if (level.problems.empty()) level.data = ParseLevelData(nlohmann::json::parse(text));
      found.push_back(std::move(level));
    }
    return found;
  }();
  return levels;
}

// The known colour of the coloured piece on each cell, row-major; -1 for a random plain piece and
// none where no coloured piece lies (no cell, an empty cell, a stone, an exit piece...).
using Colours = std::vector<std::optional<int32_t>>;

Colours StartColours(const LevelData& level) {
  Colours colours(CellCount(level));
  for (int32_t row = 0; row < level.maxRows; ++row) {
    for (int32_t col = 0; col < level.maxCols; ++col) {
      if (!level.HasSquare(row, col)) continue;
      const auto& piece = level.middleItems[level.CellIndex(row, col)];
      if (piece && IsColouredPiece(piece->id)) colours[level.CellIndex(row, col)] = piece->color;
    }
  }
  return colours;
}

std::optional<int32_t> ColourAt(const LevelData& level, const Colours& colours, int32_t row, int32_t col) {
  if (!level.HasSquare(row, col)) return std::nullopt;
  return colours[level.CellIndex(row, col)];
}

// The longest line of one known colour through (row, col), counted over fixed colours only.
int32_t LongestKnownLine(const LevelData& level, const Colours& colours, int32_t row, int32_t col) {
  const auto colour = ColourAt(level, colours, row, col);
  if (!colour || *colour < 0) return 0;
  int32_t longest = 0;
  for (const auto& [dr, dc] : {std::pair{1, 0}, std::pair{0, 1}}) {
    int32_t length = 1;
    for (const int32_t sign : {-1, 1}) {
      for (int32_t r = row + sign * dr, c = col + sign * dc; ColourAt(level, colours, r, c) == colour;
           r += sign * dr, c += sign * dc) {
        ++length;
      }
    }
    longest = std::max(longest, length);
  }
  return longest;
}

TEST(ShippedLevels, AreNumberedFromOneWithoutGapsAndPassTheGamesChecks) {
  const auto& levels = ShippedLevels();
  EXPECT_GE(levels.size(), 12u);
  for (const auto& level : levels) EXPECT_EQ(level.problems, DataProblems{}) << "Levels/" << level.number;

  // A file past a gap, or not named by its number, is never loaded by the game.
  for (const auto& entry : std::filesystem::directory_iterator(levels_test::ResourceRoot() / "Levels")) {
    const std::string stem = entry.path().stem().string();
    int32_t number = 0;
    const auto [end, error] = std::from_chars(stem.data(), stem.data() + stem.size(), number);
    const bool numbered = error == std::errc{} && end == stem.data() + stem.size() && stem[0] != '0';
    EXPECT_TRUE(entry.path().extension() == ".json" && numbered && number <= static_cast<int32_t>(levels.size()))
        << entry.path().filename() << " is not one of the levels the game finds";
  }
}

TEST(ShippedLevels, UseOnlyColoursInPlay) {
  for (const auto& level : ShippedLevels()) {
    ASSERT_TRUE(level.data) << "Levels/" << level.number;
    const LevelData& data = *level.data;
    for (size_t i = 0; i < CellCount(data); ++i) {
      const auto& piece = data.middleItems[i];
      if (!data.squareFlag[i] || !piece || !IsColouredPiece(piece->id)) continue;
      const bool random = piece->id == ITEM_ID::MATCH_ITEM && piece->color == -1;
      EXPECT_TRUE(random || (piece->color >= 0 && piece->color < data.colorLimit))
          << "Levels/" << level.number << ": middleItems[" << i << "] has colour " << piece->color;
    }
    // The farm hatches colour 5 whatever the level's colours, so a farm level may ask for it.
    const bool farm = std::any_of(data.middleItems.begin(), data.middleItems.end(),
                                  [](const auto& item) { return item && item->id == ITEM_ID::FARM_ITEM; });
    for (const auto& goal : data.targetList) {
      if (!IsColouredPiece(goal.itemData.id)) continue;
      const int32_t colour = goal.itemData.color;
      EXPECT_TRUE((colour >= 0 && colour < data.colorLimit) || (farm && colour == 5))
          << "Levels/" << level.number << ": a goal asks for colour " << colour;
    }
  }
}

TEST(ShippedLevels, GoalsCanBeMet) {
  for (const auto& level : ShippedLevels()) {
    ASSERT_TRUE(level.data) << "Levels/" << level.number;
    const LevelData& data = *level.data;
    // What the start board holds for each goal, each item counted for the first goal it meets.
    std::vector<int32_t> onBoard(data.targetList.size());
    for (size_t i = 0; i < CellCount(data); ++i) {
      if (!data.squareFlag[i]) continue;
      for (const auto* layer : {&data.bottomItems, &data.middleItems, &data.coverItems}) {
        const auto& record = (*layer)[i];
        if (!record) continue;
        if (const int32_t goal = data.FindCollectTarget(*record); goal >= 0) ++onBoard[goal];
      }
    }
    for (size_t i = 0; i < data.targetList.size(); ++i) {
      const ITEM_ID id = data.targetList[i].itemData.id;
      if (id == ITEM_ID::MATCH_ITEM) continue;  // the generators keep dropping every colour in play
      if (id == ITEM_ID::EXIT_ITEM_1 || id == ITEM_ID::EXIT_ITEM_2) {
        // Exit pieces are dropped while their goal needs more; they leave only on an exit cell.
        bool hasExit = false;
        for (const auto& exit : data.exitList) hasExit = hasExit || data.HasSquare(exit.row, exit.col);
        EXPECT_TRUE(hasExit) << "Levels/" << level.number << ": an exit-piece goal without an exit cell";
        continue;
      }
      EXPECT_GE(onBoard[i], data.targetList[i].count)
          << "Levels/" << level.number << ": targetList[" << i << "] asks for more than the board holds";
    }
  }
}

// Random pieces get colours that make no line with the cells built before them (above and to the
// left), so a line can stand on the start board only where its last-built cell is a fixed piece.
// The game would clear such a line before the first move, spoiling tutorials and countdowns.
TEST(ShippedLevels, StartWithoutALine) {
  for (const auto& level : ShippedLevels()) {
    ASSERT_TRUE(level.data) << "Levels/" << level.number;
    const LevelData& data = *level.data;
    EXPECT_GE(data.colorLimit, 3) << "Levels/" << level.number << ": random pieces cannot always avoid a line";
    const Colours colours = StartColours(data);
    for (int32_t row = 0; row < data.maxRows; ++row) {
      for (int32_t col = 0; col < data.maxCols; ++col) {
        const auto colour = ColourAt(data, colours, row, col);
        if (!colour || *colour < 0) continue;
        const auto mayMatch = [&](int32_t r, int32_t c) {
          const auto other = ColourAt(data, colours, r, c);
          return other && (*other == *colour || *other == -1);
        };
        EXPECT_FALSE(mayMatch(row, col - 1) && mayMatch(row, col - 2))
            << "Levels/" << level.number << ": the piece at (" << row << ", " << col << ") may start a row of three";
        EXPECT_FALSE(mayMatch(row - 1, col) && mayMatch(row - 2, col))
            << "Levels/" << level.number << ": the piece at (" << row << ", " << col << ") may start a column of three";
      }
    }
  }
}

// Each tutorial step allows one swap, of its two input cells. The first step acts on the board as
// the file gives it, so its swap must make a line of fixed pieces.
TEST(ShippedLevels, TutorialsGuideSwapsThatMakeALine) {
  for (const auto& level : ShippedLevels()) {
    ASSERT_TRUE(level.data) << "Levels/" << level.number;
    const LevelData& data = *level.data;
    if (level.number <= 3) {
      EXPECT_FALSE(data.guideDataList.empty()) << "Levels/" << level.number << " has no tutorial";
    }
    for (const auto& step : data.guideDataList) {
      ASSERT_EQ(step.inputPoints.size(), 2u) << "Levels/" << level.number;
      const Point a = step.inputPoints[0];
      const Point b = step.inputPoints[1];
      ASSERT_TRUE(data.HasSquare(a.x, a.y) && data.HasSquare(b.x, b.y)) << "Levels/" << level.number;
      EXPECT_EQ(std::abs(a.x - b.x) + std::abs(a.y - b.y), 1) << "Levels/" << level.number << ": not neighbours";
      for (const Point& input : step.inputPoints) {
        EXPECT_NE(std::find(step.ViewPoints.begin(), step.ViewPoints.end(), input), step.ViewPoints.end())
            << "Levels/" << level.number << ": a guided cell stays under the dimming";
      }
    }
    if (data.guideDataList.empty()) continue;

    const Point a = data.guideDataList[0].inputPoints[0];
    const Point b = data.guideDataList[0].inputPoints[1];
    Colours colours = StartColours(data);
    auto& first = colours[data.CellIndex(a.x, a.y)];
    auto& second = colours[data.CellIndex(b.x, b.y)];
    ASSERT_TRUE(first && *first >= 0 && second && *second >= 0)
        << "Levels/" << level.number << ": guided pieces must be fixed";
    std::swap(first, second);
    EXPECT_GE(std::max(LongestKnownLine(data, colours, a.x, a.y), LongestKnownLine(data, colours, b.x, b.y)), 3)
        << "Levels/" << level.number << ": the first guided swap makes no line";
  }
}

}  // namespace
}  // namespace Tessera
