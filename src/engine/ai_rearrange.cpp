// The rearrangement after the no-moves announcement: a line move is set up on the first cell that
// allows one, the other free plain pieces are shuffled until no line stands, and the moved pieces
// glide to their new squares before play resumes.
#include <algorithm>
#include <array>
#include <vector>

#include "board/match_item.h"
#include "board/middle_item.h"
#include "board/square.h"
#include "engine/ai.h"
#include "engine/ai_patterns.h"
#include "engine/level_manager.h"
#include "runtime/core/random.h"
#include "runtime/core/transform.h"
#include "runtime/log/debug.h"
#include "runtime/tween/tweens.h"

namespace Tessera {

namespace {

constexpr int32_t COLOURS = 6;

// Whether three neighbouring squares in a row or a column hold matchable pieces of one colour and
// `accept` takes them. A direct walk rather than the engine's group search: the shuffle asks
// this after every pass, possibly thousands of times in one frame.
template <typename Accept>
bool AnyLineOfThree(const LevelManager& level, Accept accept) {
  for (Square* square : level.GetAllSquares()) {
    const MatchItem* piece = PieceOn(square);
    if (piece == nullptr) continue;
    for (const Offset step : {Offset{0, 1}, Offset{1, 0}}) {
      Square* next = level.GetSquare(square->row() + step.row, square->col() + step.col);
      Square* last = level.GetSquare(square->row() + 2 * step.row, square->col() + 2 * step.col);
      const MatchItem* nextPiece = PieceOn(next);
      const MatchItem* lastPiece = PieceOn(last);
      if (nextPiece == nullptr || lastPiece == nullptr) continue;
      if (nextPiece->color != piece->color || lastPiece->color != piece->color) continue;
      if (accept(square, next, last)) return true;
    }
  }
  return false;
}

// Brings `piece` onto `target`, the piece there going where `piece` was. Moving a piece rather
// than exchanging two fixed squares keeps pieces already placed in place when the squares of
// the move and the pieces chosen for it overlap.
void Bring(MiddleItem* piece, Square* target) {
  if (piece != nullptr && piece->square() != target) piece->SwitchWithSquare(target);
}

void Remove(std::vector<Square*>& list, const Square* square) {
  list.erase(std::remove(list.begin(), list.end(), square), list.end());
}

// The squares of the free plain pieces (plain or colour-changing, not covered) by colour, for every
// colour whatever the level uses, each list in board order.
std::array<std::vector<Square*>, COLOURS> FreePlainPieces(const LevelManager& level) {
  std::array<std::vector<Square*>, COLOURS> byColour;
  for (int32_t colour = 0; colour < COLOURS; ++colour) {
    for (Square* square : level.GetSquareByColor(colour)) {
      if (square->CoverItem() == nullptr && square->MiddleItem()->CanNoMoreMatchSwitch()) {
        byColour[static_cast<size_t>(colour)].push_back(square);
      }
    }
  }
  return byColour;
}

// Every piece on the squares glides to its square's position.
void GlideToSquares(const std::vector<Square*>& squares, float seconds) {
  std::vector<const Square*> done;
  for (Square* square : squares) {
    if (std::find(done.begin(), done.end(), square) != done.end()) continue;
    done.push_back(square);
    if (MiddleItem* piece = square->MiddleItem()) {
      rt::Tweens::Move(piece->transform(), square->transform().position(), seconds);
    }
  }
}

}  // namespace

void AI::OnFindNewMatch() { FindNewMatch(); }

void AI::FindNewMatch() {
  rt::Debug::Log(LOG_FIND_NEW_MATCH);
  LevelManager* level = Engine();
  if (level == nullptr) return;
  for (int32_t col = 0; col < level->maxCols(); ++col) {
    for (int32_t row = 0; row < level->maxRows(); ++row) {
      rt::Debug::Log(LOG_CHECK_COUNT);
      for (const LinePattern& pattern : LinePatterns()) {
        const auto [moveHere, moveThis, match1, match2] = PatternSquares(*this, row, col, pattern);
        if (!CheckSquaresCanGenMatch(moveHere, moveThis, match1, match2)) continue;
        if (!HandleRandomSwitch(moveHere, moveThis, match1, match2)) level->LoseWithoutMoves();
        return;
      }
    }
  }
  level->LoseWithoutMoves();
}

bool AI::HandleRandomSwitch(Square* moveHere, Square* moveThis, Square* Match1, Square* Match2) {
  LevelManager* level = Engine();
  std::array<Square*, 4> move{moveHere, moveThis, Match1, Match2};
  if (level == nullptr || std::find(move.begin(), move.end(), nullptr) != move.end()) return false;
  std::sort(move.begin(), move.end());
  if (std::adjacent_find(move.begin(), move.end()) != move.end()) return false;

  const std::array<std::vector<Square*>, COLOURS> byColour = FreePlainPieces(*level);
  const auto hasThree = [](const std::vector<Square*>& list) { return list.size() >= 3; };
  const auto triple = std::find_if(byColour.begin(), byColour.end(), hasThree);
  if (triple == byColour.end()) return false;
  const auto hasPiece = [&triple](const std::vector<Square*>& list) { return !list.empty() && &list != &*triple; };
  const auto other = std::find_if(byColour.begin(), byColour.end(), hasPiece);
  if (other == byColour.end()) return false;
  // Three of colour x onto moveThis and the pair, one of another colour onto moveHere.
  Square* const chosen[] = {(*other)[0], (*triple)[0], (*triple)[1], (*triple)[2]};
  Square* const targets[] = {moveHere, Match1, Match2, moveThis};

  std::array<MiddleItem*, 4> pieces{};
  for (size_t i = 0; i < pieces.size(); ++i) pieces[i] = chosen[i]->MiddleItem();
  for (size_t i = 0; i < pieces.size(); ++i) Bring(pieces[i], targets[i]);

  // The arranged move stays where it is; the other free plain pieces are shuffled.
  std::vector<Square*> involved(std::begin(chosen), std::end(chosen));
  involved.insert(involved.end(), std::begin(targets), std::end(targets));
  std::vector<Square*> shuffled;
  for (const std::vector<Square*>& list : byColour) shuffled.insert(shuffled.end(), list.begin(), list.end());
  for (const Square* square : involved) Remove(shuffled, square);

  // Pieces that no shuffle moves keep any line they form: then shuffling is hopeless from the start.
  const bool everyPieceFixed = shuffled.size() < 2;
  auto fixedLine = [&](const Square* a, const Square* b, const Square* c) {
    return everyPieceFixed || std::none_of(shuffled.begin(), shuffled.end(), [&](const Square* square) {
             return square == a || square == b || square == c;
           });
  };
  auto anyLine = [](const Square*, const Square*, const Square*) { return true; };
  bool settled = false;
  if (!AnyLineOfThree(*level, fixedLine)) {
    for (int32_t pass = 0; pass < MAX_SHUFFLES && !settled; ++pass) {
      RandomSwitch(shuffled);
      settled = !AnyLineOfThree(*level, anyLine);
    }
  }

  involved.insert(involved.end(), shuffled.begin(), shuffled.end());
  GlideToSquares(involved, ARRANGE_TIME);
  if (settled) StartRoutine(ResumeAfterArrangement());
  return settled;
}

void AI::RandomSwitch(const std::vector<Square*>& allSquares) {
  std::vector<Square*> left = allSquares;
  while (left.size() > 1) {
    auto takeOut = [&left] {
      const auto index = static_cast<size_t>(rt::Random::Get().Range(0, static_cast<int>(left.size())));
      Square* square = left[index];
      left[index] = left.back();
      left.pop_back();
      return square;
    };
    Square* first = takeOut();
    Square* second = takeOut();
    if (MiddleItem* piece = first->MiddleItem()) piece->SwitchWithSquare(second);
  }
}

rt::Routine AI::ResumeAfterArrangement() {
  co_await rt::Seconds{ARRANGE_TIME};
  // The glides end in this frame's tween step.
  co_await rt::EndOfFrame{};
  if (LevelManager* level = Engine()) level->SetGameState(GameState::PLAYING);
}

}  // namespace Tessera
