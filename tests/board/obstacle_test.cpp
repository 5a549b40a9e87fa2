// Stones, exit pieces, viruses, the countdown piece, covers, floors and fences.
#include <gtest/gtest.h>

#include "app/noti_const.h"
#include "board/board_fixture.h"
#include "board/bottom_item.h"
#include "board/cover_item.h"
#include "board/fall_info.h"
#include "board/obstacle.h"
#include "board/out_item.h"
#include "board/remain_item.h"
#include "runtime/render/sprite_renderer.h"

namespace board_test {
namespace {

class Obstacles : public BoardTest {
 protected:
  // One turn of the update step: every square in board order, after play allowed growth again.
  void Turn() {
    // Growth is allowed again before the squares update. A test that needs a blocked turn runs the
    // loop itself and leaves this call out.
    level().ReSetGameFlag();
    for (Square* square : level().GetAllSquares()) square->OnUpdate();
  }
  size_t Viruses() { return level().GetAllItemByID(ITEM_ID::VIRUS, false).size(); }
};

TEST_F(Obstacles, TheHardStoneFeelsOnlySpecialHitsUntilItsLastHitPoint) {
  struct Case {
    int32_t hp;
    CrashType type;
    int32_t lifeAfter;
    bool effect;
  };
  // With more than one hit point left, the stone ignores matches, colour effects and NONE, while
  // stripes, sudokus, their combinations and the hammer each take one. At its last hit point an
  // ordinary match is enough.
  const Case cases[] = {
      {3, CrashType::MATCH, 3, false},     {3, CrashType::COLORFUL, 3, false},
      {3, CrashType::COLOR_AND_COLOR, 3, false}, {3, CrashType::NONE, 3, false},
      {3, CrashType::STRIPE, 2, true},     {3, CrashType::SUDOKU, 2, true},
      {3, CrashType::STRIPE_AND_STRIPE, 2, true}, {3, CrashType::STRIPE_AND_SUDOKU, 2, true},
      {3, CrashType::SUDOKU_AND_SUDOKU, 2, true}, {3, CrashType::HAMMER, 2, true},
      {2, CrashType::STRIPE, 1, true},     {1, CrashType::MATCH, 0, true},
      {1, CrashType::COLORFUL, 0, true},
  };
  for (const Case& c : cases) {
    app.scene().Clear();
    Build(Sketch{.middle = {"18/0/" + std::to_string(c.hp)}});
    Obstacle& stone = MiddleAs<Obstacle>(0, 0);
    NumberSprites(stone, 3);
    // The return value says whether the hit counted. A refused hit leaves both life and the record
    // unchanged.
    EXPECT_EQ(stone.OnExternalCrush(c.type, nullptr), c.effect) << c.hp << " " << ToString(c.type);
    EXPECT_EQ(stone.life, c.lifeAfter) << c.hp << " " << ToString(c.type);
    EXPECT_EQ(stone.destroying, c.lifeAfter == 0);
    if (c.effect && c.lifeAfter > 0) {
      // The sprite index is the remaining life less one, so going from 3 to 2 shows sprite 1. At 0
      // there is nothing left to draw.
      EXPECT_EQ(ShownSprite(stone), c.lifeAfter - 1);
    }
    EXPECT_EQ(stone.baseData->hp, c.effect ? c.lifeAfter : c.hp);
  }
}

TEST_F(Obstacles, AStoneWithTwoHitPointsIsRedrawnThenDestroyed) {
  Build(Sketch{.middle = {"14/0/2"}});
  Obstacle& stone = MiddleAs<Obstacle>(0, 0);
  NumberSprites(stone, 2);
  ScoreLog scores;
  // A hit from a neighbouring cell and a hit on the stone's own cell both take one point: 2 to 1,
  // then 1 to 0.
  At(0, 0).OnExternalCrash(CrashType::MATCH);
  EXPECT_EQ(stone.life, 1);
  EXPECT_EQ(ShownSprite(stone), 0);
  EXPECT_FALSE(stone.destroying);
  At(0, 0).OnInternalCrash(CrashType::MATCH, nullptr);
  EXPECT_TRUE(stone.destroying);
  // Each counted hit scores, but the destroy message is sent only for the last one.
  EXPECT_EQ(scores.entries.size(), 2u);
  EXPECT_EQ(messages.Count(NotiConst::ITEM_DESTROY), 1u);
  EXPECT_FALSE(stone.OnExternalCrush(CrashType::STRIPE, nullptr)) << "already on its way out";
}

TEST_F(Obstacles, ExitPiecesCannotBeHitButLeaveOnExitCells) {
  // Both columns are the same length and only (2, 0) is on the exit list, so the two pieces differ
  // just in where they land.
  Build(Sketch{.middle = {"11 13", "_ _", "_ _"},
               .bottom = {"_ _", "_ _", "9 _"},
               .extra = {{"exitList", {{{"row", 2}, {"col", 0}}}}}});
  ScoreLog scores;
  // Hits of both sorts leave life at 1 and score nothing. Reaching an exit is what removes these
  // pieces.
  At(0, 0).OnInternalCrash(CrashType::SUDOKU, nullptr);
  At(0, 0).OnExternalCrash(CrashType::MATCH);
  EXPECT_EQ(Middle(0, 0)->life, 1);
  EXPECT_FALSE(Middle(0, 0)->destroying);
  EXPECT_TRUE(scores.entries.empty());

  for (int32_t col : {0, 1}) {
    MiddleItem& piece = *Middle(0, col);
    for (int32_t row : {0, 1}) {
      // Two steps are planned per piece, and the flag set by the first would block the second.
      piece.busy = false;
      At(row, col).FallTo(&At(row + 1, col), FallInfo(row, &At(row + 1, col), false));
    }
    piece.FallAtPath();
  }
  // Two steps take 0.23 s, so both pieces have landed. The one on the exit starts its destruction
  // on arrival, without a hit.
  Wait(0.3f);
  EXPECT_EQ(messages.Count(NotiConst::ITEM_DESTROY), 1u);
  EXPECT_TRUE(Middle(2, 0)->destroying) << "on the exit";
  EXPECT_FALSE(Middle(2, 1)->destroying);
  // This wait covers the destroy time, after which the exit cell is empty.
  Wait(0.3f);
  EXPECT_EQ(Middle(2, 0), nullptr);
}

TEST_F(Obstacles, CoversAndFloorsAreDrawnByTheirHitPoints) {
  Build(Sketch{.middle = {"0/1"}, .bottom = {"9/0/2"}, .cover = {"6/0/2"}});
  CoverItem& oil = *At(0, 0).CoverItem();
  BottomItem& ice = *At(0, 0).BottomItem();
  NumberSprites(oil, 2);
  NumberSprites(ice, 2);
  // The cover takes the hit in place of what lies under it, going from 2 to 1 and showing sprite
  // 0.
  At(0, 0).OnExternalCrash(CrashType::MATCH);
  EXPECT_EQ(ShownSprite(oil), 0);
  EXPECT_EQ(oil.baseData->hp, 1);
  At(0, 0).OnInternalCrash(CrashType::MATCH, nullptr);
  EXPECT_TRUE(oil.destroying);
  // The shrinking cover stays in its layer until the destroy time is over, so the next hit has to
  // wait to reach the cell below.
  Wait(Item::DESTROY_TIME + 0.02f);
  EXPECT_EQ(At(0, 0).CoverItem(), nullptr) << "shrunk away";
  EXPECT_EQ(ice.life, 2) << "the cover shielded the floor";
  // With the cover gone, the same kind of hit now reaches the floor and takes it from 2 to 1.
  At(0, 0).OnInternalCrash(CrashType::MATCH, nullptr);
  EXPECT_EQ(ShownSprite(ice), 0);
  EXPECT_EQ(ice.life, 1);
}

TEST_F(Obstacles, ACoverOrFloorShrinksAwayInTheDestroyTime) {
  Build(Sketch{.middle = {"0/1"}, .bottom = {"9/0/1"}});
  BottomItem& ice = *At(0, 0).BottomItem();
  ice.OnInternalCrush(CrashType::MATCH, nullptr);
  EXPECT_EQ(level().GameState(), GameState::DESTROYING);
  EXPECT_EQ(messages.Count(NotiConst::ITEM_DESTROY), 1u);
  Wait(Item::DESTROY_TIME - 0.05f);
  EXPECT_EQ(At(0, 0).BottomItem(), &ice);
  // A floor shrinks in view, where a coloured piece is hidden at once. Both keep their place until
  // the time is up, and the level waits for them.
  EXPECT_LT(ice.transform().localScale().x, ice.originalScale.x);
  EXPECT_FALSE(level().IsDestroyingDone());
  Wait(0.07f);
  EXPECT_EQ(At(0, 0).BottomItem(), nullptr);
  // The waits end 0.02 s past the destroy time, by when the level no longer counts the floor as
  // being destroyed.
  EXPECT_TRUE(level().IsDestroyingDone());
}

TEST_F(Obstacles, VirusesGrowOncePerTurnForAllOfTheirId) {
  // Two viruses are placed in opposite corners, so growth per virus would add two in a turn and
  // growth per id adds one.
  Build(Sketch{.middle = {"10 0/1 0/2", "0/3 0/4 0/1", "0/2 0/3 10"}});
  EXPECT_EQ(Viruses(), 2u);
  Turn();
  EXPECT_EQ(Viruses(), 3u);
  EXPECT_EQ(level().GameState(), GameState::TWEENING) << "the new virus plays \"ChangeToVirus\"";
  // Three more turns take the count from 3 to 6, one at a time, however many viruses there are by
  // then.
  for (int turn = 0; turn < 3; ++turn) {
    const size_t before = Viruses();
    Turn();
    EXPECT_EQ(Viruses(), before + 1);
  }
}

TEST_F(Obstacles, NoVirusGrowsInATurnInWhichOneWasHit) {
  Build(Sketch{.middle = {"10 0/1", "0/2 0/3", "0/1 10"}});
  Turn();
  ASSERT_EQ(Viruses(), 3u);
  // The wait lets the new virus finish its change before the next hit.
  Wait(1.0f);
  At(2, 1).OnInternalCrash(CrashType::MATCH, nullptr);
  EXPECT_FALSE(level().GetVirusGrowFlag());
  // The squares are updated without Turn, which would allow growth again and undo the effect of
  // the hit.
  for (Square* square : level().GetAllSquares()) square->OnUpdate();
  Wait(1.0f);
  // Three less the one destroyed leaves two. Growth in the same turn would have brought the count
  // back to 3.
  EXPECT_EQ(Viruses(), 2u) << "one destroyed, none grown";
  Turn();
  EXPECT_EQ(Viruses(), 3u) << "growth resumes the next turn";
}

TEST_F(Obstacles, VirusesSpreadOnlyOntoUncoveredPlainPieces) {
  // The virus sits in the centre. Its four neighbours are id 3, a line piece, id 7 and a plain
  // piece under a cover, so none can be taken. The plain pieces in the top corners also survive,
  // which shows that growth does not go diagonally.
  Build(Sketch{.middle = {"0/1 3 0/2", "1/3 10 7/1", "15/2 0/3 8"}, .cover = {"_ _ _", "_ _ _", "_ 5 _"}});
  // Six turns are run so that a wrong choice among several targets would have time to show.
  for (int turn = 0; turn < 6; ++turn) Turn();
  EXPECT_EQ(Viruses(), 1u);
  EXPECT_EQ(Middle(2, 1)->id(), ITEM_ID::MATCH_ITEM);
}

TEST_F(Obstacles, AVirusPassedOverWaitsOneUpdate) {
  Build(Sketch{.middle = {"10 0/1 0/2 10"}});
  // With the flag cleared, the first update just sets it again and the virus acts on the next one.
  for (Item* virus : level().GetAllItemByID(ITEM_ID::VIRUS, false)) virus->updateFlag = false;
  Turn();
  EXPECT_EQ(Viruses(), 2u) << "each virus only set its flag";
  for (Item* virus : level().GetAllItemByID(ITEM_ID::VIRUS, false)) EXPECT_TRUE(virus->updateFlag);
  Turn();
  // Both viruses are ready now, yet one grows, as the limit is per id.
  EXPECT_EQ(Viruses(), 3u);
}

TEST_F(Obstacles, TheCountdownRunsDownOncePerTurn) {
  // For this id the third number is the countdown, not hit points. Life and the record's hp are
  // both 1, so it still goes with one hit.
  Build(Sketch{.middle = {"17/2/5"}});
  auto& countdown = MiddleAs<RemainItem>(0, 0);
  EXPECT_TRUE(log.Contains("remain5", rt::LogLevel::Info));
  EXPECT_EQ(countdown.remainData->remain, 5);
  EXPECT_EQ(countdown.life, 1);
  EXPECT_EQ(countdown.baseData->hp, 1);
  ASSERT_NE(countdown.remainRenderer(), nullptr);
  // The sprites are replaced by six distinct ones in order, so the index equals the number shown.
  countdown.remainSprite.clear();
  for (int i = 0; i <= 5; ++i) {
    countdown.remainSprite.push_back(
        std::make_shared<const rt::Sprite>(rt::Sprite::Definition{.resourcePath = "Count/" + std::to_string(i)}));
  }
  countdown.Refresh();
  // The sprite is checked before each update, so the loop sees 5 down to 0 and makes six updates,
  // the last taking the count to -1.
  for (int32_t expected = 5; expected >= 0; --expected) {
    EXPECT_EQ(countdown.remainRenderer()->sprite, countdown.remainSprite[static_cast<size_t>(expected)]);
    At(0, 0).OnUpdate();
  }
  EXPECT_EQ(countdown.remainData->remain, -1);
  // A count of -1 has no sprite, so the picture for 0 stays instead of the list being read out of
  // range.
  EXPECT_EQ(countdown.remainRenderer()->sprite, countdown.remainSprite[0]) << "below 0 nothing is redrawn";
}

TEST_F(Obstacles, FencesAreDrawnByTheirBorder) {
  // All four fences belong to one cell and are told apart by direction, so each has to be found by
  // its border.
  Build(Sketch{.middle = {"_"},
               .extra = {{"outItems",
                          {{{"id", 12}, {"direction", 0}},
                           {{"id", 12}, {"direction", 1}},
                           {{"id", 12}, {"direction", 2}},
                           {{"id", 12}, {"direction", 3}}}}}});
  struct Case {
    Border border;
    int32_t sprite;
    bool flipX;
    bool flipY;
  };
  // Two sprites serve four borders: the bottom one is the top one flipped vertically, and the
  // right one is the left one flipped horizontally.
  for (const Case& c : {Case{Border::TOP, 1, false, false}, Case{Border::BOTTOM, 1, false, true},
                        Case{Border::LEFT, 0, false, false}, Case{Border::RIGHT, 0, true, false}}) {
    OutItem& fence = *At(0, 0).OutItems(c.border);
    NumberSprites(fence, 2);
    // The numbered sprites do not show until the fence is redrawn.
    fence.Refresh();
    EXPECT_EQ(ShownSprite(fence), c.sprite) << ToInt(c.border);
    EXPECT_EQ(fence.itemRender()->flipX, c.flipX) << ToInt(c.border);
    EXPECT_EQ(fence.itemRender()->flipY, c.flipY) << ToInt(c.border);
    const rt::Vec3 offset = fence.transform().position() - At(0, 0).transform().position();
    // Each fence is moved along one axis only, so the sum of both distances equals the border
    // offset.
    EXPECT_NEAR(std::abs(offset.x) + std::abs(offset.y), Square::BORDER_OFFSET, 1e-5);
  }
  // A fence refuses destruction: the call logs an error and the fence stays in its place.
  At(0, 0).OutItems(Border::TOP)->Destroy();
  EXPECT_TRUE(log.Contains("is not destroyed", rt::LogLevel::Error));
  EXPECT_NE(At(0, 0).OutItems(Border::TOP), nullptr);
}

}  // namespace
}  // namespace board_test
