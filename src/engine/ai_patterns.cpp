// The move patterns and the tests a move must pass, and the scan that finds the first move.
#include <array>

#include "board/colorful_item.h"
#include "board/match_item.h"
#include "board/square.h"
#include "engine/ai.h"
#include "engine/ai_patterns.h"
#include "engine/level_manager.h"
#include "levels/item_id.h"

namespace Tessera {

namespace {

bool IsStripeOrBomb(const MatchItem& piece) {
  return piece.kinds == MatchItem::ROW_STRIPE || piece.kinds == MatchItem::COL_STRIPE ||
         piece.kinds == MatchItem::BOMB;
}

// The colourful piece on `square` accepts `other`'s piece as a special swap.
bool ColorfulAccepts(const Square& square, const Square& other) {
  const auto* colorful = dynamic_cast<const ColorfulItem*>(square.MiddleItem());
  return colorful != nullptr && colorful->CheckSwitchWithItem(other.MiddleItem());
}

}  // namespace

const MatchItem* PieceOn(const Square* square) {
  return square != nullptr ? dynamic_cast<const MatchItem*>(square->MiddleItem()) : nullptr;
}

const std::array<LinePattern, 16>& LinePatterns() {
  // Relative to the scanned cell (r, c) = moveHere: moveThis, match1, match2, as (row, col) offsets.
  static const std::array<LinePattern, 16> patterns{{
      {{1, 0}, {0, -1}, {0, -2}},   // row, piece from below, pair on the left
      {{-1, 0}, {0, -1}, {0, -2}},  // row, piece from above, pair on the left
      {{1, 0}, {0, 1}, {0, 2}},     // row, piece from below, pair on the right
      {{-1, 0}, {0, 1}, {0, 2}},    // row, piece from above, pair on the right
      {{0, 1}, {-2, 0}, {-1, 0}},   // column, piece from the right, pair above
      {{0, 1}, {1, 0}, {2, 0}},     // column, piece from the right, pair below
      {{0, -1}, {-1, 0}, {-2, 0}},  // column, piece from the left, pair above
      {{0, -1}, {1, 0}, {2, 0}},    // column, piece from the left, pair below
      {{0, -1}, {0, 1}, {0, 2}},    // row, piece from the left, pair on the right
      {{0, 1}, {0, -1}, {0, -2}},   // row, piece from the right, pair on the left
      {{-1, 0}, {1, 0}, {2, 0}},    // column, piece from above, pair below
      {{1, 0}, {-1, 0}, {-2, 0}},   // column, piece from below, pair above
      {{0, -1}, {1, 0}, {-1, 0}},   // column, piece from the left into the middle
      {{0, 1}, {1, 0}, {-1, 0}},    // column, piece from the right into the middle
      {{-1, 0}, {0, -1}, {0, 1}},   // row, piece from above into the middle
      {{1, 0}, {0, -1}, {0, 1}},    // row, piece from below into the middle
  }};
  return patterns;
}

const std::array<SpecialPattern, 4>& SpecialPatterns() {
  // (first, second) relative to the scanned cell.
  static const std::array<SpecialPattern, 4> patterns{{
      {{0, 0}, {0, -1}},
      {{0, 0}, {0, 1}},
      {{-1, 0}, {0, 0}},
      {{1, 0}, {0, 0}},
  }};
  return patterns;
}

bool AI::CheckSquaresMatch(const Square* moveHere, const Square* moveThis, const Square* match1,
                           const Square* match2) const {
  if (moveHere == nullptr || match1 == nullptr || match2 == nullptr) return false;
  const MatchItem* moving = PieceOn(moveThis);
  const MatchItem* first = PieceOn(match1);
  const MatchItem* second = PieceOn(match2);
  if (moving == nullptr || first == nullptr || second == nullptr) return false;
  if (moving->color != first->color || moving->color != second->color) return false;
  return moveHere->CanSwitchWith(moveThis);
}

bool AI::CheckSpecialMatch(const Square* moveHere, const Square* moveThis) const {
  if (moveHere == nullptr || moveThis == nullptr || !moveHere->CanSwitchWith(moveThis)) return false;
  const MatchItem* here = PieceOn(moveHere);
  const MatchItem* there = PieceOn(moveThis);
  if (here != nullptr && there != nullptr) return IsStripeOrBomb(*here) && IsStripeOrBomb(*there);
  return ColorfulAccepts(*moveHere, *moveThis) || ColorfulAccepts(*moveThis, *moveHere);
}

bool AI::CheckSquaresCanGenMatch(const Square* moveHere, const Square* moveThis, const Square* match1,
                                 const Square* match2) const {
  if (PieceOn(moveHere) == nullptr) return false;
  for (const MatchItem* piece : {PieceOn(moveThis), PieceOn(match1), PieceOn(match2)}) {
    if (piece == nullptr || piece->id() != ITEM_ID::MATCH_ITEM) return false;
  }
  if (moveHere->CoverItem() != nullptr || moveThis->CoverItem() != nullptr) return false;
  return moveHere->CanSwitchWith(moveThis);
}

std::array<Square*, 4> PatternSquares(const AI& ai, int32_t row, int32_t col, const LinePattern& pattern) {
  auto at = [&](Offset offset) { return ai.GetSquare(row + offset.row, col + offset.col); };
  return {ai.GetSquare(row, col), at(pattern.moveThis), at(pattern.match1), at(pattern.match2)};
}

std::vector<Square*> AI::FindMove() const {
  const LevelManager* level = Engine();
  if (level == nullptr) return {};
  // Column by column from the left, each column from the top.
  for (int32_t col = 0; col < level->maxCols(); ++col) {
    for (int32_t row = 0; row < level->maxRows(); ++row) {
      for (const LinePattern& pattern : LinePatterns()) {
        const auto [moveHere, moveThis, match1, match2] = PatternSquares(*this, row, col, pattern);
        if (CheckSquaresMatch(moveHere, moveThis, match1, match2)) return {moveHere, moveThis, match1, match2};
      }
      for (const SpecialPattern& pattern : SpecialPatterns()) {
        Square* first = GetSquare(row + pattern.first.row, col + pattern.first.col);
        Square* second = GetSquare(row + pattern.second.row, col + pattern.second.col);
        if (CheckSpecialMatch(first, second)) return {first, second};
      }
    }
  }
  return {};
}

}  // namespace Tessera
