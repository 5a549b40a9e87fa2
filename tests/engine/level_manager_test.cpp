// The match engine so far: its instance, the board build, board queries, state and guards.
#include <gtest/gtest.h>

#include <stdexcept>
#include <utility>

#include "app/noti_const.h"
#include "engine/engine_board_fixture.h"
#include "board/bottom_item.h"
#include "board/cover_item.h"
#include "board/item_factory.h"
#include "board/match_item.h"
#include "board/out_item.h"
#include "runtime/core/random.h"
#include "runtime/core/scene.h"
#include "runtime/log/debug.h"
#include "runtime/time/time.h"

namespace board_test {
namespace {

using nlohmann::json;
using Cell = std::pair<int32_t, int32_t>;

// Runs the level manager on small boards drawn as text and reads the outcome back from squares,
// items and counters. In a sketch, "0/2" is id 0 with colour 2, "_" a square without a piece and
// "." a hole with no square. Build must come before the board is read, and StartOver precedes a
// second Build in one test. Timed effects advance through Wait, so a check made right after a call
// sees just its immediate part. CellsOf and AnyLine turn engine results into values that are easy
// to compare.
class Engine : public EngineBoardTest {
 protected:
  // Keeps the order of the input, so comparing the result also checks the order in which a query
  // returned its squares. A null entry would be dereferenced, so lists with gaps must not be
  // passed.
  std::vector<Cell> CellsOf(const std::vector<Square*>& squares) {
    std::vector<Cell> cells;
    for (const Square* square : squares) cells.emplace_back(square->row(), square->col());
    return cells;
  }
  // Whether any three neighbouring pieces of one colour stand in a row or a column.
  bool AnyLine() {
    for (Square* square : level().GetAllSquares()) {
      if (!square->FindMatchAround(FindSeparating::NONE, 3).empty()) return true;
    }
    return false;
  }
};

// The level object exists before the test starts, and Instance hands out that one object without
// creating any. Once the scene is cleared it throws until CreateLevelObject is called again.
TEST_F(Engine, TheInstanceLivesOnTheLevelObjectWithTheFactory) {
  LevelManager& manager = LevelManager::Instance();
  EXPECT_EQ(manager.gameObject().name(), "Level");
  EXPECT_EQ(&LevelManager::Instance(), &manager);
  EXPECT_EQ(ItemFactory::Instance().gameObject().name(), "Level");
  ASSERT_NE(manager.itemsRoot(), nullptr);
  EXPECT_EQ(manager.itemsRoot()->HierarchyPath(), "Level/ObjsRoot/CellMask/Items");
  EXPECT_EQ(manager.cellsRoot()->HierarchyPath(), "Level/ObjsRoot/Cells");
  for (const char* child : {"ObjsRoot/BarRoot", "SelectFrame", "BG", "StartPos"}) {
    EXPECT_NE(manager.gameObject().Find(child), nullptr) << child;
  }
  // Find returns these two although they are inactive, so they belong to the built tree and merely
  // start hidden.
  EXPECT_FALSE(manager.gameObject().Find("BG")->activeSelf());
  EXPECT_FALSE(manager.gameObject().Find("SelectFrame")->activeSelf());
  app.scene().Clear();
  {
    // The capture has to be alive before the throwing call, because the error is logged on the way
    // to the exception.
    const rt::LogCapture log;
    EXPECT_THROW(LevelManager::Instance(), std::logic_error) << "nothing is made on first use";
    EXPECT_THROW(ItemFactory::Instance(), std::logic_error);
    EXPECT_TRUE(log.Contains("LevelManager::Instance: there is none", rt::LogLevel::Error));
  }
  LevelManager& next = LevelManager::CreateLevelObject();
  EXPECT_EQ(&LevelManager::Instance(), &next);
  EXPECT_EQ(&ItemFactory::Instance().gameObject(), &next.gameObject());
  // One root shows that manager and factory were put on a single new object rather than on one
  // each.
  EXPECT_EQ(app.scene().roots().size(), 1u);
}

// The anchor is the centre of the grid's outline, so offsets depend on the board's size. With 2
// rows and 3 columns, square (0, 0) lies 1.5 pitches left of the anchor and 1 above it; square (1,
// 2) lies 0.5 to the right and level with it. Rows count downwards, hence the minus in y.
TEST_F(Engine, SquaresArePlacedFromTheAnchorRowByRow) {
  Build(Sketch{.middle = {"_ _ _", "_ _ _"}});
  const rt::Vec3 anchor = level().gameObject().Find("StartPos")->transform().localPosition();
  const float pitch = Square::CELL_PITCH;
  for (const auto& [row, col] : {Cell{0, 0}, Cell{1, 2}}) {
    const rt::Vec3 local = At(row, col).transform().localPosition();
    EXPECT_NEAR(local.x, anchor.x - 3 * 0.5f * pitch + static_cast<float>(col) * pitch, 1e-5);
    EXPECT_NEAR(local.y, anchor.y + 2 * 0.5f * pitch - static_cast<float>(row) * pitch, 1e-5);
    EXPECT_EQ(At(row, col).transform().localScale(), rt::Vec3(0.4f, 0.4f, 0));
  }
  // Even a top-row square, which has no neighbour above, gives a position one pitch higher.
  EXPECT_NEAR(At(0, 0).GetUpPos().y - At(0, 0).transform().position().y, pitch, 1e-5);
  EXPECT_EQ(At(0, 0).gameObject().parent(), level().cellsRoot());
}

// A hole and a position off the board both read as null, so callers need a single check. Six cells
// less the hole at (0, 1) leave five squares.
TEST_F(Engine, MissingCellsHaveNoSquareAndNothingOnThem) {
  Build(Sketch{.middle = {"0/1 . 0/2", "0/3 0/4 0/1"}});
  EXPECT_EQ(level().GetSquare(0, 1), nullptr);
  EXPECT_EQ(level().GetSquare(-1, 0), nullptr);
  EXPECT_EQ(level().GetSquare(0, 3), nullptr);
  EXPECT_EQ(level().GetSquare(2, 0), nullptr);
  EXPECT_EQ(level().GetAllSquares().size(), 5u);
  EXPECT_EQ(level().GetAllItems().size(), 5u);
  // To the right of (0, 0), and diagonally up from (1, 0), lies the same hole. The diagonals below
  // step one row and one column at once: (0, 0) right and down is (1, 1).
  EXPECT_EQ(level().GetRightNeighbor(&At(0, 0)), nullptr);
  EXPECT_EQ(level().GetRUNeighbor(&At(1, 0)), nullptr);
  EXPECT_EQ(level().GetRBNeighbor(&At(0, 0)), &At(1, 1));
  EXPECT_EQ(level().GetLBNeighbor(&At(0, 2)), &At(1, 1));
  EXPECT_EQ(level().GetLUNeighbor(&At(1, 1)), &At(0, 0));
  EXPECT_EQ(level().GetUpNeighbor(nullptr), nullptr);
}

// Colour -1 asks for a random colour, and a limit of 3 allows 0, 1 and 2. Several seeds are tried
// because one board without lines could be luck.
TEST_F(Engine, RandomPiecesStartWithoutLines) {
  for (uint32_t seed : {1u, 2u, 3u, 4u}) {
    StartOver();
    rt::Random::Get().Seed(seed);
    const std::string row = "0/-1 0/-1 0/-1 0/-1 0/-1 0/-1";
    Build(Sketch{.middle = {row, row, row, row, row, row}, .extra = {{"colorLimit", 3}}});
    EXPECT_FALSE(AnyLine()) << "seed " << seed;
    for (Square* square : level().GetAllSquares()) {
      // The drawn colour is written back to the item's data, so the record no longer holds the -1
      // it was built from.
      EXPECT_EQ(square->MiddleItem()->baseData->color, square->MiddleItem()->color);
      EXPECT_LT(square->MiddleItem()->color, 3);
    }
  }
}

// With two colours the last cell cannot avoid a line: 0 completes the bottom row and 1 completes
// the right column. The build still has to end with a real colour, and it settles on 1. Index 8 is
// row 2 times 3 columns plus column 2.
TEST_F(Engine, WhenEveryColourMakesALineThePieceKeepsTheLastOneTried) {
  Build(Sketch{.middle = {"_ _ 0/1", "_ _ 0/1", "0/0 0/0 0/-1"}, .extra = {{"colorLimit", 2}}});
  EXPECT_EQ(Middle(2, 2)->color, 1);
  EXPECT_EQ(level().data->middleItems[8]->color, 1) << "the level's record is set too";
}

// Three equal colours in a row stay as drawn, since the avoidance of lines applies to random
// colours and not to given ones.
TEST_F(Engine, FixedColoursAreKeptAndPlainPiecesShowThemselves) {
  Build(Sketch{.middle = {"0/2 0/2 0/2 3"}});
  for (int32_t col = 0; col < 3; ++col) {
    EXPECT_EQ(Middle(0, col)->color, 2);
    EXPECT_TRUE(Middle(0, col)->tweening) << "\"Show\"";
  }
  EXPECT_FALSE(Middle(0, 3)->tweening);
}

TEST_F(Engine, ItemQueriesWalkTheBoardInOrder) {
  Build(Sketch{.middle = {"0/1 8 15/2", "16/1 17/1 3"},
               .bottom = {"9 _ _", "_ _ _"},
               .cover = {"_ _ _", "_ 5 _"},
               .extra = {{"outItems", {{{"id", 12}, {"row", 0}, {"col", 0}, {"direction", 3}}}}}});
  std::vector<int32_t> ids;
  for (Item* item : level().GetAllItems()) ids.push_back(ToInt(item->id()));
  // Squares go row by row, and within a square the bottom item precedes the middle one, with
  // border and cover items after it. Square (0, 0) therefore gives 9, 0, 12, and square (1, 1)
  // gives 17, 5.
  EXPECT_EQ(ids, (std::vector<int32_t>{9, 0, 12, 8, 15, 16, 17, 5, 3}));

  std::vector<int32_t> sorted;
  for (MiddleItem* item : level().GetAllMiddleItems(true)) sorted.push_back(ToInt(item->id()));
  EXPECT_EQ(sorted, (std::vector<int32_t>{3, 15, 17, 8, 16, 0})) << "columns from the right, each from the bottom";

  EXPECT_EQ(level().GetAllMatchItem(false).size(), 4u) << "not the colourful piece nor the stone";
  EXPECT_EQ(level().GetAllNormalMatchItem(false).size(), 4u);
  // Colour is matched whatever the kind of piece: ids 0, 16 and 17 carry colour 1, while 15
  // carries 2.
  EXPECT_EQ(CellsOf(level().GetSquareByColor(1)), (std::vector<Cell>{{0, 0}, {1, 0}, {1, 1}}));

  Middle(0, 0)->Destroy();
  // A destroyed piece is still on its square while it leaves. Here false passes over such a piece
  // and true counts it.
  EXPECT_EQ(level().GetAllItemByID(ITEM_ID::MATCH_ITEM, false).size(), 0u);
  EXPECT_EQ(level().GetAllItemByID(ITEM_ID::MATCH_ITEM, true).size(), 1u);
  EXPECT_EQ(level().GetAllItemByID(ITEM_ID::FENCE, true).size(), 0u) << "border items are not listed by id";
  Middle(1, 0)->isFalling = true;
  // One of the four pieces is leaving and another is falling, yet the count drops by just one.
  EXPECT_EQ(level().GetAllMatchItem(true).size(), 3u);
  EXPECT_EQ(level().GetAllNormalMatchItem(true).size(), 3u);
}

TEST_F(Engine, SettingTheStateRaisesAChangeOnlyForANewState) {
  std::vector<std::pair<GameState, GameState>> changes;
  // Declared after the vector, the handle is destroyed first, while the list its lambda refers to
  // still exists. Pairs hold the new state, then the old one.
  const EventListening listening = level().OnGameStateChanged().Listen([&changes](GameState now, GameState before) { changes.emplace_back(now, before); });
  level().SetGameState(GameState::PLAYING);
  level().SetGameState(GameState::PLAYING);
  level().SetGameState(GameState::SWITCHING);
  EXPECT_EQ(changes, (std::vector<std::pair<GameState, GameState>>{{GameState::PLAYING, GameState::NONE},
                                                                    {GameState::SWITCHING, GameState::PLAYING}}));
  EXPECT_EQ(level().PreGameState(), GameState::PLAYING);
}

// Each tween cause is switched on alone and off again, so a false answer can be traced to that
// cause: the manager's own flag, or one item's flag, even on the bottom layer.
TEST_F(Engine, GuardsHoldWhileAnythingMoves) {
  Build(Sketch{.middle = {"3 3"}, .bottom = {"9 _"}});
  Wait(0.1f);
  EXPECT_TRUE(level().IsTweeningDone());
  level().m_TweenFlag = true;
  EXPECT_FALSE(level().IsTweeningDone());
  level().m_TweenFlag = false;
  At(0, 0).BottomItem()->tweening = true;
  EXPECT_FALSE(level().IsTweeningDone());
  At(0, 0).BottomItem()->tweening = false;
  Middle(0, 1)->isSwitching = true;
  EXPECT_FALSE(level().IsSwitchingDone());
  Middle(0, 1)->isFalling = true;
  EXPECT_FALSE(level().IsAllItemsFallFinish());
}

// The level's numbers are copied into counters that play then changes: 12 moves become 17 after
// Add5, and the target list is reduced to its counts.
TEST_F(Engine, CountersComeFromTheLevel) {
  Build(Sketch{.middle = {"16/1"},
               .extra = {{"level", 7},
                         {"moves", 12},
                         {"targetList", {{{"itemData", {{"id", 0}, {"color", 1}}}, {"count", 9}}}}}});
  ASSERT_NE(level().gameData, nullptr);
  EXPECT_EQ(level().gameData->level, 7);
  EXPECT_EQ(level().gameData->remainStep, 12);
  EXPECT_EQ(level().gameData->targetCount, std::vector<int32_t>{9});
  EXPECT_EQ(level().gameData->currentCombo, 0);
  level().Add5();
  EXPECT_EQ(level().gameData->remainStep, 17);
  EXPECT_EQ(messages.Count(NotiConst::UPDATE_MOVES), 1u) << "the HUD hears of it";
}

// With a step of 0.25 the hits fall at 0, 0.25 and 0.5. Had the empty square used a step, column 2
// would be hit at 0.5 instead of 0.25. The tween flag outlasts the last hit by one more step and
// drops at 0.75, which the final wait, ending at 0.77, just passes.
TEST_F(Engine, TheSequentialCrashHitsOneSquareAfterAnother) {
  Build(Sketch{.middle = {"0/1 _ 0/2 0/3"}});
  ScoreLog hits;
  level().ShundXuInternalCrashItem({&At(0, 0), &At(0, 1), &At(0, 2), &At(0, 3)}, 0.25f);
  EXPECT_TRUE(level().m_TweenFlag);
  EXPECT_EQ(hits.entries.size(), 1u) << "the first at once";
  Wait(0.2f);
  EXPECT_EQ(hits.entries.size(), 1u);
  Wait(0.07f);
  EXPECT_EQ(hits.entries.size(), 2u) << "the empty square is passed over without waiting";
  EXPECT_EQ(hits.entries.back().col, 2);
  Wait(0.25f);
  EXPECT_EQ(hits.entries.size(), 3u);
  EXPECT_TRUE(level().m_TweenFlag);
  Wait(0.25f);
  EXPECT_FALSE(level().m_TweenFlag);
}

// Calling the setter is itself what blocks growth, so passing true reads back as false until
// ReSetGameFlag lifts the block.
TEST_F(Engine, VirusGrowthIsForbiddenByAHitAndAllowedAgain) {
  EXPECT_TRUE(level().GetVirusGrowFlag());
  level().SetVirusGrowFlag(true);
  EXPECT_FALSE(level().GetVirusGrowFlag()) << "whatever the flag says";
  level().ReSetGameFlag();
  EXPECT_TRUE(level().GetVirusGrowFlag());
}

}  // namespace
}  // namespace board_test
