// The move finder. Each time play becomes possible it looks for a swap that makes a line of three
// or a special combination and makes the two pieces of that swap pulse as a hint; when there is
// none it has the engine announce that no move is left and then rearranges the board so that a
// move exists again. When even that is impossible the game is lost.
//
// It reads the board only through the squares and the engine's board queries, and moves pieces
// only with the pieces' own operations. A line move is written (moveHere, moveThis, match1,
// match2): swapping the pieces of moveHere and moveThis puts moveThis's piece next to match1 and
// match2 in one line. The rules behind the rearrangement and its limits are in docs/move-finder.md.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "runtime/core/component.h"
#include "runtime/core/object.h"
#include "runtime/time/routine.h"

namespace Tessera {

class LevelManager;
class Square;

class AI : public rt::ComponentOf<AI> {
 public:
  // Seconds from the start of a search until it scans (the hint then pulses 2 s later).
  static constexpr float SEARCH_DELAY = 1.0f;
  // Seconds the rearranged pieces take to reach their squares.
  static constexpr float ARRANGE_TIME = 0.5f;
  // Shuffles of one rearrangement before it gives up and the game is lost.
  static constexpr int32_t MAX_SHUFFLES = 20000;
  static constexpr std::string_view LOG_FIND_NEW_MATCH = "FindNewMatch233333333333";
  static constexpr std::string_view LOG_CHECK_COUNT = "checkcount";

  // The move finder start-up put on the "Level" object; a checked failure before start-up or after
  // teardown.
  static AI& Instance();

  // Whether the last search that scanned found a move.
  bool gotTip = false;

  // Starts a hint search that runs across frames: after SEARCH_DELAY it waits for the engine and
  // for PLAYING, scans the board and shows the first move found; with none it has the engine
  // announce it and searches again. Several searches may wait at once; the last to scan decides
  // nextMoveSquares.
  void OnCheckPossibleCombines();
  // Rearranges the board now (the no-moves announcement's callback): a line move is set up on the
  // first cell that allows one, the other free plain pieces are shuffled until no line stands, and
  // after ARRANGE_TIME play resumes. When no arrangement is possible the game is lost (OVER).
  void OnFindNewMatch();
  // Stops the hint on the first two squares of the last move found, if both still hold a piece.
  void ResetTips();
  // Starts the hint on the middle items of the first two squares, if both have one; nothing for a
  // list of fewer than two squares.
  void showTip(const std::vector<Square*>& squares);

  // The squares of the last move found: (moveHere, moveThis, match1, match2) for a line move, the
  // two squares for a special swap, empty when the last search found none. Squares that have gone
  // read as null.
  const std::vector<rt::Ref<Square>>& nextMoveSquares() const { return nextMoveSquares_; }

  // A line move: all four squares exist, moveThis, match1 and match2 hold matchable pieces of one
  // colour (covered ones too), and moveHere can switch with moveThis.
  bool CheckSquaresMatch(const Square* moveHere, const Square* moveThis, const Square* match1,
                         const Square* match2) const;
  // A special swap: the two can switch and hold two stripes or bombs, or a colourful piece that
  // accepts the other piece.
  bool CheckSpecialMatch(const Square* moveHere, const Square* moveThis) const;
  // A cell where the rearrangement can set up a line move: all four hold matchable pieces, moveHere
  // and moveThis can switch (neither covered), and moveThis, match1 and match2 hold plain pieces
  // (colours are not compared).
  bool CheckSquaresCanGenMatch(const Square* moveHere, const Square* moveThis, const Square* match1,
                               const Square* match2) const;
  // Sets up the line move on the four squares with free plain pieces (three of one colour, one of
  // another), shuffles the remaining free plain pieces until no line stands, and animates every
  // moved piece to its square; play resumes when they arrive. False, with nothing moved, for four
  // squares that are not distinct or when the board lacks the pieces; false after the shuffle when
  // a line stays whatever it does (docs/move-finder.md).
  bool HandleRandomSwitch(Square* moveHere, Square* moveThis, Square* Match1, Square* Match2);
  // One shuffle: takes the squares out of (a copy of) the list two at a time at random and
  // exchanges their pieces.
  void RandomSwitch(const std::vector<Square*>& allSquares);
  // Whether the board holds a move now (a line move or a special swap), as a search would find.
  bool HasMove() const { return !FindMove().empty(); }
  // The engine's square at a place; null outside the board, for a missing cell, or without engine.
  Square* GetSquare(int32_t row, int32_t col) const;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  // The engine of this world, if it has one and it is not going.
  LevelManager* Engine() const;

  rt::Routine CheckPossibleCombines();
  // The first move of the board in scanning order, or empty.
  std::vector<Square*> FindMove() const;
  void FindNewMatch();
  rt::Routine ResumeAfterArrangement();

  std::vector<rt::Ref<Square>> nextMoveSquares_;
  mutable rt::Ref<LevelManager> engine_;
};

}  // namespace Tessera
