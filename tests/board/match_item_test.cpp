// Coloured pieces: the default hit, destruction and what each kind asks for, and the colour change.
#include <gtest/gtest.h>

#include <optional>

#include "app/noti_const.h"
#include "board/board_fixture.h"
#include "board/match_item.h"
#include "runtime/render/sprite_renderer.h"

namespace board_test {
namespace {

class Pieces : public BoardTest {};

TEST_F(Pieces, ASecondHitOnAPieceBeingDestroyedHasNoEffect) {
  Build(Sketch{.middle = {"0/1"}});
  MiddleItem& piece = *Middle(0, 0);
  int interCrushes = 0;
  const EventListening listening = Item::OnInterCrush().Listen([&interCrushes](Item&, CrashType) { ++interCrushes; });
  ScoreLog scores;

  // This hit goes through the square, as play does. The next one calls the piece directly, so it
  // tests the piece's own guard and not the square's.
  At(0, 0).OnInternalCrash(CrashType::MATCH, nullptr);
  EXPECT_TRUE(piece.destroying);
  EXPECT_EQ(piece.life, 0);
  EXPECT_EQ(piece.baseData->hp, 0);
  const size_t effectsAfterFirst = effects->particles.size();
  EXPECT_GT(effectsAfterFirst, 0u);

  EXPECT_FALSE(piece.OnInternalCrush(CrashType::MATCH, nullptr));
  // Life still drops on the refused hit, from 0 to -1. Code that asks whether a piece is going has
  // to read destroying, not compare life with 0.
  EXPECT_EQ(piece.life, -1);
  EXPECT_EQ(effects->particles.size(), effectsAfterFirst) << "no second effect";
  EXPECT_EQ(messages.Count(NotiConst::ITEM_DESTROY), 1u);
  EXPECT_EQ(interCrushes, 2) << "the item event is raised on every hit";
  // A third hit, again through the square, must add no score to the one from the first hit.
  At(0, 0).OnInternalCrash(CrashType::MATCH, nullptr);
  EXPECT_EQ(scores.entries.size(), 1u) << "no second score";
}

TEST_F(Pieces, APieceWithNoHitPointsLeftIsDestroyedByOneHit) {
  Build(Sketch{.middle = {"0/1/0"}});
  // The third number in the sketch is the hit points. Starting from 0, the hit still destroys the
  // piece and life ends at 0, not -1.
  EXPECT_TRUE(Middle(0, 0)->OnInternalCrush(CrashType::MATCH, nullptr));
  EXPECT_TRUE(Middle(0, 0)->destroying);
  EXPECT_EQ(Middle(0, 0)->life, 0);
}

TEST_F(Pieces, APieceWithHitPointsLeftIsRedrawn) {
  Build(Sketch{.middle = {"0/3/2"}});
  MiddleItem& piece = *Middle(0, 0);
  // Numbered sprites let ShownSprite report an index. A coloured piece uses its colour, here 3,
  // where a stone uses its remaining life less one.
  NumberSprites(piece, 6);
  EXPECT_TRUE(piece.OnInternalCrush(CrashType::MATCH, nullptr));
  EXPECT_FALSE(piece.destroying);
  EXPECT_EQ(piece.life, 1);
  EXPECT_EQ(ShownSprite(piece), 3) << "by colour";
}

// Each kind is destroyed on its own fresh board. An elimination is requested from the engine,
// while extra moves go to the level.
TEST_F(Pieces, WhatEachKindAsksForWhenDestroyed) {
  struct Case {
    int32_t id;
    std::optional<EliminateType> elimination;
    int32_t movesGiven;
  };
  const Case cases[] = {
      {0, std::nullopt, 0},
      {1, EliminateType::SINGLE_HORIZONTAL, 0},
      {2, EliminateType::SINGLE_VERTICAL, 0},
      {7, EliminateType::THREE_SUDOKU, 0},
      {15, std::nullopt, 0},
      {16, std::nullopt, 5},
      {17, std::nullopt, 0},
  };
  for (const Case& c : cases) {
    app.scene().Clear();
    // The recorders outlive the board, so they are emptied for each case. Otherwise counts from
    // earlier kinds would add up.
    engine->eliminations.clear();
    messages.names.clear();
    Build(Sketch{.middle = {"0/0 " + std::to_string(c.id) + "/2"}});
    Middle(0, 1)->Destroy();
    // Were the second call to act, id 16 would give 10 moves and the line pieces would ask for two
    // eliminations.
    Middle(0, 1)->Destroy();  // once only
    if (c.elimination) {
      ASSERT_EQ(engine->eliminations.size(), 1u) << c.id;
      EXPECT_EQ(engine->eliminations[0].type, *c.elimination);
      // The request names the square, not the piece, and has no source.
      EXPECT_EQ(engine->eliminations[0].target.Get(), &At(0, 1));
      EXPECT_EQ(engine->eliminations[0].source.Get(), nullptr);
    } else {
      EXPECT_TRUE(engine->eliminations.empty()) << c.id;
    }
    EXPECT_EQ(level().movesGiven, c.movesGiven) << c.id;
    EXPECT_EQ(messages.Count(NotiConst::ITEM_DESTROY), 1u);
    EXPECT_EQ(level().GameState(), GameState::DESTROYING);
  }
}

TEST_F(Pieces, ADestroyedPieceLeavesItsSquareAfterTheDestroyTime) {
  Build(Sketch{.middle = {"0/1"}});
  MiddleItem& piece = *Middle(0, 0);
  // The handle can still be asked whether the object exists after it is gone. The piece reference
  // cannot, so it is not used after the second wait.
  rt::Ref<rt::GameObject> object(piece.gameObject());
  piece.Destroy();
  EXPECT_FALSE(object->activeSelf()) << "hidden at once";
  EXPECT_FALSE(level().IsDestroyingDone());
  Wait(Item::DESTROY_TIME - 0.02f);
  // The piece keeps its place in the layer until the time is up, so the cell does not read as
  // empty while the piece is hidden.
  EXPECT_EQ(Middle(0, 0), &piece);
  EXPECT_TRUE(piece.destroying);
  Wait(0.04f);
  EXPECT_EQ(Middle(0, 0), nullptr);
  EXPECT_FALSE(object.IsValid());
  EXPECT_TRUE(level().IsDestroyingDone());
}

TEST_F(Pieces, TheColourChangingPieceTakesAColourThatMakesNoLine) {
  // Colour 0 would complete the row with the two pieces on the left, and colour 1 the column with
  // the two below. With a limit of 3 only colour 2 is left.
  Build(Sketch{.middle = {"0/0 0/0 15/0", "_ _ 0/1", "_ _ 0/1"}, .extra = {{"colorLimit", 3}}});
  auto& bubble = MiddleAs<MatchItem>(0, 2);
  NumberSprites(bubble, 6);
  bubble.Refresh();
  // Several rounds are run because the colour is drawn at random, and one correct pick could be
  // luck.
  for (int turn = 0; turn < 5; ++turn) {
    At(0, 2).OnUpdate();
    EXPECT_EQ(bubble.color, 2) << "0 and 1 would complete a line";
    // The record takes the new colour at once, although the picture follows later.
    EXPECT_EQ(bubble.baseData->color, 2);
    EXPECT_TRUE(bubble.tweening);
    EXPECT_FALSE(level().IsTweeningDone());
    // The waits add up: at 0.4 s the old sprite still shows, at 0.55 s the new one shows and
    // tweening has ended, and by 1.45 s the piece is fully opaque again.
    Wait(0.4f);
    EXPECT_NE(ShownSprite(bubble), 2) << "the new colour shows once the piece has faded";
    Wait(0.15f);
    EXPECT_EQ(ShownSprite(bubble), 2);
    EXPECT_FALSE(bubble.tweening);
    Wait(0.9f);
    EXPECT_FLOAT_EQ(bubble.itemRender()->color.a, 1.0f);
    // Going back to colour 0 gives the next round an old sprite to fade from. If it stayed at 2,
    // the check for the old picture would fail.
    bubble.color = 0;
    bubble.Refresh();
  }
}

TEST_F(Pieces, AColourChangingPieceThatLinesUpWithEveryColourKeepsItsOwn) {
  // Either colour makes three in the row, including the piece's present 1. With no candidate it
  // keeps its colour and starts no tween, so the level has nothing to wait for.
  Build(Sketch{.middle = {"0/0 0/0 15/1 0/1 0/1"}, .extra = {{"colorLimit", 2}}});
  auto& bubble = MiddleAs<MatchItem>(0, 2);
  At(0, 2).OnUpdate();
  EXPECT_EQ(bubble.color, 1);
  EXPECT_EQ(bubble.baseData->color, 1);
  EXPECT_FALSE(bubble.tweening);
}

TEST_F(Pieces, OnlyTheColourChangingPieceChangesColour) {
  Build(Sketch{.middle = {"0/1 16/1 1/1"}});
  // The pieces have ids 0, 16 and 1, all with colour 1, and an update leaves them alone.
  for (int32_t col = 0; col < 3; ++col) At(0, col).OnUpdate();
  for (int32_t col = 0; col < 3; ++col) EXPECT_EQ(Middle(0, col)->color, 1);
}

}  // namespace
}  // namespace board_test
