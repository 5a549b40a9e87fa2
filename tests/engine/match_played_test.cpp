// Played moves: the special a swap makes stands where the player moved the piece, a cascade's on
// its run's first square, and the combo sound of a cascade stops at 5 while a swap's does not.
// The boards have no top row, so nothing new falls in.
#include <string>
#include <vector>

#include "engine/engine_fixture.h"
#include "levels/item_id.h"

namespace engine_test {
namespace {

class PlayedMatch : public EngineTest {
 protected:
  std::vector<std::string> ComboSounds() {
    std::vector<std::string> combos;
    for (const std::string& path : game->SoundPaths()) {
      if (path.starts_with(LevelManager::SOUND_COMBO)) combos.push_back(path);
    }
    return combos;
  }
};

TEST_F(PlayedMatch, AFourMadeByASwapLeavesItsStripeWhereThePlayerMovedThePiece) {
  Start(Sketch{.middle = {". . . .", "0/3 0/4 0/2 0/3", "0/4 0/2 0/3 0/4", "0/2 0/3 0/1 0/2", "0/1 0/1 0/4 0/1"}});
  Swap({3, 2}, {4, 2});
  ASSERT_TRUE(Settle());
  EXPECT_EQ(IdAt(4, 2), ITEM_ID::COL_ITEM);
  EXPECT_EQ(ColourAt(4, 2), 1);
  EXPECT_EQ(level().gameData->remainStep, 19);
  EXPECT_EQ(ComboSounds(), std::vector<std::string>{"Sounds/sound_combo1"});
  EXPECT_EQ(Names(states), "FALLING PLAYING SWITCHING DESTROYING TWEENING FALLING UPDATE TWEENING FALLING PLAYING");
}

TEST_F(PlayedMatch, ACascadeMakesItsSpecialOnTheRunsFirstSquare) {
  // The swap lines up three of colour 1 in column 1; the piece above falls into a row of four.
  Start(Sketch{.middle = {". . . .", "0/3 0/2 0/4 0/1", "0/4 0/3 0/1 0/2", "0/3 0/1 0/4 0/3", "0/2 0/1 0/2 0/2"}});
  Swap({2, 2}, {2, 1});
  ASSERT_TRUE(Settle());
  EXPECT_EQ(IdAt(4, 0), ITEM_ID::COL_ITEM) << "the leftmost square of the cascade's four";
  EXPECT_EQ(ColourAt(4, 0), 2);
  EXPECT_EQ(level().gameData->remainStep, 19) << "one move for the whole move";
  EXPECT_EQ(ComboSounds(), (std::vector<std::string>{"Sounds/sound_combo1", "Sounds/sound_combo2"}));
}

TEST_F(PlayedMatch, TheComboSoundOfACascadeStopsAtFiveWhileTheSwapsGoesOn) {
  Start(Sketch{.middle = {". . . .", "0/3 0/2 0/4 0/1", "0/4 0/3 0/1 0/2", "0/3 0/1 0/4 0/3", "0/2 0/1 0/2 0/2"}});
  level().gameData->matchCombo = 6;  // as if this move's count had come this far
  Swap({2, 2}, {2, 1});
  ASSERT_TRUE(Settle());
  EXPECT_EQ(ComboSounds(), (std::vector<std::string>{"Sounds/sound_combo7", "Sounds/sound_combo5"}));
  ASSERT_FALSE(game->words.empty());
  EXPECT_EQ(game->words.back().name, "combo_word");
  EXPECT_EQ(game->words.back().index, 3) << "a combo of 8 earns the fourth word";
}

}  // namespace
}  // namespace engine_test
