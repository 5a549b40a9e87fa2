// Touches on the board: selecting, moving the selection, swapping by a second touch or by a drag,
// and the touches that are ignored.
#include <algorithm>
#include <functional>

#include "engine/engine_fixture.h"
#include "runtime/core/game_object.h"
#include "runtime/ui/pointer_event.h"

namespace engine_test {
namespace {

// No two neighbours swap into a line, so every swap goes back.
const Sketch kBoard{.middle = {"0/1 0/2 0/3 0/4", "0/3 0/4 0/1 0/2", "0/1 0/2 0/3 0/4"},
                    .cover = {"_ _ _ _", "_ _ _ 5"}};

class Touch : public EngineTest {
 protected:
  // Starting the level goes through states and may play sounds of its own; both lists are emptied
  // so that each test sees only what its touches cause.
  void SetUp() override {
    Start(kBoard);
    states.clear();
    game->sounds.clear();
  }
  // The marker is looked up by name and dereferenced at once, so it has to exist even while
  // hidden: a hidden marker is inactive, not absent.
  rt::GameObject& Marker() { return *level().gameObject().Find("SelectFrame"); }
  bool MarkerOn(Cell cell) { return Marker().activeSelf() && Marker().transform().position() == At(cell).transform().position(); }
};

TEST_F(Touch, ATouchSelectsAndATouchOnANeighbourSwaps) {
  Tap({1, 1});
  EXPECT_EQ(level().SelectedSquare(), &At(1, 1));
  EXPECT_TRUE(MarkerOn({1, 1}));
  EXPECT_EQ(game->SoundPaths(), std::vector<std::string>{"Sounds/sound_switch"});
  // A touch on the selected cell is neither a swap nor a deselection, so the next tap on (1, 2)
  // still has (1, 1) as its partner.
  Tap({1, 1});
  EXPECT_EQ(level().SelectedSquare(), &At(1, 1)) << "touching the selection again keeps it";
  EXPECT_TRUE(states.empty());
  Tap({1, 2});
  EXPECT_EQ(level().SelectedSquare(), nullptr);
  EXPECT_FALSE(Marker().activeSelf());
  // SWITCHING is the only state so far because the test does not wait for the swap to run and go
  // back.
  EXPECT_EQ(Names(states), "SWITCHING");
  EXPECT_FALSE(level().m_IsUpdate);
}

TEST_F(Touch, TheMarkerFramesExactlyTheSelectedCell) {
  Tap({1, 1});
  // Marker and cell pictures are drawn at the same size: the marker needs the cells' scale.
  EXPECT_NEAR(Marker().transform().lossyScale().x, At(1, 1).transform().lossyScale().x, 1e-4f);
  EXPECT_NEAR(Marker().transform().lossyScale().y, At(1, 1).transform().lossyScale().y, 1e-4f);
}

TEST_F(Touch, ATouchFarFromTheSelectionMovesIt) {
  Tap({0, 0});
  // (2, 2) is no neighbour of (0, 0), so the touch picks a new cell where a neighbour would have
  // started a swap.
  Tap({2, 2});
  EXPECT_EQ(level().SelectedSquare(), &At(2, 2));
  EXPECT_TRUE(MarkerOn({2, 2}));
  EXPECT_TRUE(states.empty());
}

TEST_F(Touch, AFailedSelectionOrSwapLeavesNothingSelected) {
  Tap({1, 3});  // covered: cannot be selected
  EXPECT_EQ(level().SelectedSquare(), nullptr);
  EXPECT_FALSE(Marker().activeSelf());

  Tap({1, 2});
  // Here the covered square is the swap's partner instead of the first choice. The attempt costs
  // no move, but it does drop the selection of (1, 2).
  Tap({1, 3});  // a neighbour under a cover cannot swap
  EXPECT_EQ(level().SelectedSquare(), nullptr);
  EXPECT_TRUE(states.empty());
  EXPECT_EQ(level().gameData->remainStep, 20);
}

TEST_F(Touch, ATouchFarAwayOnAnUnselectableSquareTakesTheSelectionButNotTheMarker) {
  Tap({0, 0});
  Tap({1, 3});
  EXPECT_EQ(level().SelectedSquare(), &At(1, 3));
  EXPECT_TRUE(MarkerOn({0, 0}));
}

TEST_F(Touch, IgnoredTouches) {
  struct Case {
    const char* what;
    std::function<void()> arrange;
    std::function<void()> touch;
    bool selectionKept;  // a return to play clears it
  };
  const Case cases[] = {
      {"off the board", [] {}, [this] { headless.Tap({5, 5}); }, true},
      {"on a square that takes no touches", [this] { At(1, 1).SetInteractable(false); }, [this] { Tap({1, 1}); }, true},
      {"while paused", [this] { level().PauseGame(); }, [this] { Tap({1, 1}); }, true},
      {"while not playing", [this] { level().SetGameState(GameState::TWEENING); }, [this] { Tap({1, 1}); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Pausing, locking a square or changing the state would carry over into the next case, so each
    // begins on a new board.
    Start(kBoard);
    // (1, 0) is next to (1, 1), so a touch on (1, 1) that was not ignored would start a swap and
    // show as SWITCHING.
    Tap({1, 0});
    c.arrange();
    // Cleared after arrange, which may change the state itself.
    states.clear();
    c.touch();
    ASSERT_TRUE(Settle());
    // Only SWITCHING is counted, since the case that starts in TWEENING goes through other states
    // on its way back to play. That return also clears the selection, hence its false in the
    // table.
    EXPECT_EQ(std::count(states.begin(), states.end(), GameState::SWITCHING), 0);
    EXPECT_EQ(level().SelectedSquare(), c.selectionKept ? &At(1, 0) : nullptr);
  }
}

TEST_F(Touch, PressingAndDraggingOntoANeighbourSwapsButNotOntoADiagonal) {
  Drag({1, 1}, {2, 2}, 1);
  EXPECT_TRUE(states.empty());
  // A new board, so that nothing the diagonal drag selected can take part in the second drag.
  Start(kBoard);
  states.clear();
  Drag({1, 1}, {2, 1});
  EXPECT_EQ(Names(states), "SWITCHING");
  EXPECT_EQ(level().SelectedSquare(), nullptr);
}

// Two squares are neighbours when their row and column distances add up to exactly 1. From (1, 1)
// that gives 1 for (1, 2), but 2 for the diagonal (2, 2) and for (1, 3), and 0 for the square
// itself. A null square has no neighbours.
TEST_F(Touch, NeighboursAreTheFourOrthogonalSquares) {
  EXPECT_TRUE(level().IsNeighbor(&At(1, 1), &At(0, 1)));
  EXPECT_TRUE(level().IsNeighbor(&At(1, 1), &At(2, 1)));
  EXPECT_TRUE(level().IsNeighbor(&At(1, 1), &At(1, 0)));
  EXPECT_TRUE(level().IsNeighbor(&At(1, 1), &At(1, 2)));
  EXPECT_FALSE(level().IsNeighbor(&At(1, 1), &At(2, 2)));
  EXPECT_FALSE(level().IsNeighbor(&At(1, 1), &At(1, 3)));
  EXPECT_FALSE(level().IsNeighbor(&At(1, 1), &At(1, 1)));
  EXPECT_FALSE(level().IsNeighbor(nullptr, &At(1, 1)));
}

TEST_F(Touch, ASwapOfASquareWithItselfKeepsTheSelection) {
  Tap({1, 1});
  // The order of the three calls matters: the square itself and null leave the selection alone, so
  // both can run on the same one, while the pair that is too far apart clears it and has to come
  // last.
  level().HandleItemSwitch(&At(1, 1), &At(1, 1));
  level().HandleItemSwitch(&At(1, 1), nullptr);
  EXPECT_EQ(level().SelectedSquare(), &At(1, 1));
  level().HandleItemSwitch(&At(1, 1), &At(2, 2));
  EXPECT_EQ(level().SelectedSquare(), nullptr) << "not neighbours: no swap, selection gone";
  EXPECT_TRUE(states.empty());
}

TEST_F(Touch, ThePointerHandlersOfTheSquaresSwapToo) {
  // The handlers are called directly, without a screen point, so an empty event is enough.
  const rt::PointerEventData event{};
  level().OnSquareEnter(&At(1, 1), event);
  EXPECT_TRUE(states.empty()) << "nothing entered before a press";
  level().OnSquareDown(&At(1, 1), event);
  EXPECT_EQ(level().SelectedSquare(), &At(1, 1));
  EXPECT_TRUE(MarkerOn({1, 1}));
  // Entering a square counts only once a press has chosen the first one. The same call that did
  // nothing before OnSquareDown now swaps (1, 1) with (1, 2).
  level().OnSquareEnter(&At(1, 2), event);
  EXPECT_EQ(Names(states), "SWITCHING");
  EXPECT_TRUE(headless.Log()->Contains("On (1,1) Down"));
  EXPECT_TRUE(headless.Log()->Contains("On (1,2) Enter"));
}

}  // namespace
}  // namespace engine_test
