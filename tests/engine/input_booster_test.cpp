// The three boosters: what a press does with each, and when it is refused and the booster stays.
#include <memory>

#include "engine/engine_board_fixture.h"
#include "board/cover_item.h"
#include "engine/engine_fixture.h"
#include "levels/item_id.h"

namespace engine_test {
namespace {

// (0, 2) is empty and nothing refills it; (1, 0) is a stone, (1, 1) an exit piece, (2, 0) locked.
const Sketch kBoard{.middle = {"0/1 0/2 _", "3 11 0/3", "0/1 0/2 0/3"},
                    .cover = {"_ _ _", "_ _ _", "5 _ _"},
                    .extra = {{"genSquareList", nlohmann::json::array({{{"row", 0}, {"col", 0}}})}}};

class Booster : public EngineTest {
 protected:
  // The recorders go in after Start, and the states and sounds of starting the level are thrown
  // away, so the tests see only what the booster causes. m_IsUpdate is set to false here so that a
  // booster changing it would show.
  void SetUp() override {
    Start(kBoard);
    BoardRequests::Get().SetMatchEngine(eliminations);
    BoardRequests::Get().SetEffects(effects);
    level().m_IsUpdate = false;
    states.clear();
    game->sounds.clear();
  }
  // Selecting a booster does not use it; the tap does. Stock is set on each call, so a stock of 0
  // gives a booster that is selected but cannot be paid for.
  void Use(PropType type, Cell cell, int32_t stock = 1) {
    game->stock[type] = stock;
    game->selectedProp = type;
    Tap(cell);
  }

  std::shared_ptr<RecordedEliminations> eliminations = std::make_shared<RecordedEliminations>();
  std::shared_ptr<board_test::RecordedEffects> effects = std::make_shared<board_test::RecordedEffects>();
};

// Square (2, 0) is locked by a cover, and the cover is what breaks. A hammer blow is no swap: the
// 20 moves stay, but the board still has to pass through UPDATE before it comes to rest.
TEST_F(Booster, TheHammerHitsTheSquareEvenUnderACoverAndIsUsedUp) {
  Use(PropType::HAMMER, {2, 0});
  EXPECT_EQ(game->spent, std::vector<PropType>{PropType::HAMMER});
  EXPECT_EQ(game->selectedProp, PropType::NONE);
  EXPECT_TRUE(At(2, 0).CoverItem()->destroying) << "the lock takes the hit";
  EXPECT_EQ(game->SoundPaths().back(), "Sounds/sound_clear_stone");
  EXPECT_EQ(level().gameData->remainStep, 20) << "no move";
  EXPECT_FALSE(level().m_IsUpdate) << "left as the last swap left it";
  ASSERT_TRUE(Settle());
  EXPECT_NE(std::count(states.begin(), states.end(), GameState::UPDATE), 0);
}

TEST_F(Booster, ArmingABoosterTakesTheSelectionAndItsMarkerAway) {
  // With no booster selected yet, this tap is an ordinary selection.
  Tap({2, 1});
  ASSERT_EQ(level().SelectedSquare(), &At(2, 1));
  // Set by hand instead of through Use, which would also tap. A single frame without any touch is
  // enough to drop the selection, and nothing is spent by it.
  game->stock[PropType::CROSS] = 1;
  game->selectedProp = PropType::CROSS;
  headless.StepFrames(1);
  EXPECT_EQ(level().SelectedSquare(), nullptr);
  EXPECT_FALSE(level().gameObject().Find("SelectFrame")->activeSelf());
  EXPECT_TRUE(game->spent.empty());
}

TEST_F(Booster, RefusedBoostersCostNothingAndStaySelected) {
  struct Case {
    const char* what;
    PropType type;
    Cell cell;
    int32_t stock;
  };
  // The two cases without stock aim at (0, 0), which holds a plain piece, so the missing stock is
  // the only reason left to refuse.
  const Case cases[] = {
      {"a hammer on an exit piece", PropType::HAMMER, {1, 1}, 1},
      {"a hammer on an empty cell", PropType::HAMMER, {0, 2}, 1},
      {"a hammer none of which is left", PropType::HAMMER, {0, 0}, 0},
      {"a cross none of which is left", PropType::CROSS, {0, 0}, 0},
      {"a colourful booster on a stone", PropType::COLORFUL, {1, 0}, 1},
      {"a colourful booster on an empty cell", PropType::COLORFUL, {0, 2}, 1},
  };
  // The board is not restarted between cases and the recorded lists are not cleared, so anything a
  // refused booster did would also show up in the cases after it.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Use(c.type, c.cell, c.stock);
    EXPECT_TRUE(game->spent.empty());
    EXPECT_EQ(game->stock[c.type], c.stock);
    EXPECT_EQ(game->selectedProp, c.type);
    EXPECT_TRUE(eliminations->eliminations.empty());
    EXPECT_TRUE(states.empty());
  }
}

TEST_F(Booster, TheCrossClearsTheRowAndColumnOfTheSquare) {
  // A square closed to touches still accepts the cross. It holds a stone too, which the colourful
  // booster refuses, so the cross is less choosy about its target.
  At(1, 0).SetInteractable(false);
  Use(PropType::CROSS, {1, 0});
  // The recorder keeps the request, so this checks what is asked for: one elimination of row and
  // column centred on (1, 0), rather than cells that vanished.
  ASSERT_EQ(eliminations->eliminations.size(), 1u);
  EXPECT_EQ(eliminations->eliminations[0].target, (Cell{1, 0}));
  EXPECT_EQ(eliminations->eliminations[0].type, EliminateType::HORIZONTAL_VERTICAL);
  EXPECT_FALSE(eliminations->eliminations[0].fromTarget);
  EXPECT_EQ(game->spent, std::vector<PropType>{PropType::CROSS});
  EXPECT_EQ(game->selectedProp, PropType::NONE);
}

TEST_F(Booster, TheColourfulBoosterClearsTheColourOfAPlainPiece) {
  // Leaves a selection behind, to show that using the booster removes it.
  Tap({0, 1});
  Use(PropType::COLORFUL, {1, 2});
  EXPECT_EQ(level().SelectedSquare(), nullptr);
  ASSERT_EQ(eliminations->eliminations.size(), 1u);
  EXPECT_EQ(eliminations->eliminations[0].target, (Cell{1, 2}));
  EXPECT_EQ(eliminations->eliminations[0].type, EliminateType::SAME_COLOR);
  EXPECT_TRUE(eliminations->eliminations[0].fromTarget);
  ASSERT_EQ(effects->particles.size(), 1u);
  // The effect is requested for the colourful item with colour -1, not for the tapped piece, which
  // has colour 3.
  EXPECT_EQ(effects->particles[0].id, ITEM_ID::COLORFUL_ITEM);
  EXPECT_EQ(effects->particles[0].color, -1);
  EXPECT_EQ(game->SoundPaths().back(), "Sounds/sound_tool_same");
  EXPECT_EQ(game->selectedProp, PropType::NONE);
}

TEST_F(Booster, OnlyThePressCountsAndNoSwapStarts) {
  // Two in stock, and the booster selected again after the press, so a second use would be
  // possible. Only the fact that moving and releasing are not presses keeps the count at one, and
  // the drag from (0, 0) to its neighbour (0, 1) must not turn into a swap either.
  game->stock[PropType::CROSS] = 2;
  game->selectedProp = PropType::CROSS;
  headless.Press(headless.WorldToScreen(At(0, 0).transform().position()));
  game->selectedProp = PropType::CROSS;
  headless.MoveTo(headless.WorldToScreen(At(0, 1).transform().position()));
  headless.Release(headless.WorldToScreen(At(0, 1).transform().position()));
  EXPECT_EQ(eliminations->eliminations.size(), 1u);
  EXPECT_EQ(level().SelectedSquare(), nullptr);
  EXPECT_TRUE(states.empty());
}

}  // namespace
}  // namespace engine_test
