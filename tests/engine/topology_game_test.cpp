// Board topology in a running game: set up by the level start, removed with the board, roads and
// viruses acting once per move.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/item.h"
#include "engine/engine_fixture.h"
#include "levels/item_id.h"
#include "runtime/render/sprite_mask.h"

namespace engine_test {
namespace {

using nlohmann::json;

class TopologyGame : public EngineTest {
 protected:
  size_t Viruses() { return level().GetAllItemByID(ITEM_ID::VIRUS, false).size(); }
  size_t OutlinePieces() { return level().gameObject().Find("ObjsRoot/BarRoot")->childCount(); }
};

TEST_F(TopologyGame, TheLevelStartSetsItAllUpAndTheEndOfTheGameRemovesIt) {
  Build(Sketch{.middle = {"0/1 0/2 .", "0/3 0/4 0/1"},
               .extra = {{"doorList", {{{"beginRow", 0}, {"beginCol", 0}, {"endRow", 1}, {"endCol", 2}}}},
                         {"exitList", {{{"row", 1}, {"col", 1}}}},
                         {"roadList", {{{{"row", 1}, {"col", 0}, {"direction", 3}},
                                        {{"row", 1}, {"col", 1}, {"direction", 3}}}}},
                         {"genSquareList", json::array()}}});
  EXPECT_EQ(level().cellMaskList().size(), 3u) << "two gate markers and one exit marker";
  EXPECT_EQ(OutlinePieces(), 6u) << "five squares and the inner corner of the missing cell";
  EXPECT_NE(level().GetDoorByEntry(&At(0, 0)), nullptr);
  EXPECT_EQ(level().data->genSquareList.size(), 3u);
  const auto* mask = level().gameObject().Find("ObjsRoot/CellMask")->GetComponent<rt::SpriteMask>();
  ASSERT_NE(mask->sprite, nullptr);
  EXPECT_EQ(mask->sprite->texture()->width(), 3 * 51);
  EXPECT_EQ(mask->sprite->texture()->height(), 2 * 51);

  std::vector<rt::Ref<rt::GameObject>> markers = level().cellMaskList();
  level().EndGame();
  Wait(0.02f);
  EXPECT_TRUE(level().cellMaskList().empty());
  for (const rt::Ref<rt::GameObject>& marker : markers) EXPECT_EQ(marker.Get(), nullptr);
  EXPECT_EQ(OutlinePieces(), 0u);
}

TEST_F(TopologyGame, RoadsAdvanceOnceAfterAMoveAndNotAfterASwapBack) {
  // Row 2 is a road from right to left; the only generator stays full, so nothing refills.
  Start(Sketch{.middle = {"0/1 0/2 0/1 0/4", "0/2 0/1 0/3 0/3", "0/3 0/4 0/2 0/1"},
               .extra = {{"roadList", {{{{"row", 2}, {"col", 3}, {"direction", 2}},
                                        {{"row", 2}, {"col", 2}, {"direction", 2}},
                                        {{"row", 2}, {"col", 1}, {"direction", 2}},
                                        {{"row", 2}, {"col", 0}, {"direction", 2}}}}},
                         {"genSquareList", {{{"row", 2}, {"col", 3}}}}}});
  const std::vector<MiddleItem*> road{Middle(2, 3), Middle(2, 2), Middle(2, 1), Middle(2, 0)};
  Swap({0, 0}, {1, 0});  // no line: the pieces go back
  ASSERT_TRUE(Settle());
  EXPECT_EQ(Middle(2, 3), road[0]) << "a swap back is no move";

  Swap({0, 1}, {1, 1});  // 1 1 1 along the top row
  ASSERT_TRUE(Settle());
  EXPECT_EQ(Middle(0, 0), nullptr) << "the line went and nothing refilled it";
  EXPECT_EQ(Middle(2, 2), road[0]);
  EXPECT_EQ(Middle(2, 1), road[1]);
  EXPECT_EQ(Middle(2, 0), road[2]);
  EXPECT_EQ(Middle(2, 3), road[3]) << "the left end wrapped round to the right end";
}

TEST_F(TopologyGame, NoVirusSpreadsAfterAMoveThatHitOneAndTheNextMoveSpreadsAgain) {
  // The line of move 1 ends next to the virus at (3, 3); the other virus is far off. Nothing
  // refills the board (the only generator stays full), so no cascade can hit a virus by chance.
  Start(Sketch{.middle = {"0/2 0/3 0/4 0/1 0/2 10", "0/3 0/4 0/1 0/2 0/3 0/4", "0/4 0/2 0/1 0/3 0/1 0/2",
                          "0/1 0/1 0/3 10 0/4 0/3"},
               .extra = {{"genSquareList", {{{"row", 3}, {"col", 5}}}}}});
  ASSERT_EQ(Viruses(), 2u);
  Swap({2, 2}, {3, 2});
  ASSERT_TRUE(Settle());
  EXPECT_EQ(Viruses(), 1u) << "the hit virus is gone and the other one did not spread";
  EXPECT_TRUE(level().GetVirusGrowFlag()) << "allowed again for the next move";

  Swap({3, 4}, {3, 5});  // a line of 3 in the bottom row, far from the virus
  ASSERT_TRUE(Settle());
  EXPECT_EQ(Viruses(), 2u);
}

}  // namespace
}  // namespace engine_test
