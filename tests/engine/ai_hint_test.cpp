// The hint: when a search scans and shows its move, how long until the pieces pulse, and when they
// stop.
#include <gtest/gtest.h>

#include <vector>

#include "board/item_factory.h"
#include "engine/ai_fixture.h"
#include "runtime/core/transform.h"

namespace board_test {
namespace {

using Hint = AiGameTest;

TEST_F(Hint, PiecesPulseThreeSecondsAfterPlayBeginsUntilThePlayerMoves) {
  // Four colours on a diagonal, except for (1, 0): the 2 above (1, 2) completes row 1.
  Start(Sketch{.middle = {"0/0 0/1 0/2 0/3 0/0 0/1", "0/2 0/2 0/3 0/0 0/1 0/2", "0/2 0/3 0/0 0/1 0/2 0/3",
                          "0/3 0/0 0/1 0/2 0/3 0/0", "0/0 0/1 0/2 0/3 0/0 0/1", "0/1 0/2 0/3 0/0 0/1 0/2"},
               .extra = {{"colorLimit", 4}}});
  Square& moveHere = At(1, 2);
  Square& moveThis = At(0, 2);
  const rt::Vec3 scale = moveThis.MiddleItem()->originalScale;

  Wait(0.9f);
  EXPECT_TRUE(HintCells().empty());
  EXPECT_FALSE(Pulsing(moveThis));
  Wait(0.15f);
  EXPECT_EQ(HintCells(), (std::vector<Cell>{{1, 2}, {0, 2}, {1, 1}, {1, 0}}));
  EXPECT_TRUE(Pulsing(moveHere) && Pulsing(moveThis));
  EXPECT_FALSE(Pulsing(At(1, 1)));
  Wait(1.8f);
  EXPECT_EQ(moveThis.MiddleItem()->transform().localScale(), scale);  // still in the hint's delay
  Wait(0.4f);
  EXPECT_NE(moveThis.MiddleItem()->transform().localScale(), scale);

  MiddleItem* first = moveHere.MiddleItem();
  MiddleItem* second = moveThis.MiddleItem();
  Swap({1, 2}, {0, 2});
  EXPECT_NE(level().GameState(), GameState::PLAYING);
  EXPECT_FALSE(first->tipsTween().IsPlaying() || second->tipsTween().IsPlaying());
  EXPECT_EQ(first->transform().localScale(), first->originalScale);
  EXPECT_EQ(second->transform().localScale(), second->originalScale);
}

using WaitingSearches = AiTest;

TEST_F(WaitingSearches, EachScansOncePlayIsPossibleAndTheLastToScanDecides) {
  // Moves at (1, 0) (found first) and at (0, 1).
  BuildGame(Sketch{.middle = {"0/2 0/3 0/1 0/1", "0/0 0/1 0/1 0/2", "0/1 0/2 0/3 0/4"}});
  ai().OnCheckPossibleCombines();
  Wait(0.5f);
  ai().OnCheckPossibleCombines();
  Wait(0.7f);
  // Neither scans before play is possible.
  EXPECT_TRUE(HintCells().empty());
  EXPECT_EQ(outside->Count("No_more_matching"), 0u);

  level().SetGameState(GameState::PLAYING);
  Wait(0.05f);
  EXPECT_EQ(HintCells(), (std::vector<Cell>{{1, 0}, {2, 0}, {1, 1}, {1, 2}}));
  EXPECT_TRUE(Pulsing(1, 0) && Pulsing(2, 0));

  // The first move goes away before the second search scans.
  At(2, 0).AddItem(&Create(ITEM_ID::MATCH_ITEM, 4));
  Wait(0.4f);
  EXPECT_EQ(HintCells(), (std::vector<Cell>{{0, 1}, {1, 1}, {0, 2}, {0, 3}}));
  EXPECT_TRUE(Pulsing(0, 1) && Pulsing(1, 1));
}

}  // namespace
}  // namespace board_test
