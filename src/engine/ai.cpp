// The move finder's instance and the hint: the search routine, showing and stopping the pulse.
#include "engine/ai.h"

#include "app/world_instance.h"
#include "board/middle_item.h"
#include "board/square.h"
#include "engine/level_manager.h"
#include "runtime/core/game_object.h"

namespace Tessera {

AI& AI::Instance() { return WorldInstance<AI>::Get("AI"); }

void AI::Awake() { WorldInstance<AI>::Install(*this); }

void AI::OnDestroy() { WorldInstance<AI>::Uninstall(*this); }

LevelManager* AI::Engine() const {
  // Kept once found: the move finder asks for every square it looks at.
  if (LevelManager* engine = engine_.Get(); engine != nullptr && !engine->gameObject().IsDestroying()) return engine;
  LevelManager* engine = WorldInstance<LevelManager>::Find();
  engine_ = engine != nullptr && !engine->gameObject().IsDestroying() ? engine : nullptr;
  return engine_.Get();
}

Square* AI::GetSquare(int32_t row, int32_t col) const {
  const LevelManager* level = Engine();
  return level != nullptr ? level->GetSquare(row, col) : nullptr;
}

void AI::OnCheckPossibleCombines() { StartRoutine(CheckPossibleCombines()); }

// The level can disappear during any wait, so the engine is fetched again after each one and a
// missing engine restarts the loop. The routine ends only once a move is found.
rt::Routine AI::CheckPossibleCombines() {
  for (;;) {
    co_await rt::Seconds{SEARCH_DELAY};
    gotTip = false;
    while (Engine() == nullptr) co_await rt::NextFrame{};
    while (Engine() != nullptr && Engine()->GameState() != GameState::PLAYING) co_await rt::NextFrame{};
    LevelManager* level = Engine();
    if (level == nullptr) continue;

    nextMoveSquares_.clear();
    const std::vector<Square*> move = FindMove();
    if (!move.empty()) {
      // Squares are kept as Refs because they may be destroyed before ResetTips uses them.
      nextMoveSquares_.assign(move.begin(), move.end());
      gotTip = true;
      showTip(move);
      co_return;
    }
    // The announcement takes the game out of PLAYING; the next search waits until the
    // rearrangement brings it back.
    level->NoMatches();
    // After the announcement the loop starts over, so SEARCH_DELAY passes again before the next
    // search.
    co_await rt::NextFrame{};
  }
}

// Both pieces are checked before either pulses, so a hint never shows just half a move.
void AI::showTip(const std::vector<Square*>& squares) {
  if (squares.size() < 2 || squares[0] == nullptr || squares[1] == nullptr) return;
  MiddleItem* first = squares[0]->MiddleItem();
  MiddleItem* second = squares[1]->MiddleItem();
  if (first == nullptr || second == nullptr) return;
  first->ShowTips();
  second->ShowTips();
}

// The squares are remembered, not their pieces, so the pulse is stopped on the pieces standing
// there now. If either square or piece is missing, neither is touched.
void AI::ResetTips() {
  if (nextMoveSquares_.size() < 2) return;
  Square* first = nextMoveSquares_[0].Get();
  Square* second = nextMoveSquares_[1].Get();
  if (first == nullptr || second == nullptr) return;
  MiddleItem* firstPiece = first->MiddleItem();
  MiddleItem* secondPiece = second->MiddleItem();
  if (firstPiece == nullptr || secondPiece == nullptr) return;
  firstPiece->StopTips();
  secondPiece->StopTips();
}

}  // namespace Tessera
