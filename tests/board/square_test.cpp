// The square's own look and actions: background, layers, roads, drawing order and ordering.
#include <gtest/gtest.h>

#include "board/animation_name.h"
#include "board/board_fixture.h"
#include "board/bottom_item.h"
#include "board/cover_item.h"
#include "board/obstacle.h"
#include "board/out_item.h"
#include "runtime/render/sprite_renderer.h"

namespace board_test {
namespace {

class Squares : public BoardTest {
 protected:
  // Distinct backgrounds, so that tests can tell which one a square shows.
  void NumberBackgrounds(Square& square) {
    square.sprites.clear();
    for (int i = 0; i < 4; ++i) {
      square.sprites.push_back(
          std::make_shared<const rt::Sprite>(rt::Sprite::Definition{.resourcePath = "Back/" + std::to_string(i)}));
    }
  }
  int32_t Background(const Square& square) {
    for (size_t i = 0; i < square.sprites.size(); ++i) {
      if (square.squareRender()->sprite == square.sprites[i]) return static_cast<int32_t>(i);
    }
    // Returns -1 when the shown sprite is not in the list, which no expected index can match by
    // accident.
    return -1;
  }
  // What a road step does to the layers before it asks for the transfer.
  void MoveContents(Square& from, Square& to) {
    to.SetBottomItem(from.BottomItem());
    to.SetMiddleItem(from.MiddleItem());
    to.SetCoverItem(from.CoverItem());
    for (Item* item : {static_cast<Item*>(from.BottomItem()), static_cast<Item*>(from.MiddleItem()),
                       static_cast<Item*>(from.CoverItem())}) {
      if (item != nullptr) item->SetSquare(&to);
    }
    from.SetBottomItem(nullptr);
    from.SetMiddleItem(nullptr);
    from.SetCoverItem(nullptr);
  }
};

TEST_F(Squares, TheBackgroundIsACheckerboard) {
  Build(Sketch{.middle = {"_ _", "_ _"}});
  for (Square* square : level().GetAllSquares()) {
    NumberBackgrounds(*square);
    // The background is picked while the position is set, so this is repeated once the numbered
    // sprites are in place. Square (0, 1) gets 1 % 2 = 1 and (1, 1) gets 2 % 2 = 0.
    square->SetPosition(square->row(), square->col(), {});
    EXPECT_EQ(Background(*square), (square->row() + square->col()) % 2) << square->row() << "," << square->col();
  }
}

TEST_F(Squares, AddingToAnOccupiedLayerReplacesItsItemAtOnce) {
  Build(Sketch{.middle = {"0/1"}, .cover = {"5"}});
  // A Ref can be asked whether its item still exists after the replacement; a raw pointer would be
  // left dangling.
  rt::Ref<Item> old(Middle(0, 0));
  Item& replacement = Create(ITEM_ID::FIVE_STONE, 0, 2);
  EXPECT_TRUE(At(0, 0).AddItem(&replacement));
  EXPECT_FALSE(old.IsValid()) << "destroyed at once";
  EXPECT_EQ(Middle(0, 0), &replacement);
  EXPECT_EQ(replacement.square(), &At(0, 0));
  EXPECT_EQ(replacement.transform().position(), At(0, 0).transform().position());
  // Replacing destroys the old occupant, so the case where old and new are the same item has to be
  // told apart, or the square would destroy the item it is about to hold.
  EXPECT_TRUE(At(0, 0).AddItem(&replacement)) << "adding the same item again keeps it";
  EXPECT_EQ(Middle(0, 0), &replacement);

  rt::Ref<Item> lock(At(0, 0).CoverItem());
  // The same rule is checked on the cover layer, and then ice goes to the bottom layer without
  // needing an item there to replace.
  EXPECT_TRUE(At(0, 0).AddItem(&Create(ITEM_ID::OIL)));
  EXPECT_FALSE(lock.IsValid());
  EXPECT_TRUE(At(0, 0).AddItem(&Create(ITEM_ID::ICE)));
  EXPECT_NE(At(0, 0).BottomItem(), nullptr);
  EXPECT_FALSE(At(0, 0).AddItem(nullptr));
  EXPECT_FALSE(At(0, 0).AddCoverItem(nullptr));
}

TEST_F(Squares, RoadPiecesByDirection) {
  Build(Sketch{.middle = {"_"}});
  Square& square = At(0, 0);
  NumberBackgrounds(square);
  struct Case {
    int32_t dir;
    int32_t sprite;
    float rotation;
    bool flipX;
    bool flipY;
  };
  // Directions 0 to 3 are the straight pieces: sprite 2, turned but not mirrored. Directions 4 to
  // 11 are the remaining pieces: sprite 3, with a turn and sometimes a flip.
  const Case cases[] = {{0, 2, 90, false, false},  {1, 2, 270, false, false}, {2, 2, 180, false, false},
                        {3, 2, 0, false, false},   {4, 3, 90, false, false},  {5, 3, 90, false, true},
                        {6, 3, 270, false, true},  {7, 3, 270, false, false}, {8, 3, 0, true, false},
                        {9, 3, 180, false, false}, {10, 3, 0, false, false},  {11, 3, 180, true, false}};
  for (const Case& c : cases) {
    // Starting from black shows that SetAsRoad itself puts the colour back to white.
    square.squareRender()->color = rt::Color::Black();
    square.SetAsRoad(c.dir);
    EXPECT_EQ(Background(square), c.sprite) << c.dir;
    EXPECT_FLOAT_EQ(square.transform().localRotation(), c.rotation) << c.dir;
    EXPECT_EQ(square.squareRender()->flipX, c.flipX) << c.dir;
    EXPECT_EQ(square.squareRender()->flipY, c.flipY) << c.dir;
    EXPECT_EQ(square.squareRender()->color, rt::Color::White());
  }
  // Direction 5 leaves sprite 3, a turn of 90 and flipY set. The unknown direction 12 then resets
  // the turn to 0 but keeps the sprite and the flip from before.
  square.SetAsRoad(5);
  square.SetAsRoad(12);
  EXPECT_EQ(Background(square), 3);
  EXPECT_FLOAT_EQ(square.transform().localRotation(), 0);
  EXPECT_TRUE(square.squareRender()->flipY) << "mirroring unchanged";
}

TEST_F(Squares, ARoadStepGlidesTheContentsInAndFinishesTheirMove) {
  Build(LoadFixture("road.json"));
  Square& first = At(0, 0);
  Square& second = At(0, 1);
  // The pointer and the starting position are taken first, because the contents are about to leave
  // this square.
  Item* exitPiece = first.MiddleItem();
  const rt::Vec3 from = first.transform().position();
  // The destination's own piece is taken off its layer before the contents move in, as
  // MoveContents overwrites the layers without looking at them.
  second.SetMiddleItem(nullptr);
  MoveContents(first, second);
  // The transfer is asked of the square that receives the items, with the square they came from as
  // its argument.
  second.TransferTo(&first, -1, -1);
  EXPECT_EQ(level().GameState(), GameState::TWEENING);
  Wait(0.1f);
  EXPECT_EQ(exitPiece->transform().position(), from) << "the glide starts after 0.15 s";
  // This brings the total to 0.7 s, enough for the delay, the glide and the end of the move.
  Wait(0.6f);
  EXPECT_NEAR(exitPiece->transform().position().x, second.transform().position().x, 1e-4);
  EXPECT_TRUE(exitPiece->destroying) << "an exit piece ending its move on an exit cell leaves";
  EXPECT_FALSE(second.CoverItem()->destroying);
}

TEST_F(Squares, AWrappingRoadSendsLookAlikesOutAndBringsTheItemsInFromBeyond) {
  Build(LoadFixture("road.json"));
  Square& last = At(1, 2);
  Square& first = At(1, 0);
  Item* piece = last.MiddleItem();
  first.SetMiddleItem(nullptr);
  // Look-alikes are extra children of the items root, so counting its children shows them arriving
  // and leaving. The count grows by one here because one layer of the source is filled.
  const size_t before = level().itemsRoot()->childCount();
  MoveContents(last, first);
  first.TransferTo(&last, 1, 3);
  EXPECT_EQ(level().itemsRoot()->childCount(), before + 1) << "one look-alike per layer";
  // No frame has run since the transfer, so the jump to the left of the first square is immediate;
  // the glide to the square's centre comes afterwards.
  EXPECT_NEAR(piece->transform().position().x, first.GetLeftPos().x, 1e-4) << "enters moving right";
  Wait(0.7f);
  EXPECT_EQ(level().itemsRoot()->childCount(), before) << "the look-alikes are gone";
  EXPECT_NEAR(piece->transform().position().x, first.transform().position().x, 1e-4);
  EXPECT_EQ(piece->square(), &first);
}

TEST_F(Squares, DrawingOrderIsRaisedForEverythingAndRestored) {
  Build(Sketch{.middle = {"0/1"},
               .bottom = {"9"},
               .cover = {"6"},
               .extra = {{"outItems", {{{"id", 12}, {"row", 0}, {"col", 0}, {"direction", 0}}}}}});
  Square& square = At(0, 0);
  // One item from each of the bottom, middle, cover and border layers, so a layer left out of the
  // raise or the reset would show.
  std::vector<Item*> items{square.BottomItem(), square.MiddleItem(), square.CoverItem(), square.OutItems(Border::TOP)};
  square.SetOrder(30);
  EXPECT_EQ(square.squareRender()->sortingOrder, square.originalOrder + 30);
  // Each item is raised from its own originalOrder, which keeps the layers in the same order among
  // themselves while they are lifted by 30.
  for (Item* item : items) EXPECT_EQ(item->itemRender()->sortingOrder, item->originalOrder + 30);
  square.ResetOrder();
  EXPECT_EQ(square.squareRender()->sortingOrder, square.originalOrder);
  for (Item* item : items) EXPECT_EQ(item->itemRender()->sortingOrder, item->originalOrder);
}

TEST_F(Squares, TheirItemsMoveTogether) {
  Build(Sketch{.middle = {"0/1 _"}, .bottom = {"9 _"}});
  const rt::Vec3 target = At(0, 1).transform().position();
  // The target is the neighbour's position, but the items still belong to (0, 0): this moves what
  // is drawn and leaves the layers as they are.
  At(0, 0).SetItemPostion(target);
  EXPECT_EQ(At(0, 0).BottomItem()->transform().position(), target);
  EXPECT_EQ(Middle(0, 0)->transform().position(), target);
}

// A negative result means the square comes first: higher columns before lower ones, and within a
// column higher rows before lower ones. A 2 x 2 board is listed as (1, 1), (0, 1), (1, 0), (0, 0).
// As a square compared with itself gives 1, the result cannot be used to test for equality.
TEST_F(Squares, ComparisonListsColumnsFromTheRightEachFromTheBottom) {
  Build(Sketch{.middle = {"_ _", "_ _"}});
  EXPECT_EQ(At(0, 1).CompareTo(At(0, 0)), -1);
  EXPECT_EQ(At(0, 0).CompareTo(At(1, 1)), 1);
  EXPECT_EQ(At(1, 0).CompareTo(At(0, 0)), -1);
  EXPECT_EQ(At(0, 0).CompareTo(At(1, 0)), 1);
  EXPECT_EQ(At(0, 0).CompareTo(At(0, 0)), 1) << "never 0";
}

}  // namespace
}  // namespace board_test
