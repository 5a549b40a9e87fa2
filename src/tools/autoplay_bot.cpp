#include "tools/autoplay_bot.h"

#include <algorithm>
#include <array>
#include <set>
#include <utility>

#include "board/bottom_item.h"
#include "board/cover_item.h"
#include "board/match_item.h"
#include "board/square.h"
#include "engine/ai.h"
#include "engine/ai_patterns.h"
#include "engine/level_manager.h"

namespace Tessera::Tools {
namespace {

// Worth of what a swap makes; a goal or a blocker reached counts less than a special, more than a line.
constexpr int32_t kLine = 10;
constexpr int32_t kStripe = 40;
constexpr int32_t kBomb = 50;
constexpr int32_t kColorful = 70;
constexpr int32_t kCombination = 90;
constexpr int32_t kSpecialCleared = 15;
constexpr int32_t kGoalPiece = 12;
constexpr int32_t kBlocker = 8;
constexpr int32_t kPerRow = 1;  // lower rows first: their matches move more of the board

bool IsSpecial(const MatchItem* piece) {
  return piece != nullptr && piece->kinds >= MatchItem::ROW_STRIPE && piece->kinds <= MatchItem::BOMB;
}

// The board's colours with the swap made: -1 where no matchable piece is.
class SwappedColours {
 public:
  SwappedColours(const LevelManager& level, const BotSwap& swap) : level_(level), swap_(swap) {}

  int32_t At(int32_t row, int32_t col) const {
    if (row < 0 || col < 0 || row >= level_.maxRows() || col >= level_.maxCols()) return -1;
    BoardCell cell{row, col};
    if (Is(cell, swap_.from)) {
      cell = swap_.to;
    } else if (Is(cell, swap_.to)) {
      cell = swap_.from;
    }
    const MatchItem* piece = PieceOn(level_.GetSquare(cell.row, cell.col));
    return piece != nullptr ? piece->color : -1;
  }

 private:
  static bool Is(BoardCell a, BoardCell b) { return a.row == b.row && a.col == b.col; }
  const LevelManager& level_;
  const BotSwap& swap_;
};

using Cells = std::set<std::pair<int32_t, int32_t>>;

// The line through (row, col) along (dr, dc) of the colour there, the cell itself included.
Cells LineThrough(const SwappedColours& colours, int32_t row, int32_t col, int32_t dr, int32_t dc) {
  const int32_t colour = colours.At(row, col);
  Cells line{{row, col}};
  if (colour < 0) return line;
  for (const int32_t sign : {-1, 1}) {
    for (int32_t r = row + sign * dr, c = col + sign * dc; colours.At(r, c) == colour; r += sign * dr, c += sign * dc) {
      line.insert({r, c});
    }
  }
  return line;
}

// The worth of the shape made at one of the two swapped cells, and the cells it clears.
int32_t ShapeAt(const SwappedColours& colours, BoardCell cell, Cells& cleared) {
  const Cells across = LineThrough(colours, cell.row, cell.col, 0, 1);
  const Cells down = LineThrough(colours, cell.row, cell.col, 1, 0);
  const size_t longest = std::max(across.size(), down.size());
  int32_t worth = 0;
  if (longest >= 5) {
    worth = kColorful;
  } else if (across.size() >= 3 && down.size() >= 3) {
    worth = kBomb;
  } else if (longest == 4) {
    worth = kStripe;
  } else if (longest == 3) {
    worth = kLine;
  }
  if (across.size() >= 3) cleared.insert(across.begin(), across.end());
  if (down.size() >= 3) cleared.insert(down.begin(), down.end());
  return worth;
}

bool AdvancesGoal(const LevelManager& level, const BaseItemData* item) {
  if (item == nullptr || !level.data || !level.gameData) return false;
  const auto& goals = level.data->targetList;
  const auto& remaining = level.gameData->targetCount;
  for (size_t i = 0; i < goals.size() && i < remaining.size(); ++i) {
    if (remaining[i] > 0 && goals[i].Counts(*item)) return true;
  }
  return false;
}

int32_t WorthOfItem(const LevelManager& level, const Item* item, int32_t asBlocker) {
  if (item == nullptr) return 0;
  return asBlocker + (AdvancesGoal(level, item->baseData.get()) ? kGoalPiece : 0);
}

// Goals and blockers reached by clearing `cleared`: the pieces and floors cleared, and the blockers
// (covers, and middle items that are not pieces) on and next to them.
int32_t WorthOfClearing(const LevelManager& level, const Cells& cleared) {
  int32_t worth = 0;
  Cells neighbours;
  for (const auto& [row, col] : cleared) {
    const Square* square = level.GetSquare(row, col);
    if (square == nullptr) continue;
    const MatchItem* piece = PieceOn(square);
    worth += WorthOfItem(level, piece, IsSpecial(piece) ? kSpecialCleared : 0);
    worth += WorthOfItem(level, square->BottomItem(), kBlocker);
    worth += WorthOfItem(level, square->CoverItem(), kBlocker);
    for (const auto& [dr, dc] : std::array<std::pair<int32_t, int32_t>, 4>{{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}}) {
      if (!cleared.contains({row + dr, col + dc})) neighbours.insert({row + dr, col + dc});
    }
  }
  for (const auto& [row, col] : neighbours) {
    const Square* square = level.GetSquare(row, col);
    if (square == nullptr || square->MiddleItem() == nullptr || PieceOn(square) != nullptr) continue;
    worth += WorthOfItem(level, square->MiddleItem(), kBlocker);
  }
  return worth;
}

}  // namespace

std::optional<BotKind> BotNamed(std::string_view name) {
  if (name == "random") return BotKind::Random;
  if (name == "greedy") return BotKind::Greedy;
  return std::nullopt;
}

int32_t SwapWorth(const LevelManager& level, const BotSwap& swap) {
  const int32_t lowerRows = kPerRow * std::max(swap.from.row, swap.to.row);
  if (swap.special) {
    Cells pair{{swap.from.row, swap.from.col}, {swap.to.row, swap.to.col}};
    return kCombination + WorthOfClearing(level, pair) + lowerRows;
  }
  const SwappedColours colours(level, swap);
  Cells cleared;
  const int32_t shapes = ShapeAt(colours, swap.from, cleared) + ShapeAt(colours, swap.to, cleared);
  return shapes + WorthOfClearing(level, cleared) + lowerRows;
}

std::optional<BotSwap> Bot::Choose(const LevelManager& level) {
  const std::vector<BotSwap> swaps = LegalSwaps(level);
  if (swaps.empty()) return TutorialSwap();
  if (kind_ == BotKind::Random) {
    std::uniform_int_distribution<size_t> pick(0, swaps.size() - 1);
    return swaps[pick(random_)];
  }
  // The first of the best in scanning order, so that equal swaps are chosen the same way every game.
  const BotSwap* best = &swaps.front();
  int32_t bestWorth = SwapWorth(level, *best);
  for (const BotSwap& swap : swaps) {
    const int32_t worth = SwapWorth(level, swap);
    if (worth > bestWorth) {
      best = &swap;
      bestWorth = worth;
    }
  }
  return *best;
}

}  // namespace Tessera::Tools
