// The colourful piece's swaps, played: with a plain piece it clears that colour once its lights
// are done; with a stripe or a bomb the colour's plain pieces turn special and go off one after
// another; with another colourful piece the whole board goes.
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/special_fixture.h"
#include "levels/item_id.h"

namespace engine_test {
namespace {

using Rows = std::vector<std::string>;

class ColourfulSwap : public SpecialTest {
 protected:
  ColourfulSwap() { BoardRequests::Get().SetEffects(lights); }
  std::shared_ptr<board_test::RecordedEffects> lights = std::make_shared<board_test::RecordedEffects>();
};

TEST_F(ColourfulSwap, WithAPlainPieceClearsItsColourWhenTheLightsAreDone) {
  Start(Board({{{3, 3}, "8"}}));  // the partner on (3,4) has colour 0
  Play({3, 3}, {3, 4});
  ASSERT_EQ(lights->lights.size(), 1u);
  EXPECT_EQ(lights->lights[0].squares.size(), 10u) << "every piece of colour 0";
  Wait(1.0f);
  EXPECT_EQ(Picture(), (Rows{"ooooooo", "ooooooo", "ooooooo", "ooooxoo", "ooooooo", "ooooooo", "ooooooo"}))
      << "only the colourful piece has gone while the lights fly";
  EXPECT_TRUE(level().m_TweenFlag);
  EXPECT_EQ(level().GameState(), GameState::TWEENING);
  lights->FinishLight();
  EXPECT_EQ(Picture(), (Rows{"xooooxo", "oooxooo", "oxoooox", "oooxxoo", "ooxoooo", "xooooxo", "oooxooo"}));
  EXPECT_FALSE(level().m_TweenFlag);
  EXPECT_TRUE(Settle());
  EXPECT_EQ(level().gameData->remainStep, 19);
}

TEST_F(ColourfulSwap, WithAnotherColourfulPieceEveryPieceGoesAndNoColourIsCleared) {
  Start(Board({{{3, 3}, "8"}, {{3, 4}, "8"}, {{0, 0}, "8"}}));
  Play({3, 3}, {3, 4});
  EXPECT_EQ(Picture(), Rows(kSize, "xxxxxxx"));
  EXPECT_TRUE(lights->lights.empty()) << "colourful pieces hit without a partner clear nothing";
  EXPECT_TRUE(Settle());
}

struct TurnCase {
  const char* name;
  const char* partner;
  std::vector<ITEM_ID> ids;  // what the plain pieces of colour 0 may become
};

class ColourfulTurns : public ColourfulSwap, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(ColourfulTurns, ThePlainPiecesOfTheColourTurnSpecialAfterTheLights) {
  const TurnCase& c = GetParam();
  Start(Board({{{3, 3}, "8"}, {{3, 4}, c.partner}}));
  Play({3, 3}, {3, 4});
  ASSERT_EQ(lights->lights.size(), 1u);
  std::vector<rt::Ref<Square>> listed = lights->lights[0].squares;
  ASSERT_EQ(listed.size(), 10u);
  lights->FinishLight();
  for (const rt::Ref<Square>& square : listed) {
    const MiddleItem* piece = square->MiddleItem();
    ASSERT_NE(piece, nullptr);
    EXPECT_THAT(c.ids, ::testing::Contains(piece->id())) << square->row() << "," << square->col();
    EXPECT_EQ(piece->color, 0);
  }
  EXPECT_TRUE(Settle());
  EXPECT_FALSE(level().m_TweenFlag);
}

INSTANTIATE_TEST_SUITE_P(Played, ColourfulTurns,
                         ::testing::Values(TurnCase{"Stripe", "2/0", {ITEM_ID::ROW_ITEM, ITEM_ID::COL_ITEM}},
                                           TurnCase{"Bomb", "7/0", {ITEM_ID::BOMB_ITEM}}),
                         [](const auto& info) { return std::string(info.param.name); });

// Colour 5 has no plain pieces: only the stripe and a bomb are listed, and they go off in turn.
TEST_F(ColourfulSwap, WithAStripeWhenTheColourHasNoPlainPiecesOnlyTheListedSpecialsGoInTurn) {
  Start(Board({{{3, 3}, "8"}, {{3, 4}, "1/5"}, {{6, 0}, "7/5"}}));
  const size_t before = states.size();
  Play({3, 3}, {3, 4});
  ASSERT_EQ(lights->lights.size(), 1u);
  ASSERT_EQ(lights->lights[0].squares.size(), 2u);
  EXPECT_EQ(lights->lights[0].squares[0].Get(), &At(3, 3)) << "the stripe, now where the colourful piece was";
  EXPECT_EQ(lights->lights[0].squares[1].Get(), &At(6, 0));
  lights->FinishLight();
  EXPECT_EQ(Picture(), (Rows{"ooooooo", "ooooooo", "ooooooo", "xxxxxxx", "ooooooo", "ooooooo", "ooooooo"}));
  EXPECT_EQ(IdAt(6, 0), ITEM_ID::BOMB_ITEM);
  EXPECT_TRUE(level().m_TweenFlag) << "the board waits for the next one";
  Wait(0.3f);
  EXPECT_EQ(Picture(), (Rows{"ooooooo", "ooooooo", "ooooooo", "xxxxxxx", "xoooooo", "xxooooo", "xxxoooo"}));
  for (size_t i = before; i < states.size(); ++i) EXPECT_NE(states[i], GameState::FALLING) << Names(states);
  EXPECT_TRUE(Settle());
}

}  // namespace
}  // namespace engine_test
