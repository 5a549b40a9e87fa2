// The colourful piece's combinations and the farm's charge.
#include <gtest/gtest.h>

#include "board/board_fixture.h"
#include "board/colorful_item.h"
#include "board/cover_item.h"
#include "board/function_item.h"
#include "board/match_item.h"
#include "runtime/render/sprite_renderer.h"
#include "runtime/time/time.h"

namespace board_test {
namespace {

class Colourful : public BoardTest {
 protected:
  // The tests keep the piece under test at (0, 0), which is why their sketches start with 8.
  ColorfulItem& colourful() { return MiddleAs<ColorfulItem>(0, 0); }
  // Reads the ids at the time of the call, so the same list of squares gives other ids once its
  // pieces have been converted.
  std::vector<int32_t> IdsOf(const std::vector<rt::Ref<Square>>& squares) {
    std::vector<int32_t> ids;
    for (const rt::Ref<Square>& square : squares) ids.push_back(ToInt(square->MiddleItem()->id()));
    return ids;
  }
};

TEST_F(Colourful, WhichPartnersMakeASpecialMove) {
  // Sketch entries read id/colour, with a life as an optional third number. Row 0 holds the
  // partners that combine and row 1 those that do not.
  Build(Sketch{.middle = {"8 0/1 1/1 2/1 7/1 15/1 16/1 17/1 8", "3 19 11"}});
  struct Partner {
    int32_t row;
    int32_t col;
    bool special;
  };
  for (const Partner partner : {Partner{0, 1, true}, Partner{0, 2, true}, Partner{0, 3, true}, Partner{0, 4, true},
                                Partner{0, 5, true}, Partner{0, 6, true}, Partner{0, 7, true}, Partner{0, 8, true},
                                Partner{1, 0, false}, Partner{1, 1, false}, Partner{1, 2, false}}) {
    Item* item = Middle(partner.row, partner.col);
    EXPECT_EQ(colourful().CheckSwitchWithItem(item), partner.special) << "partner " << ToInt(item->id());
  }
  EXPECT_FALSE(colourful().CheckSwitchWithItem(nullptr));
  // The kind counts on both sides: first the partner's is changed and the move is refused, then
  // the piece's own, which refuses even a plain partner.
  MiddleAs<ColorfulItem>(0, 8).kinds = 1;
  EXPECT_FALSE(colourful().CheckSwitchWithItem(Middle(0, 8))) << "a colourful partner of another kind";
  colourful().kinds = 1;
  EXPECT_FALSE(colourful().CheckSwitchWithItem(Middle(0, 1))) << "only kind 0 combines";
}

TEST_F(Colourful, WithAPlainPieceItClearsThatColour) {
  for (const char* partner : {"0/2", "15/2", "16/2", "17/2"}) {
    app.scene().Clear();
    // The engine's record outlasts a board, so it is emptied for each partner; otherwise the size
    // check would find 2 in the second round.
    engine->eliminations.clear();
    Build(Sketch{.middle = {std::string("8 ") + partner + " 0/2"}});
    colourful().SwitchWithItem(Middle(0, 1));
    EXPECT_TRUE(colourful().destroying) << partner;
    ASSERT_EQ(engine->eliminations.size(), 1u) << partner;
    EXPECT_EQ(engine->eliminations[0].type, EliminateType::SAME_COLOR);
    EXPECT_EQ(engine->eliminations[0].target.Get(), &At(0, 0));
    EXPECT_EQ(engine->eliminations[0].source.Get(), &At(0, 1)) << "the partner's square gives the colour";
    EXPECT_FALSE(Middle(0, 1)->destroying) << "the elimination itself is the match engine's";
  }
}

TEST_F(Colourful, HitWithoutAPartnerItIsDestroyedAndClearsNothing) {
  Build(Sketch{.middle = {"8 0/1"}});
  // A null partner stands for a hit from outside a swap. An elimination is still recorded, but
  // with a null source and so without a colour to clear.
  At(0, 0).OnInternalCrash(CrashType::STRIPE, nullptr);
  EXPECT_TRUE(colourful().destroying);
  ASSERT_EQ(engine->eliminations.size(), 1u);
  EXPECT_EQ(engine->eliminations[0].source.Get(), nullptr);
  // A piece already being destroyed refuses the hit, which keeps the elimination count at 1.
  EXPECT_FALSE(colourful().OnInternalCrush(CrashType::STRIPE, Middle(0, 1))) << "already going";
  EXPECT_EQ(engine->eliminations.size(), 1u);
}

TEST_F(Colourful, WithAStripeThePiecesOfItsColourBecomeStripesAndGoOffInTurn) {
  // Colour 3: the vertical stripe, two plain pieces, a colour-changing piece, a bomb and a +5 piece.
  Build(Sketch{.middle = {"8 2/3 0/3 0/1", "0/3 15/3 7/3 16/3"}});
  colourful().SwitchWithItem(Middle(0, 1));
  EXPECT_TRUE(colourful().destroying);
  ASSERT_EQ(engine->eliminations.size(), 1u);
  EXPECT_EQ(engine->eliminations[0].source.Get(), nullptr) << "no colour is cleared";
  ASSERT_EQ(effects->lights.size(), 1u);
  EXPECT_EQ(effects->lights[0].target.Get(), &At(0, 0));
  // The squares are listed row by row: 2, 0 from the first row and 0, 15, 7, 16 from the second.
  // The piece of colour 1 at (0, 3) is left out.
  EXPECT_EQ(IdsOf(effects->lights[0].squares), (std::vector<int32_t>{2, 0, 0, 15, 7, 16})) << "taken before anything";

  // Created before the light ends, because the first hit falls inside FinishLight and has to be in
  // the log.
  ScoreLog hits;
  effects->FinishLight();
  const std::vector<rt::Ref<Square>>& listed = effects->lights[0].squares;
  // Entries 1 to 3 are the two plain pieces and the colour-changing one, the pieces that get
  // converted. Entry 0 was a stripe already and is the first to be hit.
  for (size_t i : {1u, 2u, 3u}) {
    const ITEM_ID id = listed[i]->MiddleItem()->id();
    EXPECT_TRUE(id == ITEM_ID::ROW_ITEM || id == ITEM_ID::COL_ITEM) << "a stripe either way";
    EXPECT_EQ(listed[i]->MiddleItem()->color, 3);
  }
  EXPECT_EQ(listed[4]->MiddleItem()->id(), ITEM_ID::BOMB_ITEM) << "specials keep their piece";
  EXPECT_EQ(listed[5]->MiddleItem()->id(), ITEM_ID::ADD_5_MOVES_ITEM);
  EXPECT_TRUE(level().m_TweenFlag);

  // The sequential crash: one square every 0.25 s, starting at once.
  std::vector<float> times{rt::Time::time()};
  size_t seen = hits.entries.size();
  EXPECT_EQ(seen, 1u);
  // Six squares have five gaps of 0.25 s, or 1.25 s in all. That is about 75 frames at 60 a
  // second, so the limit of 120 matters only when a hit fails to come.
  for (int frame = 0; frame < 120 && times.size() < listed.size(); ++frame) {
    app.StepFrames(1);
    if (hits.entries.size() > seen) {
      seen = hits.entries.size();
      times.push_back(rt::Time::time());
    }
  }
  ASSERT_EQ(times.size(), listed.size());
  // A hit is noticed at the end of a frame, so a gap may be off by up to one frame, plus a little
  // for float rounding.
  for (size_t i = 1; i < times.size(); ++i) EXPECT_NEAR(times[i] - times[i - 1], 0.25f, 1.0f / 60 + 1e-4);
  for (const auto& entry : hits.entries) EXPECT_EQ(entry.type, CrashType::MATCH);
  // The board stays held for a while after the last hit; 0.3 s is just more than one further gap.
  Wait(0.3f);
  EXPECT_FALSE(level().m_TweenFlag);
}

TEST_F(Colourful, WithABombThePiecesOfItsColourBecomeBombs) {
  Build(Sketch{.middle = {"8 7/4 0/4", "15/4 0/1 0/4"}});
  colourful().SwitchWithItem(Middle(0, 1));
  effects->FinishLight();
  // Either result is accepted, because the first square goes off at once and may already have
  // destroyed its piece or caught a neighbour in the blast.
  for (const auto& [row, col] : {std::pair{0, 2}, std::pair{1, 0}, std::pair{1, 2}}) {
    EXPECT_TRUE(Middle(row, col)->id() == ITEM_ID::BOMB_ITEM || Middle(row, col)->destroying) << row << "," << col;
  }
  EXPECT_EQ(level().GameState(), GameState::DESTROYING) << "the first square went off at once";
  // The piece of colour 1 was not converted, whether or not a blast reached it.
  EXPECT_EQ(Middle(1, 1)->id(), ITEM_ID::MATCH_ITEM);
}

TEST_F(Colourful, TwoColourfulPiecesHitEverySquare) {
  // Two things with life 2 show that each square is hit once: the middle item at (1, 0), and the
  // cover at (1, 2), which has no middle item under it. Both end at life 1, while the plain pieces
  // go.
  Build(Sketch{.middle = {"8 8 0/1", "3/0/2 0/2 _"}, .cover = {"_ _ _", "_ _ 5/0/2"}});
  colourful().SwitchWithItem(Middle(0, 1));
  EXPECT_TRUE(Middle(0, 0)->destroying);
  EXPECT_TRUE(Middle(0, 1)->destroying);
  EXPECT_TRUE(Middle(0, 2)->destroying);
  EXPECT_EQ(Middle(1, 0)->life, 1);
  EXPECT_TRUE(Middle(1, 1)->destroying);
  EXPECT_EQ(At(1, 2).CoverItem()->life, 1);
  EXPECT_EQ(engine->eliminations.size(), 2u) << "each colourful piece, without a partner colour";
}

TEST_F(Colourful, WhatNothingComesOf) {
  Build(Sketch{.middle = {"8 3 0/1", "8 _ _"}});
  // Each call here must leave the piece untouched: a stone, no partner at all, a colourful piece
  // of another kind, and at last a plain piece while this one's own kind is 1.
  colourful().SwitchWithItem(Middle(0, 1));
  colourful().SwitchWithItem(nullptr);
  EXPECT_FALSE(colourful().destroying);
  MiddleAs<ColorfulItem>(1, 0).kinds = 2;
  colourful().SwitchWithItem(Middle(1, 0));
  EXPECT_FALSE(colourful().destroying) << "a colourful partner of another kind";
  colourful().kinds = 1;
  colourful().SwitchWithItem(Middle(0, 2));
  EXPECT_FALSE(colourful().destroying);
  EXPECT_TRUE(engine->eliminations.empty());
}

class Farm : public BoardTest {
 protected:
  FunctionItem& farm() { return MiddleAs<FunctionItem>(0, 0); }
  int ColourFivePieces() {
    int count = 0;
    // Counts plain pieces alone, so one of colour 5 that is still in flight and not on a square is
    // not included.
    for (Item* item : level().GetAllItemByID(ITEM_ID::MATCH_ITEM, false)) count += item->color == 5 ? 1 : 0;
    return count;
  }
};

TEST_F(Farm, ThreeHitsSendPiecesOfColourFive) {
  // No piece starts in colour 5, so the later count is exactly the number that landed. The seven
  // plain pieces are the possible targets.
  Build(Sketch{.middle = {"19 0/1 0/2", "0/3 0/1 0/2", "0/3 0/4 3"}});
  NumberSprites(farm(), 3);
  ASSERT_EQ(farm().maxLife, 3);
  ASSERT_EQ(farm().genCnt, 3);
  ScoreLog scores;
  // Life counts upwards here: it starts at 1, the first two hits make it 2 and 3, and the third
  // sends the pieces and puts it back to 1. The sprite shown is life - 1. Internal and external
  // hits count alike.
  EXPECT_FALSE(farm().OnInternalCrush(CrashType::MATCH, nullptr));
  EXPECT_EQ(farm().life, 2);
  EXPECT_EQ(ShownSprite(farm()), 1);
  EXPECT_FALSE(farm().OnExternalCrush(CrashType::MATCH, nullptr));
  EXPECT_EQ(farm().life, 3);
  // Taken before the third hit, since the flying pieces become children of the items root during
  // that call.
  const size_t itemsBefore = level().itemsRoot()->childCount();
  At(0, 0).OnExternalCrash(CrashType::MATCH);
  EXPECT_EQ(farm().life, 1);
  EXPECT_EQ(ShownSprite(farm()), 0);
  EXPECT_TRUE(scores.entries.empty()) << "a farm hit never scores";
  EXPECT_EQ(level().itemsRoot()->childCount(), itemsBefore + 3) << "three pieces in flight";
  EXPECT_EQ(level().GameState(), GameState::TWEENING);
  EXPECT_TRUE(level().m_TweenFlag);
  EXPECT_EQ(ColourFivePieces(), 0);

  // The two waits bracket the landing: 0.05 s before the flight time the board must still be held,
  // and 0.05 s after it the board must be free.
  Wait(FunctionItem::FLIGHT_TIME - 0.05f);
  EXPECT_TRUE(level().m_TweenFlag) << "every step of a flight holds the board";
  Wait(0.1f);
  EXPECT_FALSE(level().m_TweenFlag);
  const int landed = ColourFivePieces();
  EXPECT_GE(landed, 1);
  EXPECT_LE(landed, 3) << "fewer when one piece was chosen twice";
  for (Item* item : level().GetAllItemByID(ITEM_ID::MATCH_ITEM, false)) {
    if (item->color == 5) {
      // The drawing order has to be back at its original value once a piece has landed.
      EXPECT_EQ(item->itemRender()->sortingOrder, item->originalOrder);
    }
  }
  EXPECT_EQ(Middle(2, 2)->id(), ITEM_ID::FIVE_STONE) << "stones are never chosen";
}

TEST_F(Farm, WithoutPlainPiecesItChargesAndResets) {
  // The stone and the coloured stripe are no targets, so the third hit finds nothing to change.
  // Life still returns to 1, but no flight starts, the board is not held and the three items
  // remain.
  Build(Sketch{.middle = {"19 3 1/2"}});
  for (int hit = 0; hit < 3; ++hit) At(0, 0).OnInternalCrash(CrashType::MATCH, nullptr);
  EXPECT_EQ(farm().life, 1);
  EXPECT_FALSE(level().m_TweenFlag);
  EXPECT_EQ(level().GetAllItems().size(), 3u);
}

}  // namespace
}  // namespace board_test
